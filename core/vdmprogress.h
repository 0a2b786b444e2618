// Long work of the engine (reading a side, comparing, merging, refreshing) runs inside a modal
// progress dialog with Cancel, which the window layer supplies. The engine describes the work as
// a task and hands it to the installed runner; without one (tests, batch use) the work runs at
// once under a progress that only counts its steps.
//
// The engine pumps one waiting message per item through VdmPumpMessage; the window layer
// installs the real pump (take at most one message, translate and dispatch it). A Cancel
// delivered that way calls the task's cancel hook, which sets the engine's flag.
#pragma once

#include <functional>

#include "platform/afx/cstring.h"

// What the work sees of the running dialog.
class VdmProgress {
public:
    virtual ~VdmProgress() = default;
    virtual void StepIt() = 0;             // advance the bar by one step
    virtual void SetText(LPCTSTR text) = 0; // the line under the caption
    virtual void End(int result) = 0;      // end the dialog with that result
};

struct VdmProgressTask {
    UINT range = 0;
    CString caption;
    std::function<void(VdmProgress&)> work;  // run once
    std::function<void()> cancel;            // the dialog's Cancel
};

// Runs work once under the progress dialog of that range and caption: current points to the
// running progress while work runs (NULL before and after), the dialog ends with 1 when work
// returns, and the dialog's Cancel runs cancel. TRUE when work ran (a dialog may end before).
BOOL VdmRunUnderProgress(UINT range, UINT captionId, VdmProgress*& current, const std::function<void()>& work,
                         const std::function<void()>& cancel);

// Runs the task modally and answers the dialog's result.
using VdmProgressRunner = int (*)(VdmProgressTask& task);
VdmProgressRunner VdmSetProgressRunner(VdmProgressRunner runner);  // NULL: the default
int VdmRunProgress(VdmProgressTask& task);

// Takes at most one waiting message and dispatches it.
using VdmMessagePump = void (*)();
VdmMessagePump VdmSetMessagePump(VdmMessagePump pump);  // NULL: pumps nothing
void VdmPumpMessage();
