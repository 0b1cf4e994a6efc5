/*
 * Tests the lock that keeps two copies of the game from using one save folder. A FolderLock tries
 * for the lock when it is made, reports HELD, TAKEN or UNAVAILABLE, and lets go when destroyed or
 * when its process dies. HeadlessPlatform builds on it: a taken folder makes it throw, while one
 * that cannot be locked is used all the same and reported through saves_kept_to_one_copy().
 */
#include "runtime/folder_lock.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>

#include "runtime/headless/headless_platform.h"
#include "support/folders.h"

namespace vorlani {
namespace {

namespace fs = std::filesystem;

struct Lock : testing::Test {
    TemporaryFolder root;
    fs::path saves = root.path() / "share" / "saves";
};

TEST_F(Lock, KeepsASecondCopyOutUntilTheFirstIsGone) {
    std::optional<FolderLock> first(saves);
    EXPECT_EQ(first->state(), FolderLock::HELD);
    EXPECT_EQ(FolderLock(saves).state(), FolderLock::TAKEN);
    // Asked twice because the refused lock before it has just been destroyed. That must not
    // release the first one's, as closing any descriptor of the file would with fcntl() record
    // locks.
    EXPECT_EQ(FolderLock(saves).state(), FolderLock::TAKEN);
    first.reset();
    EXPECT_EQ(FolderLock(saves).state(), FolderLock::HELD);
}

TEST_F(Lock, AddsItsOwnFileAndChangesNoOther) {
    fs::create_directories(saves);
    std::ofstream(saves / "world_temp_data.sav") << "[rm_houses]\n";
    const auto written = fs::last_write_time(saves / "world_temp_data.sav");
    const FolderLock lock(saves);
    const FolderLock second(saves);

    std::vector<std::string> names;
    for (const fs::path& file : fs::directory_iterator(saves)) names.push_back(file.filename());
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"running.lock", "world_temp_data.sav"}));
    EXPECT_EQ(fs::last_write_time(saves / "world_temp_data.sav"), written);
    // "[rm_houses]" and its line break, as written above.
    EXPECT_EQ(fs::file_size(saves / "world_temp_data.sav"), 12);
}

TEST_F(Lock, DiesWithACopyThatIsKilled) {
    int held[2];
    ASSERT_EQ(::pipe(held), 0);
    const pid_t copy = ::fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        const FolderLock lock(saves);
        const char state = static_cast<char>(lock.state());
        if (::write(held[1], &state, 1) == 1) ::pause();
        ::_exit(1);
    }
    char state = -1;
    // Blocks until the child has tried for the lock and sent its state, so the parent's own try
    // cannot come first.
    ASSERT_EQ(::read(held[0], &state, 1), 1);
    ::close(held[0]);
    ::close(held[1]);
    EXPECT_EQ(state, FolderLock::HELD);
    EXPECT_EQ(FolderLock(saves).state(), FolderLock::TAKEN);

    ::kill(copy, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(copy, &status, 0), copy);
    // Killed rather than exited, so no destructor ran and the lock went with the process.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(FolderLock(saves).state(), FolderLock::HELD);
}

TEST_F(Lock, StaysWithTheGameAndNotWithAProgramThatItStarts) {
    std::optional<FolderLock> game(saves);
    char sleep[] = "sleep", seconds[] = "5";
    char* arguments[] = {sleep, seconds, nullptr};
    pid_t browser = 0;
    ASSERT_EQ(::posix_spawnp(&browser, "sleep", nullptr, nullptr, arguments, environ), 0);
    // Let go while sleep still runs: had that program inherited the open lock, the folder could
    // still count as taken.
    game.reset();
    EXPECT_EQ(FolderLock(saves).state(), FolderLock::HELD);
    ::kill(browser, SIGKILL);
    ::waitpid(browser, nullptr, 0);
}

TEST_F(Lock, ScriptedPlayKeepsOutOfAFolderThatAGameUses) {
    std::optional<FolderLock> game(saves);
    HeadlessPlatform script;
    EXPECT_THROW(script.use_save_folder(saves), std::runtime_error);
    game.reset();
    // The refusal leaves the script usable, and now it is the one that holds the lock.
    script.use_save_folder(saves);
    EXPECT_EQ(FolderLock(saves).state(), FolderLock::TAKEN);
}

TEST_F(Lock, WhereNoneCanBeMadeNoCopyIsKeptOut) {
    fs::create_directories(saves.parent_path());
    std::ofstream(saves) << "a file where the folder should be";
    const FolderLock first(saves), second(saves);
    // Different from TAKEN, which would shut a player out with no other copy running.
    EXPECT_EQ(first.state(), FolderLock::UNAVAILABLE);
    EXPECT_EQ(second.state(), FolderLock::UNAVAILABLE);
}

TEST_F(Lock, ALockFileThatCannotBeOpenedKeepsNoCopyOutAndTheGameHearsSo) {
    {
        HeadlessPlatform locked;
        locked.use_save_folder(saves);
        EXPECT_TRUE(locked.saves_kept_to_one_copy());
    }
    const fs::path lock_file = saves / "running.lock";
    // A link into a folder that is not there, a link to itself and, below, a file without
    // permissions.
    std::vector<std::function<void()>> unopenable{
        [&] { fs::create_symlink("gone/running.lock", lock_file); },
        [&] { fs::create_symlink("running.lock", lock_file); },
    };
    // Whoever may open anything opens it all the same.
    if (::geteuid() != 0) {
        unopenable.emplace_back([&] {
            // Needs the braces: with parentheses this would declare a new variable called
            // lock_file and create no file.
            std::ofstream{lock_file};
            fs::permissions(lock_file, fs::perms::none);
        });
    }
    for (const auto& make : unopenable) {
        // Removes a link itself, not what it points to, which makes way for the next kind.
        fs::remove(lock_file);
        make();
        EXPECT_EQ(FolderLock(saves).state(), FolderLock::UNAVAILABLE);
        HeadlessPlatform first, second;
        first.use_save_folder(saves);
        second.use_save_folder(saves);
        EXPECT_FALSE(first.saves_kept_to_one_copy());
        EXPECT_FALSE(second.saves_kept_to_one_copy());
    }
}

}  // namespace
}  // namespace vorlani
