// The heap of the program: jemalloc, linked in place of the C library's allocator when it is
// there (and the build has no sanitizers). A comparison touches hundreds of megabytes; on
// transparent huge pages, its own data and the allocator's, walking them costs far fewer
// address-translation misses, so the time per element stays nearly flat as models grow. The
// allocator reads this setting when it starts, before the first allocation.
extern "C" {
extern const char* malloc_conf;
const char* malloc_conf = "thp:always,metadata_thp:always";
}
