// Preloaded into a process that saves, this kills it with SIGKILL at the kill point that
// KINREED_KILL_AT names. Every call that changes a file is a kill point, just before it happens,
// and every write to a file is sixteen, after 0/16 .. 15/16 of its bytes have been written, so
// that a save can be cut short at each of its steps and inside its one long write.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr long kWriteSteps = 16;

long killAt = -1;
long reached = 0;

__attribute__((constructor)) void ReadKillPoint() {
    if (const char* at = std::getenv("KINREED_KILL_AT")) killAt = std::atol(at);
}

// Whether the next `steps` kill points hold the one to kill at; `step` is its place among them.
bool KillPointAmong(long steps, long& step) {
    if (killAt < 1 || killAt > reached + steps) {
        reached += steps;
        return false;
    }
    step = killAt - reached - 1;
    return true;
}

[[noreturn]] void Die() {
    ::kill(::getpid(), SIGKILL);
    std::abort();
}

template <class Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void BeforeChange() {
    long step = 0;
    if (KillPointAmong(1, step)) Die();
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* bytes, size_t count) {
    static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    long step = 0;
    if (fd > STDERR_FILENO && KillPointAmong(kWriteSteps, step)) {
        const size_t part = count * static_cast<size_t>(step) / kWriteSteps;
        size_t written = 0;
        while (written < part) {
            const ssize_t n = real(fd, static_cast<const char*>(bytes) + written, part - written);
            if (n <= 0) break;
            written += static_cast<size_t>(n);
        }
        Die();
    }
    return real(fd, bytes, count);
}

int fsync(int fd) {
    static const auto real = Real<int (*)(int)>("fsync");
    BeforeChange();
    return real(fd);
}

int rename(const char* from, const char* to) {
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    BeforeChange();
    return real(from, to);
}

int link(const char* from, const char* to) {
    static const auto real = Real<int (*)(const char*, const char*)>("link");
    BeforeChange();
    return real(from, to);
}

int unlink(const char* path) {
    static const auto real = Real<int (*)(const char*)>("unlink");
    BeforeChange();
    return real(path);
}

int remove(const char* path) {
    static const auto real = Real<int (*)(const char*)>("remove");
    BeforeChange();
    return real(path);
}

}  // extern "C"
