#include "app/largepages.h"

#include <cstdlib>
#include <string>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace kinreed {

void RestartWithLargePages(char** argv) {
#if defined(__linux__) && defined(__GLIBC__)
    constexpr const char* kMarker = "KINREED_LARGE_PAGES";
    if (std::getenv(kMarker)) return;
    setenv(kMarker, "1", 1);
    // Printing allocates and frees page-sized buffers once a page; returned to the system
    // each time, every fresh one would cost clearing new huge pages, so buffers up to 32 MB
    // stay in the heap and up to 64 MB of free heap is kept.
    std::string tunables =
        "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=67108864";
    if (const char* existing = std::getenv("GLIBC_TUNABLES"); existing && *existing)
        tunables = std::string(existing) + ":" + tunables;
    setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
    execv("/proc/self/exe", argv);
    // Restarting failed: carry on with ordinary pages.
#else
    (void)argv;
#endif
}

}  // namespace kinreed
