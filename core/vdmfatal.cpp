/*
 * Keeps the current set of failure reporters in one file-wide table and sends each reported
 * failure through it. The defaults first put back a pending unit file, then print and exit. No
 * entry is ever NULL, so the report functions call through the table without checking.
 */
#include "core/vdmfatal.h"

#include <cstdio>
#include <cstdlib>

#include "core/vdmunits.h"

namespace {

// A unit file set aside goes back before the process ends.
void RestoreUnit()
{
    const CString failure = VdmRestorePendingUnit();
    if (!failure.IsEmpty()) std::fprintf(stderr, "%s\n", static_cast<LPCTSTR>(failure));
}

void DefaultDispatchReporter(COleDispatchException* e)
{
    // Must come before std::exit, which ends the process without running the destructors of
    // objects on the stack.
    RestoreUnit();
    std::fprintf(stderr, "%s\n", static_cast<LPCTSTR>(e->m_strDescription));
    std::exit(1);
}

void DefaultOleReporter(COleException* e)
{
    RestoreUnit();
    std::fprintf(stderr, "automation error 0x%08lX\n", static_cast<unsigned long>(e->m_sc));
    std::exit(1);
}

void DefaultOtherReporter()
{
    RestoreUnit();
    std::fprintf(stderr, "unexpected failure\n");
    std::exit(1);
}

VdmFatalReporters g_reporters = {DefaultDispatchReporter, DefaultOleReporter, DefaultOtherReporter};

}  // namespace

VdmFatalReporters VdmSetFatalReporters(const VdmFatalReporters& reporters)
{
    VdmFatalReporters previous = g_reporters;
    // A NULL member selects the built-in default, not the reporter installed before. Passing the
    // returned set back in restores the earlier state.
    g_reporters.dispatchException = reporters.dispatchException ? reporters.dispatchException : DefaultDispatchReporter;
    g_reporters.oleException = reporters.oleException ? reporters.oleException : DefaultOleReporter;
    g_reporters.otherException = reporters.otherException ? reporters.otherException : DefaultOtherReporter;
    return previous;
}

void VdmReportDispatchFailure(COleDispatchException* e) { g_reporters.dispatchException(e); }
void VdmReportOleFailure(COleException* e) { g_reporters.oleException(e); }
void VdmReportOtherFailure() { g_reporters.otherException(); }
