// What the engine tells the user about a step it did not take, such as an element a merge could
// not create. The window layer installs a message box; without one (tests, batch use) the text
// goes to standard error.
#pragma once

#include "platform/afx/cstring.h"

using VdmNoticeReporter = void (*)(LPCTSTR text);
// Installs the reporter (NULL: the default) and returns the previous one.
VdmNoticeReporter VdmSetNoticeReporter(VdmNoticeReporter reporter);
void VdmNotice(LPCTSTR text);
// The string-table text with its "%1" replaced by argument.
void VdmNotice(UINT textId, LPCTSTR argument);
