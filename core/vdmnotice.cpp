/*
 * Passes notice texts to one replaceable reporter shared by the whole program; the string-table
 * form builds its text first, then takes the same path.
 */
#include "core/vdmnotice.h"

#include <cstdio>

namespace {

void ToStandardError(LPCTSTR text) { std::fprintf(stderr, "%s\n", text); }

VdmNoticeReporter g_reporter = ToStandardError;

}  // namespace

VdmNoticeReporter VdmSetNoticeReporter(VdmNoticeReporter reporter)
{
    VdmNoticeReporter previous = g_reporter;
    // Never left null, so VdmNotice can call it unchecked.
    g_reporter = reporter ? reporter : ToStandardError;
    return previous;
}

void VdmNotice(LPCTSTR text) { g_reporter(text); }

void VdmNotice(UINT textId, LPCTSTR argument)
{
    CString text;
    text.LoadString(textId);
    text.Replace("%1", argument);
    VdmNotice(text);
}
