// Resource tables of the running program. The application hands its tables over once at start;
// the framework looks them up by identifier, as it would look up a module's resources.
#pragma once

#include <cstddef>

#include "platform/win/wintypes.h"

struct AfxStringEntry {
    UINT id;
    LPCTSTR text;
};

// Installs the string table; entries need not be sorted. The table must outlive the program.
void AfxSetStringTable(const AfxStringEntry* entries, size_t count);

// The text of a string-table entry, or nullptr when there is none.
LPCTSTR AfxFindString(UINT id);
