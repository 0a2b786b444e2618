// Menu items as the update handlers change them.
#include "platform/afx/cmdtarget.h"

void AfxMenuItemEnable(HMENU, UINT, BOOL) {}
void AfxMenuItemCheck(HMENU, UINT, BOOL) {}
void AfxMenuItemSetText(HMENU, UINT, UINT, LPCTSTR) {}
