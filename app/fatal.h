// The fatal-error policy: a failed call to the tool inside a guarded operation (VdmGuarded)
// ends the run. Each reporter shows what failed, quits the tool instances Parvex owns and ends
// the process with exit code 1. None of them returns. The application installs them as the
// engine's reporters.
#pragma once

#include "platform/ole/dispdriver.h"

[[noreturn]] void ReportDispatchException(COleDispatchException* e);
[[noreturn]] void ReportOleException(COleException* e);
[[noreturn]] void ReportOtherException(CException* e = nullptr);
[[noreturn]] void ReportConnectFailure();

// The texts the reporters show.
CString FormatDispatchFailure(const COleDispatchException& e);
CString FormatOleFailure(SCODE status);

// TRUE once a reporter or the exception filter has begun ending the run. From then on nothing
// else of the program runs: the automation entry returns at once, the program's windows take no
// message (timers, posted messages, commands, focus and its contact check), and a second failure
// ends the process with exit code 1 without a second report.
BOOL VdmRunIsEnding();

// Starts the end of the run: marks it, takes the class factories out of the class table and
// quiets every window of the program, so that the reporter's message box is all that still
// runs. FALSE when the end had already begun (the caller then ends the process at once).
BOOL VdmBeginFatalEnd();

// Ends the process with the code, the transcript flushed.
[[noreturn]] void VdmEndProcess(int code);
