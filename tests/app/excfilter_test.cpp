// The process's top-level exception filter: what runs it, what it is told, and how the
// process ends after it.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

#include "platform/afx/excfilter.h"

namespace {

// Each test lets a child process install a filter and fail in a chosen way, then checks the
// child's error stream and how it ended. The filter's return value, held in this variable, picks
// the end: the handler verdict leads through the end hook to exit code 128 plus the signal, while
// continuing the search leaves the process to be killed by the signal. Values set inside a death
// test's statement stay in the child.
LONG g_verdict = EXCEPTION_EXECUTE_HANDLER;
LPTOP_LEVEL_EXCEPTION_FILTER g_previous = nullptr;

// Writes one line per call, so that a death test can count the calls and read what was passed.
LONG ReportingFilter(EXCEPTION_POINTERS* pointers)
{
    std::fprintf(stderr, "filter code=%08x signal=%d\n", pointers->ExceptionRecord->ExceptionCode,
                 pointers->ExceptionRecord->Signal);
    return g_verdict;
}

// A filter that fails itself: the fault inside it must not run it again.
LONG FaultingFilter(EXCEPTION_POINTERS*)
{
    std::fprintf(stderr, "filter entered\n");
    std::abort();
}

LONG ChainedFilter(EXCEPTION_POINTERS* pointers)
{
    std::fprintf(stderr, "second filter\n");
    // The previous filter's verdict is passed on, so the chain ends as that filter decides.
    // Without a previous one the search continues.
    return g_previous ? g_previous(pointers) : EXCEPTION_CONTINUE_SEARCH;
}

void EndHook(int code)
{
    std::fprintf(stderr, "end hook %d\n", code);
}

void Throw() { throw std::runtime_error("lost"); }
// Read through a volatile pointer, the target is unknown to the compiler, so it can't work out
// that the noexcept frame below must end in a throw.
void (*volatile g_throw)() = &Throw;

void ThrowUncaught()
{
    // Through a noexcept frame, so that nothing above can catch it.
    []() noexcept { g_throw(); }();
}

void RaiseSegv() { std::raise(SIGSEGV); }
void RaiseFpe() { std::raise(SIGFPE); }
void CallAbort() { std::abort(); }

// An uncaught exception and a plain abort both arrive as SIGABRT, so the code is what tells them
// apart.
struct FaultCase {
    const char* name;
    void (*fault)();
    DWORD code;
    int signal;
};

const FaultCase kFaults[] = {
    {"uncaught exception", &ThrowUncaught, EXCEPTION_CPP_UNCAUGHT, SIGABRT},
    {"segmentation fault", &RaiseSegv, EXCEPTION_ACCESS_VIOLATION, SIGSEGV},
    {"arithmetic fault", &RaiseFpe, EXCEPTION_INT_DIVIDE_BY_ZERO, SIGFPE},
    {"abort", &CallAbort, EXCEPTION_ABORTED, SIGABRT},
};

class ExceptionFilterTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ExceptionFilterTest, EveryFatalEndRunsTheFilterOnceAndEndsThroughTheHook)
{
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.name);
        char expected[128];
        // For the segmentation fault, signal 11, this expects code c0000005 and then "end hook
        // 139", as 128 + 11 = 139. The anchors cover the whole output, so a second run of the
        // filter would not match.
        std::snprintf(expected, sizeof expected, "^filter code=%08x signal=%d\nend hook %d\n$", c.code, c.signal,
                      128 + c.signal);
        EXPECT_EXIT(
            {
                g_verdict = EXCEPTION_EXECUTE_HANDLER;
                SetUnhandledExceptionFilter(&ReportingFilter);
                AfxSetFatalEndHook(&EndHook);
                c.fault();
            },
            ::testing::ExitedWithCode(128 + c.signal), expected);
    }
}

TEST_F(ExceptionFilterTest, WithoutTheHandlerVerdictTheSignalEndsTheProcess)
{
    // The hook is installed here too, and its missing line shows that this verdict bypasses it.
    EXPECT_EXIT(
        {
            g_verdict = EXCEPTION_CONTINUE_SEARCH;
            SetUnhandledExceptionFilter(&ReportingFilter);
            AfxSetFatalEndHook(&EndHook);
            RaiseSegv();
        },
        ::testing::KilledBySignal(SIGSEGV), "^filter code=c0000005 signal=11\n$");
}

TEST_F(ExceptionFilterTest, AFaultInsideTheFilterEndsTheProcessWithoutRunningItAgain)
{
    // The exit code is that of the abort inside the filter, 128 + 6 = 134, and not the 139 of the
    // fault that started it.
    EXPECT_EXIT(
        {
            SetUnhandledExceptionFilter(&FaultingFilter);
            RaiseSegv();
        },
        ::testing::ExitedWithCode(128 + SIGABRT), "^filter entered\n$");
}

TEST_F(ExceptionFilterTest, ANewFilterGetsThePreviousOneToPassOn)
{
    // Exit code 3 marks a wrong previous filter and can't be mistaken for the expected 139.
    EXPECT_EXIT(
        {
            g_verdict = EXCEPTION_EXECUTE_HANDLER;
            SetUnhandledExceptionFilter(&ReportingFilter);
            g_previous = SetUnhandledExceptionFilter(&ChainedFilter);
            if (g_previous != &ReportingFilter) _exit(3);
            RaiseSegv();
        },
        ::testing::ExitedWithCode(128 + SIGSEGV), "^second filter\nfilter code=c0000005 signal=11\n$");
}

TEST_F(ExceptionFilterTest, ANormalEndDoesNotRunTheFilter)
{
    EXPECT_EXIT(
        {
            SetUnhandledExceptionFilter(&ReportingFilter);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
