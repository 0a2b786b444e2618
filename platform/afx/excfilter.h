// The process's top-level exception filter. On this platform an exception that no handler
// catches and a fatal signal (SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL) both run the filter
// once, before the process ends.
#pragma once

#include "platform/win/wintypes.h"

constexpr DWORD EXCEPTION_ACCESS_VIOLATION = 0xC0000005u;
constexpr DWORD EXCEPTION_ILLEGAL_INSTRUCTION = 0xC000001Du;
constexpr DWORD EXCEPTION_INT_DIVIDE_BY_ZERO = 0xC0000094u;
constexpr DWORD EXCEPTION_DATATYPE_MISALIGNMENT = 0x80000002u;
constexpr DWORD EXCEPTION_NONCONTINUABLE_EXCEPTION = 0xC0000025u;
// An exception of the language that no handler caught (std::terminate).
constexpr DWORD EXCEPTION_CPP_UNCAUGHT = 0xE06D7363u;
// abort() or a failed assertion.
constexpr DWORD EXCEPTION_ABORTED = 0xC0000409u;

struct EXCEPTION_RECORD {
    DWORD ExceptionCode;
    DWORD ExceptionFlags;
    void* ExceptionAddress;
    int Signal;  // the signal that raised it, or 0 for an uncaught exception
};
struct EXCEPTION_POINTERS {
    EXCEPTION_RECORD* ExceptionRecord;
    void* ContextRecord;
};

// Verdicts of a filter.
constexpr LONG EXCEPTION_EXECUTE_HANDLER = 1;
constexpr LONG EXCEPTION_CONTINUE_SEARCH = 0;
constexpr LONG EXCEPTION_CONTINUE_EXECUTION = -1;

typedef LONG (*LPTOP_LEVEL_EXCEPTION_FILTER)(EXCEPTION_POINTERS* pointers);

// Installs the filter and returns the one it replaces (NULL when none was set).
// The first call also installs the process's handlers for the fatal signals and for
// std::terminate.
LPTOP_LEVEL_EXCEPTION_FILTER SetUnhandledExceptionFilter(LPTOP_LEVEL_EXCEPTION_FILTER filter);

// How the process ends after the filter: the verdict EXCEPTION_EXECUTE_HANDLER ends it with
// 128 + the signal number (134 for an uncaught exception) through this hook; any other verdict
// ends it as the system would without a filter. The desktop sets the hook so that the
// transcript is flushed and closed with the code; unset, the process calls _exit.
typedef void (*AfxFatalEndHook)(int exitCode);
void AfxSetFatalEndHook(AfxFatalEndHook hook);
