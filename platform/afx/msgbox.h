// AfxMessageBox: a message box owned by the main window, with the application's title.
#pragma once

#include "platform/win/winuser.h"

int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The text of string-table entry nIDPrompt (empty when the table has none).
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));
