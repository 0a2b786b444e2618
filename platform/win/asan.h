// Marks memory that must not be touched for now, where AddressSanitizer watches: pooled blocks and
// slots not in use are poisoned, so that a use of one is caught as a use after free would be.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif
