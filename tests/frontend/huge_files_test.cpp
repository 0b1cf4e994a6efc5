#include <gmock/gmock.h>

#include <fstream>

#include "frontend/frontend_fixture.h"
#include "support/folders.h"
#include "support/save_texts.h"

namespace vorlani {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::uintmax_t HUGE = std::uintmax_t{3} << 30;

/// On disk, where a file can be made huge without writing it.
class HugeFiles : public FrontendFixture {
public:
    HugeFiles() { platform.use_save_folder(folder.path()); }

    void put(const std::string& name, const std::string& text) { std::ofstream(folder.path() / name) << text; }
    /// Sparse: it takes no room.
    void make_huge(const std::string& name) { fs::resize_file(folder.path() / name, HUGE); }

    TemporaryFolder folder;
};

TEST_F(HugeFiles, AreRefusedUnreadAsDamagedAndTheGameGoesOn) {
    const struct {
        const char* file;
        bool loads;
        const char* told;
    } cases[] = {
        {"volume.ini", true, "settings could not be read"},
        {"save_autosave.sav", true, "autosave is damaged"},
        {"save.sav", false, "file is damaged"},
    };
    for (const auto& [file, loads, told] : cases) {
        SCOPED_TRACE(file);
        put("save.sav", whole_save("[Player]\nAutosave=1\nTime=9\nMoney=5\n"));
        put(file, "");
        make_huge(file);
        platform.messages.clear();
        EXPECT_EQ(restart_and_load(), loads);
        EXPECT_THAT(platform.messages, ElementsAre(HasSubstr(told)));
        if (!std::string_view(file).ends_with(".ini")) {
            EXPECT_THAT(platform.messages.at(0), HasSubstr(file));
        }
        EXPECT_EQ(game.moni, loads ? 5 : GameState{}.moni);
        EXPECT_EQ(fs::file_size(folder.path() / file), HUGE);
        fs::remove(folder.path() / file);
    }
}

}  // namespace
}  // namespace vorlani
