/*
 * Tests file access on a real disk and, at the end, the line reader on the runtime's own files.
 * DiskFiles is given two folders: writes go to the first, and reads fall back on the second when
 * the first lacks the file. The tests check that names cannot lead elsewhere, and that a failed
 * write leaves the old save whole and no draft beside it.
 */
#include "runtime/files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "runtime/disk_files.h"
#include "support/folders.h"
#include "support/runtime_fixture.h"

namespace vorlani {
namespace {

namespace fs = std::filesystem;

struct Disk : testing::Test {
    TemporaryFolder root;
    fs::path saves = root.path() / "share" / "saves";
    DiskFiles files{saves, root.path()};
};

TEST_F(Disk, ASavedFileHidesTheShippedOneWhichIsNeverTouched) {
    std::ofstream(root.path() / "a.ini") << "shipped";
    EXPECT_EQ(files.read("a.ini"), "shipped");
    EXPECT_TRUE(files.write("a.ini", "saved"));
    EXPECT_EQ(files.read("a.ini"), "saved");
    EXPECT_TRUE(files.remove("a.ini"));
    // Removing what is no longer there counts as success.
    EXPECT_TRUE(files.remove("a.ini"));
    EXPECT_EQ(files.read("a.ini"), "shipped");
}

TEST_F(Disk, NoNameLeadsOutOfTheFolders) {
    // Makes the save folder, so that ../secret leads to a real file and is refused for its name,
    // not for a missing path.
    ASSERT_TRUE(files.write("save.sav", ""));
    const fs::path outside = root.path() / "share" / "secret";
    std::ofstream(outside) << "secret";
    for (const std::string& name : {std::string("../secret"), outside.string(), std::string()}) {
        EXPECT_FALSE(files.read(name) || files.write(name, "x") || files.remove(name)) << name;
    }
}

TEST_F(Disk, AWriteThatRunsOutOfRoomIsReportedAndLeavesTheOldFile) {
    ASSERT_TRUE(files.write("save.sav", "old"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    // Going past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error instead.
    const auto usual_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files.write("save.sav", std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usual_handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read("save.sav"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(saves), {}), 1);
}

TEST_F(Disk, AWriteClearsItsFilesDraftsLeftByCopiesThatAreGoneOnly) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    // Until it is waited for, an ended child keeps its process number and could pass for a running
    // copy.
    waitpid(gone, nullptr, 0);
    const auto draft = [&](std::string_view file, pid_t copy) { return saves / fmt::format("{}.{}.tmp", file, copy); };
    ASSERT_TRUE(files.write("save.sav", "old"));
    for (const fs::path& path :
         {draft("save.sav", gone), draft("save.sav", getppid()), draft("save1.sav", gone), saves / "save.sav.x.tmp"}) {
        std::ofstream(path) << "draft";
    }

    ASSERT_TRUE(files.write("save.sav", "new"));
    EXPECT_FALSE(fs::exists(draft("save.sav", gone)));
    EXPECT_TRUE(fs::exists(draft("save.sav", getppid()))) << "that copy may be writing it now";
    // Another file's draft stays although its process is gone, and so does a name with x where the
    // process number belongs.
    EXPECT_TRUE(fs::exists(draft("save1.sav", gone)) && fs::exists(saves / "save.sav.x.tmp"));
}

TEST_F(Disk, AFileFarLargerThanAnySaveIsRefusedUnread) {
    ASSERT_TRUE(files.write("save.sav", ""));
    // Sparse, so that nothing of that size is written.
    for (const std::uintmax_t size : {LARGEST_FILE + 1, std::uintmax_t{100} << 30}) {
        fs::resize_file(saves / "save.sav", size);
        EXPECT_TRUE(files.exists("save.sav"));
        EXPECT_FALSE(files.read("save.sav").has_value()) << size;
        EXPECT_EQ(fs::file_size(saves / "save.sav"), size);
    }
    // The limit itself is still read; one byte more was refused above.
    fs::resize_file(saves / "save.sav", LARGEST_FILE);
    EXPECT_EQ(files.read("save.sav").value_or("").size(), LARGEST_FILE);
}

using Files = RuntimeFixture;

TEST_F(Files, LinesComeWithoutMarkBreaksOrBadBytes) {
    // The first three bytes are a UTF-8 byte order mark. A \r\n pair ends one line, and a lone \n
    // or \r one each, so the two \r after "three" leave an empty line.
    ASSERT_TRUE(write_file("text.txt", "\xEF\xBB\xBFone\r\n\nt\xFFo\rthree\r\rété"));
    EXPECT_THAT(*read_lines("text.txt"), testing::ElementsAre("one", "", "t\uFFFDo", "three", "", "été"));
    EXPECT_FALSE(read_lines("none.txt"));
    EXPECT_FALSE(copy_file("none.txt", "text.txt"));
}

}  // namespace
}  // namespace vorlani
