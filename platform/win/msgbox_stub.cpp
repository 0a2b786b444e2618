// Placeholder until the desktop serves message boxes: prints the text and answers OK.
#include <cstdio>

#include "platform/win/winuser.h"

int MessageBox(HWND, LPCTSTR text, LPCTSTR caption, UINT)
{
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    return IDOK;
}
