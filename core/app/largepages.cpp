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
    std::string tunables = "glibc.malloc.hugetlb=1";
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
