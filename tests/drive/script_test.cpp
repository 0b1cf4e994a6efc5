/*
 * Runs drive scripts against a launched game and reads the result from the JSON that `state`
 * prints. The game keeps running between calls of `run` within a test, so frames and shown
 * messages carry over. A bad line ends the run with a ScriptError that names its number. The last
 * test checks the JSON writer by itself.
 */
#include "drive/script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "drive/arguments.h"
#include "drive/json.h"
#include "foundation/localization.h"
#include "game.h"
#include "runtime/system.h"
#include "support/folders.h"
#include "support/runtime_fixture.h"

namespace vorlani::drive {
namespace {

using testing::HasSubstr;

struct Script : RuntimeFixture {
    Script() { launch(game_hooks()); }

    std::string run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream out;
        run_script(*this, script, out);
        return out.str();
    }
};

TEST_F(Script, CommandsTakeTheirFramesAndAShotTakesNone) {
    const TemporaryFolder folder;
    const std::string file = folder.path() / "a shot.png";
    // `hold 65 3` takes 4 frames, one more than it holds. The sum of 15 comes out only if the
    // comment, the blank line, `clipboard` and `shot` take none. The carriage return after `wait
    // 5` has to be ignored.
    const std::string out =
        run("# 5 + 2 + 4 + 2 + 2\nwait 5\r\n\npress up\nhold 65 3\ntap 1 2.5\nclipboard a \"b\"\nshot " + file +
            "\npress 162 76\nstate");
    EXPECT_THAT(out, HasSubstr(R"("frame":15,)"));
    EXPECT_EQ(text_state.language, LANG_JAPANESE) << "Ctrl+L";
    EXPECT_THAT(out, HasSubstr(R"("clipboard":"a \"b\"")"));
    EXPECT_EQ(read_png(file).value().size(), window().size());
    set_language(LANG_ENGLISH);
}

TEST_F(Script, ABadLineIsRefusedWithItsNumber) {
    // The good `wait 0` in front puts the bad line second. `press up 256` shows that later keys of
    // a combination are checked as well as the first.
    for (const char* line : {"dance", "wait", "wait -1", "wait 1x", "wait 1 2", "press 256", "press up 256", "hold up",
                             "tap 1 nan", "shot", "state now"}) {
        EXPECT_THAT([&] { run(std::string("wait 0\n") + line); },
                    testing::ThrowsMessage<ScriptError>(testing::StartsWith("line 2: ")))
            << line;
    }
}

TEST_F(Script, StateListsWhatThePlayerWasShownSinceTheLastState) {
    // This save has too little in it to be accepted, so `load` leaves a message for `state` to
    // list.
    platform.memory_files.saved["save.sav"] = "[Player]\nMoney=5\n";
    EXPECT_THAT(run("load 0\nstate"), HasSubstr(R"("messages":["This save could not be loaded: the file is damaged. )"
                                                R"json(It has been left as it is. (save.sav)"])json"));
    show_message("Noted.");
    ask_yes_no("Sure?");
    ask_text("Name?");
    const std::string out = run("state\nwait 1\nstate");
    EXPECT_THAT(out, HasSubstr(R"("messages":["Noted.","Sure?","Name?"])"));
    // The first `state` fills one line, so what follows the first line end belongs to the second,
    // whose list is empty again.
    EXPECT_THAT(out.substr(out.find('\n')), HasSubstr(R"("messages":[])"));
}

TEST(Json, StaysOnOneValidLine) {
    const std::vector<std::vector<double>> rows{{1, 0.25}, {}};
    // The line feed is escaped to keep the output on one line, and the byte 0xFF, which is not
    // valid UTF-8, becomes the replacement character.
    EXPECT_EQ(Json::object({{"rows", rows}, {"text", "é\n\\\xFF"}, {"ok", true}, {"none", nullptr}}).text(),
              R"({"rows":[[1,0.25],[]],"text":"é\u000a\\�","ok":true,"none":null})");
}

}  // namespace
}  // namespace vorlani::drive
