#pragma once
// A large database is a hundred megabytes of small records made at once; with
// 4 KiB pages the page faults cost more than the reading itself. The C library
// takes its huge-page setting only from the environment at process start, so the
// program restarts itself once with it. Where that is not possible it goes on as it is.

namespace kinreed {

// Call first thing in main; returns only in the process that goes on.
void RestartWithLargePages(char** argv);

}  // namespace kinreed
