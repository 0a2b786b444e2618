// Process start: the heap backed by transparent huge pages (see winuser.h).
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win/winuser.h"

void WinStartWithLargePages(char** argv)
{
    static const char kSetting[] = "glibc.malloc.hugetlb";
    const char* current = std::getenv("GLIBC_TUNABLES");
    // Already set (by the first start, or by the user, whose choice stands): nothing to do.
    if (current && std::strstr(current, kSetting)) return;
    // Copied: setenv may free the text getenv pointed to.
    const bool had = current != nullptr;
    const std::string old = had ? current : "";
    std::string value = old;
    if (!value.empty()) value += ':';
    value.append(kSetting).append("=1");
    if (setenv("GLIBC_TUNABLES", value.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // The new start failed: go on without huge pages, with the environment as it was.
    if (had) setenv("GLIBC_TUNABLES", old.c_str(), 1);
    else unsetenv("GLIBC_TUNABLES");
}
