/*
 * Routes long work and message pumping through two replaceable function pointers, neither of which
 * is ever null, so they are called without a check. VdmRunUnderProgress wraps the caller's work in
 * a task, publishes the running progress through a reference and hands the task to the installed
 * runner.
 */
#include "core/vdmprogress.h"

namespace {

class CountingProgress : public VdmProgress {
public:
    void StepIt() override {}
    void SetText(LPCTSTR) override {}
    void End(int result) override { m_result = result; }
    int m_result = 0;
};

int RunAtOnce(VdmProgressTask& task)
{
    CountingProgress progress;
    if (task.work) task.work(progress);
    return progress.m_result;
}

void PumpNothing() {}

VdmProgressRunner g_runner = RunAtOnce;
VdmMessagePump g_pump = PumpNothing;

}  // namespace

VdmProgressRunner VdmSetProgressRunner(VdmProgressRunner runner)
{
    VdmProgressRunner previous = g_runner;
    g_runner = runner ? runner : RunAtOnce;
    return previous;
}

int VdmRunProgress(VdmProgressTask& task) { return g_runner(task); }

BOOL VdmRunUnderProgress(UINT range, UINT captionId, VdmProgress*& current, const std::function<void()>& work,
                         const std::function<void()>& cancel)
{
    VdmProgressTask task;
    task.range = range;
    task.caption.LoadString(captionId);
    // Set only from inside the work, so a runner that returns without calling it yields FALSE.
    bool ran = false;
    task.work = [&](VdmProgress& progress) {
        ran = true;
        current = &progress;
        work();
        progress.End(1);
    };
    task.cancel = cancel;
    VdmRunProgress(task);
    // The progress belongs to the runner and may be gone once it returns.
    current = nullptr;
    return ran;
}

VdmMessagePump VdmSetMessagePump(VdmMessagePump pump)
{
    VdmMessagePump previous = g_pump;
    g_pump = pump ? pump : PumpNothing;
    return previous;
}

void VdmPumpMessage() { g_pump(); }
