/*
 * Reads a string-table entry into a local CString and returns it.
 */
#include "res/text.h"

CString VdmLoadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}
