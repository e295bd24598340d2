// A save killed at any moment leaves the database file complete, old or new, and its backup
// complete. A child process saves a large database over an older one and is killed with SIGKILL
// at every step that changes a file (and inside its long write), then after delays spread over
// the save; after each kill both files are compared with what they may be.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/database.h"
#include "data/generator.h"
#include "temp_folder.h"

extern char** environ;

namespace kinreed {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int32_t kPersons = 20000;
constexpr int kTimedKills = 10;

std::string GeneratedFile(int32_t persons, uint32_t seed) {
    Database db;
    GenerateDatabase(db, persons, seed);
    return WriteDatabaseBytes(db);
}

// The helper programs are built beside the test program.
fs::path BesideTests(const char* name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

struct ChildEnd {
    bool killed = false;     // by SIGKILL
    int exitCode = -1;       // when it ended by itself
    Clock::duration saving{};  // from its "saving" to its end
};

class CrashSave : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        oldDatabase_ = new std::string(GeneratedFile(kPersons, 1));
        newDatabase_ = new std::string(GeneratedFile(kPersons + 500, 2));
        oldBackup_ = new std::string(GeneratedFile(200, 3));
    }
    static void TearDownTestSuite() {
        delete oldDatabase_;
        delete newDatabase_;
        delete oldBackup_;
    }

    void SetUp() override { folder.Write("New.ge6", *newDatabase_); }

    // The files as they were before the save: the old database and an older backup.
    void PutBack() {
        for (const char* leftover : {"Family.TMP", "Family.BAK~"}) fs::remove(folder.File(leftover));
        folder.Write("Family.ge6", *oldDatabase_);
        folder.Write("Family.BAK", *oldBackup_);
    }

    // Runs the child, killed at counted point `killAt` (0: none) or `delay` after it says "saving".
    ChildEnd RunChild(long killAt, std::optional<Clock::duration> delay) {
        int out[2];
        EXPECT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> environment;
        std::string asanOptions = "ASAN_OPTIONS=";
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.starts_with(asanOptions))
                asanOptions = entry + ":";
            else if (!entry.starts_with("LD_PRELOAD="))
                environment.push_back(entry);
        }
        environment.push_back("LD_PRELOAD=" + BesideTests("kill_points.so").string());
        environment.push_back("KINREED_KILL_AT=" + std::to_string(killAt));
        // A child built with the address sanitizer would refuse a library loaded before its own.
        environment.push_back(asanOptions + "verify_asan_link_order=0");
        std::vector<char*> envp;
        for (std::string& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string program = BesideTests("crash_save_child").string();
        const std::string source = folder.File("New.ge6");
        const std::string target = folder.File("Family.ge6");
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(source.c_str()),
                        const_cast<char*>(target.c_str()), nullptr};
        pid_t child = 0;
        EXPECT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);

        ChildEnd end;
        char said[16];
        const bool saving = ::read(out[0], said, sizeof said) > 0;
        const Clock::time_point start = Clock::now();
        if (saving && delay) {
            std::this_thread::sleep_for(*delay);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        end.saving = Clock::now() - start;
        ::close(out[0]);
        end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
        return end;
    }

    // Whatever the moment of the kill: each file complete, as it was or as the save makes it.
    void ExpectCompleteFiles(const std::string& when) {
        const std::string database = folder.Read("Family.ge6");
        EXPECT_TRUE(database == *oldDatabase_ || database == *newDatabase_)
            << when << ": the database file has " << database.size() << " bytes, neither the old nor the new file";
        const std::string backup = folder.Read("Family.BAK");
        EXPECT_TRUE(backup == *oldBackup_ || backup == *oldDatabase_)
            << when << ": the backup has " << backup.size() << " bytes, neither the old backup nor the old file";
    }

    test::TempFolder folder;
    static std::string* oldDatabase_;
    static std::string* newDatabase_;
    static std::string* oldBackup_;
};

std::string* CrashSave::oldDatabase_ = nullptr;
std::string* CrashSave::newDatabase_ = nullptr;
std::string* CrashSave::oldBackup_ = nullptr;

TEST_F(CrashSave, KilledAtAnyPointTheSaveLeavesCompleteFiles) {
    ASSERT_TRUE(fs::exists(BesideTests("crash_save_child")));
    ASSERT_TRUE(fs::exists(BesideTests("kill_points.so")));

    // Uninterrupted, the save makes the new file and keeps the old one as the backup.
    PutBack();
    const ChildEnd whole = RunChild(0, std::nullopt);
    ASSERT_EQ(whole.exitCode, 0);
    ASSERT_EQ(folder.Read("Family.ge6"), *newDatabase_);
    ASSERT_EQ(folder.Read("Family.BAK"), *oldDatabase_);

    // Every counted point, until the save gets through.
    int kills = 0;
    for (long point = 1;; ++point) {
        ASSERT_LT(point, 200) << "the save never got through";
        PutBack();
        const ChildEnd end = RunChild(point, std::nullopt);
        if (!end.killed) {
            EXPECT_EQ(end.exitCode, 0);
            EXPECT_EQ(folder.Read("Family.ge6"), *newDatabase_);
            break;
        }
        ++kills;
        ExpectCompleteFiles("killed at point " + std::to_string(point));
    }
    EXPECT_GE(kills, 20);

    // From outside, at moments spread over the time the whole save took.
    for (int k = 0; k < kTimedKills; ++k) {
        PutBack();
        const Clock::duration delay = whole.saving * k / kTimedKills;
        RunChild(0, delay);
        ExpectCompleteFiles("killed after " +
                            std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(delay).count()) + " µs");
    }
}

}  // namespace
}  // namespace kinreed
