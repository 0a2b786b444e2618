/*
 * Routes fatal signals and std::terminate into one top-level filter and then ends the process
 * according to its verdict. The first SetUnhandledExceptionFilter call installs the handlers;
 * OnSignal and OnTerminate both lead to RunFilter, which never returns. The filter and the end
 * hook are atomics because a handler may read them at any moment.
 */
#include "platform/afx/excfilter.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <unistd.h>

namespace {
std::atomic<LPTOP_LEVEL_EXCEPTION_FILTER> g_filter{nullptr};
std::atomic<AfxFatalEndHook> g_endHook{nullptr};
std::atomic<bool> g_installed{false};
// Set when the filter has been entered: a second fault inside it ends the process at once.
std::atomic<bool> g_inFilter{false};

const int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};

// An own stack for the handlers, so that a stack overflow still reaches the filter.
alignas(16) char g_altStack[1 << 16];

DWORD CodeOfSignal(int sig)
{
    switch (sig) {
    case SIGSEGV: return EXCEPTION_ACCESS_VIOLATION;
    case SIGILL: return EXCEPTION_ILLEGAL_INSTRUCTION;
    case SIGFPE: return EXCEPTION_INT_DIVIDE_BY_ZERO;
    case SIGBUS: return EXCEPTION_DATATYPE_MISALIGNMENT;
    default: return EXCEPTION_ABORTED;
    }
}

[[noreturn]] void EndWithDefault(int sig)
{
    // As without a filter: the signal's own default action ends the process.
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    // A signal is blocked while its own handler runs, so without this the raise would stay pending
    // and not end the process here.
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    // Reached only if raise returns; the exit code still names the signal.
    _exit(128 + sig);
}

[[noreturn]] void RunFilter(int sig, DWORD code, void* address)
{
    // The exchange lets just the first caller through; a later one exits at once.
    if (g_inFilter.exchange(true)) _exit(128 + sig);
    // The filter may call abort() itself; that must not re-enter it.
    for (int s : kSignals) {
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        // While the filter runs, a further fatal signal ends the process with 128 plus its number,
        // so abort() (SIGABRT, 6) gives 134.
        sa.sa_handler = [](int s2) { _exit(128 + s2); };
        sigemptyset(&sa.sa_mask);
        sigaction(s, &sa, nullptr);
    }
    EXCEPTION_RECORD record{code, EXCEPTION_NONCONTINUABLE_EXCEPTION == code ? 1u : 0u, address, sig};
    EXCEPTION_POINTERS pointers{&record, nullptr};
    LONG verdict = EXCEPTION_CONTINUE_SEARCH;
    if (LPTOP_LEVEL_EXCEPTION_FILTER filter = g_filter.load()) verdict = filter(&pointers);
    if (verdict == EXCEPTION_EXECUTE_HANDLER) {
        if (AfxFatalEndHook hook = g_endHook.load()) hook(128 + sig);
        // Ends the process if no hook is set or the hook returns.
        _exit(128 + sig);
    }
    EndWithDefault(sig);
}

void OnSignal(int sig, siginfo_t* info, void*)
{
    RunFilter(sig, CodeOfSignal(sig), info ? info->si_addr : nullptr);
}

void OnTerminate()
{
    // A current exception means that terminate came from an uncaught throw; without one it counts
    // as an abort.
    RunFilter(SIGABRT, std::current_exception() ? EXCEPTION_CPP_UNCAUGHT : EXCEPTION_ABORTED, nullptr);
}

void InstallHandlers()
{
    stack_t ss;
    std::memset(&ss, 0, sizeof ss);
    ss.ss_sp = g_altStack;
    ss.ss_size = sizeof g_altStack;
    sigaltstack(&ss, nullptr);
    for (int sig : kSignals) {
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sa.sa_sigaction = OnSignal;
        // SA_ONSTACK selects the alternate stack registered above; after a stack overflow the
        // normal stack has no room for a handler.
        sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, nullptr);
    }
    std::set_terminate(OnTerminate);
}
}

LPTOP_LEVEL_EXCEPTION_FILTER SetUnhandledExceptionFilter(LPTOP_LEVEL_EXCEPTION_FILTER filter)
{
    // The exchange makes the installation happen once, however often the filter is replaced.
    if (!g_installed.exchange(true)) InstallHandlers();
    return g_filter.exchange(filter);
}

void AfxSetFatalEndHook(AfxFatalEndHook hook)
{
    g_endHook.store(hook);
}
