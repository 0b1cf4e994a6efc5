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

TEST_F(HugeFiles, TheLimitLeavesTheFullestGameRoomToGrowAndNoMore) {
    // Every row filled, every name as long as it may be in letters of three bytes, fractions everywhere, a full bag
    // and a thousand codes received.
    for (monster_record& mon : game.monsters) {
        mon = {.species = 1,
               .level = 100,
               .experience = 1.0 / 3,
               .hp = 2.0 / 3,
               .first_owner = "가나다라마바사아자차",
               .nickname = "가나다라마바사아자차"};
    }
    game.inv.fill({.item = 1, .count = 99});
    game.obc_used_codes.assign(1000, "0123456789");
    Ini file;
    write_game(file);
    const std::size_t fullest = file.to_text().size();
    EXPECT_GT(LARGEST_FILE, 5 * fullest) << fullest;
    // A file under the limit is read and parsed whole, and the slot screen reads four slot files and their twins: of
    // the shortest lines, eight of twenty times the fullest would hold it up for some three seconds.
    EXPECT_LT(LARGEST_FILE, 20 * fullest) << fullest;
}

}  // namespace
}  // namespace vorlani
