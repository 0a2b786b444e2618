// The text of a string-table entry, as a value.
#pragma once

#include "platform/afx/cstring.h"

// The entry's text, or "" when the table has none.
CString VdmLoadText(UINT id);
