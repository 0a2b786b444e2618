// The fatal-error policy: a failed call to the tool inside a guarded operation ends the run.
// Each reporter shows what failed, quits the tool instances Parvex owns and ends the process
// with exit code 1. None of them returns.
//
// Guarded operations wrap their tool calls as
//     try { ... }
//     catch (COleDispatchException* e) { ReportDispatchException(e); }
//     catch (COleException* e) { ReportOleException(e); }
//     catch (CException* e) { ReportOtherException(e); }
// (VDM_CATCH_FATAL below writes the three catches).
#pragma once

#include "platform/ole/dispdriver.h"

[[noreturn]] void ReportDispatchException(COleDispatchException* e);
[[noreturn]] void ReportOleException(COleException* e);
[[noreturn]] void ReportOtherException(CException* e = nullptr);
[[noreturn]] void ReportConnectFailure();

#define VDM_CATCH_FATAL                                                                           \
    catch (COleDispatchException * e) { ReportDispatchException(e); }                            \
    catch (COleException * e) { ReportOleException(e); }                                         \
    catch (CException * e) { ReportOtherException(e); }

// The texts the reporters show, built apart so that they can be checked.
CString FormatDispatchFailure(const COleDispatchException& e);
CString FormatOleFailure(SCODE status);

// TRUE once a reporter or the exception filter has begun ending the run. From then on nothing
// else of the program runs: entry points (the automation call, posted messages, timers, the
// contact check) return at once, and a second failure ends the process with exit code 1 without
// a second report.
BOOL VdmRunIsEnding();

// Starts the end of the run: marks it, revokes the class factories and quiets every window of
// the program, so that the reporter's message box is the only thing that still runs.
// FALSE when the end had already begun (the caller then ends the process at once).
BOOL VdmBeginFatalEnd();

// Ends the process with the code, flushing the transcript.
[[noreturn]] void VdmEndProcess(int code);
