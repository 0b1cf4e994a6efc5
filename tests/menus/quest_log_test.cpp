#include <string>
#include <utility>
#include <vector>

#include "foundation/localization.h"
#include "menus/menu_fixture.h"
#include "runtime/runtime.h"

namespace vorlani {
namespace {

constexpr int UI_DONE = 304, UI_NOW = 305;

class QuestLog : public MenuFixture {
public:
    /// Each entry drawn in the last frame, as its prefix and title: the list, then the chosen one below it.
    static std::vector<std::pair<int, std::string>> entries() {
        const std::vector<std::string>& texts = runtime().drawn_texts();
        std::vector<std::pair<int, std::string>> found;
        for (std::size_t at = 0; at + 1 < texts.size(); ++at) {
            for (int prefix : {UI_DONE, UI_NOW}) {
                if (texts[at] == ui_text(prefix) + " ") found.emplace_back(prefix, texts[at + 1]);
            }
        }
        return found;
    }
};

TEST_F(QuestLog, NamesDoneOnlyWhatIsBehindAndTellsWhereToGoBetweenTitledStages) {
    struct Case {
        int stage;
        std::vector<int> done;
        int now;
    };
    // Stage 6 comes with the starter, before the north gate is left; 7 is on the way to the Xers' base.
    for (const Case& c : {Case{1, {}, 400},
                          {5, {400, 402}, 404},
                          {6, {400, 402}, 404},
                          {7, {400, 402}, 404},
                          {8, {400, 402, 404}, 406}}) {
        game.quest[QUEST_MAIN] = c.stage;
        press_key('M');
        step();
        std::vector<std::pair<int, std::string>> expected;
        for (int line : c.done) expected.emplace_back(UI_DONE, ui_text(line));
        expected.emplace_back(UI_NOW, ui_text(c.now));
        expected.emplace_back(UI_NOW, ui_text(c.now));
        EXPECT_EQ(entries(), expected) << "at stage " << c.stage;
        // The description is drawn a line at a time.
        EXPECT_TRUE(drew_text(ui_text(c.now + 1).substr(0, 16))) << "at stage " << c.stage;
        press_key('M');
    }
}

}  // namespace
}  // namespace vorlani
