/*
 * Plays the screens between launch and the first steps in the game by pressing keys and letting
 * frames pass, then looks at the room, the drawn text, the game state and the files left behind.
 * Saves and settings are laid on the disk before restart_in, so that the room finds them when it
 * starts. From there a test goes only as far as its keys take it, and waits are bounded by a
 * number of frames. The order of the key presses matters, because each one acts on the screen the
 * last one left.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "data/party.h"
#include "foundation/button.h"
#include "foundation/edition.h"
#include "foundation/localization.h"
#include "foundation/shortcuts.h"
#include "frontend/character_choice.h"
#include "frontend/frontend_fixture.h"
#include "frontend/intro.h"
#include "frontend/keyboard.h"
#include "frontend/new_game.h"
#include "frontend/opening.h"
#include "frontend/slot_screen.h"
#include "frontend/starter_choice.h"
#include "runtime/runtime.h"
#include "runtime/sprite.h"
#include "support/folders.h"
#include "support/save_texts.h"

namespace vorlani {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FrontendScreens : public FrontendFixture {
public:
    // Steps until the room is the current one and gives false when the frames run out first, so a
    // screen that hangs fails the test instead of stopping it.
    [[nodiscard]] bool reaches(Room room, int frames = 600) {
        return step_until([room] { return current_room() == room; }, frames);
    }

    // Money carries the slot number, so no two saves are alike: slot 2 holds Money=2.
    void fill_slots(std::initializer_list<int> slots) {
        for (int slot : slots) {
            put_file(game_file(slot), whole_save("[Player]\nPlayer=1\nMoney=" + std::to_string(slot)));
        }
    }
};

TEST_F(FrontendScreens, ANewGameRunsFromLaunchToTheBedroomAndContinuesAfterARestart) {
    // Leavings of slot 0 with no save.sav beside them. Neither the 9999 nor the caves may find
    // their way into the new game, which the checks on gametime and world_save.sav show.
    disk.saved = {{"world_save.sav", "[rm_caves]\n"}, {"save_autosave.sav", "[Player]\nTime=9999\n"}};
    restart_in(rm_setup);
    ASSERT_TRUE(step_until([] { return exists<OpeningScene>(); }));
    press_key(KEY_SPACE);
    press_key(KEY_SPACE);
    EXPECT_TRUE(file_exists(STARTUP_MARKER_FILE));
    ASSERT_EQ(current_room(), rm_title) << "dismissing the notice does not start the game";
    // Idle time on the title, so that a play clock running here would show in gametime.
    step(600);

    press_key_times(KEY_ENTER, 4);  // start, English twice, hard
    press_key_times(KEY_DOWN, 5);
    press_key_times(KEY_ENTER, 2);  // start, Q
    // From the first key, left wraps to column 9 and up lands on column 7 of the command row,
    // where Enter ends the name. The keyboard test below follows the same path.
    press_key(KEY_LEFT);
    press_key(KEY_UP);
    press_key(KEY_ENTER);
    press_key(KEY_LEFT);
    press_key(KEY_ENTER);
    ASSERT_TRUE(step_until([] { return exists<IntroCutscene>(); }));
    // The cap on taps ends the loop if the cutscene sticks, and the assertion after it then
    // reports the room.
    for (int taps = 0; taps < 2000 && current_room() == rm_prologue; ++taps) tap(128, 20);
    ASSERT_EQ(current_room(), rm_houses);
    EXPECT_LT(game.gametime, 2) << "the minutes on the title and in the prologue are not play";
    // Kept to show that the restart continues this very game and does not begin another.
    const std::string identity = game.save_uid;
    EXPECT_EQ(identity.size(), 8u);
    EXPECT_FALSE(file_exists("world_save.sav"));

    restart_in(rm_title);
    press_key_times(KEY_ENTER, 3);
    ASSERT_TRUE(reaches(rm_houses));
    EXPECT_EQ(game.player_name, "SelaQ");
    EXPECT_EQ(game.playable_character, 8);
    EXPECT_EQ(game.game_difficulty, DIFFICULTY_HARD);
    EXPECT_TRUE(game.hardmode_save);
    EXPECT_EQ(game.save_uid, identity);
    EXPECT_EQ((Point{game.start_x, game.start_y}), (Point{384, 48}));
    // Startgame may outlast the change of room by some frames, but by now it must have removed
    // itself.
    step(11);
    EXPECT_FALSE(exists<Startgame>());
}

TEST_F(FrontendScreens, TheOpeningEndsByItselfOnTheTitle) {
    restart_in(rm_setup);
    ASSERT_TRUE(step_until([] { return exists<OpeningScene>(); }));
    // Counted from the scene's first appearance, so the time the setup room takes is left out of
    // the 2490 frames.
    const auto start = runtime().frame();
    ASSERT_TRUE(reaches(rm_title, 3000));
    EXPECT_NEAR(runtime().frame() - start, 2490, 10);
    EXPECT_EQ(view().width, SCREEN_WIDTH);
}

TEST_F(FrontendScreens, ASaveFolderThatCannotBeLockedIsToldOnceInThePlayersLanguage) {
    const TemporaryFolder folder;
    // The language has to come from this file: the message expected at the end is French.
    std::ofstream(folder.path() / "volume.ini") << "[Player]\nLanguage=4\n";
    // The link points into a folder that does not exist, so opening the lock through it fails even
    // for a user who may write anywhere.
    std::filesystem::create_symlink("gone/running.lock", folder.path() / "running.lock");
    platform.use_save_folder(folder.path());
    restart_in(rm_setup);
    ASSERT_TRUE(step_until([] { return exists<OpeningScene>(); }));
    // As after a log-off: the title makes the controller anew.
    destroy<Globals>();
    room_goto(rm_title);
    ASSERT_TRUE(reaches(rm_title));
    step(2);
    // ElementsAre with one matcher allows exactly one message, so telling it again after the
    // controller is made anew would fail.
    EXPECT_THAT(platform.messages, ElementsAre(HasSubstr("deuxième copie du jeu")));
}

TEST_F(FrontendScreens, TheDeletePromptTakesOnlyOneToFour) {
    fill_slots({0, 1, 2, 3});
    // The prompt counts from one and the files from zero, so "5" would mean save4.sav. It exists
    // here so that its deletion would be noticed.
    put_file("save4.sav", "");
    restart_in(rm_title);
    const auto answer = [&](const char* entry) {
        // Both queues are replaced, not added to, so an answer left unused by a refused entry
        // cannot serve the next one.
        platform.yes_no_answers = {true, true};
        platform.text_answers = {entry};
        press_key(KEY_DELETE);
    };
    auto files = disk.saved;
    // The last three hold a valid digit, which a lenient reading of numbers would accept.
    for (const char* entry : {"", "0", "5", "1.0", "2x", "../1"}) answer(entry);
    EXPECT_EQ(disk.saved, files);
    answer("3");
    files.erase("save2.sav");
    EXPECT_EQ(disk.saved, files);
}

TEST_F(FrontendScreens, HoldingUpDeletesOnlyTheSlotItWasHeldOn) {
    fill_slots({0, 1});
    restart_in(rm_saves);
    set_key(KEY_UP, true);
    // 470 frames on the first slot and 400 on the second make 870, well past the 485 that suffice
    // on one slot. A count that survived the move would delete something here.
    step(470);
    press_key(KEY_RIGHT);
    step(400);
    EXPECT_TRUE(slot_filled(0) && slot_filled(1));

    // Brings the hold on the second slot to 485 frames. Left and Enter then carry the deletion
    // out, whereas Backspace, in the second half, calls it off.
    step(85);
    set_key(KEY_UP, false);
    press_key(KEY_LEFT);
    press_key(KEY_ENTER);
    ASSERT_TRUE(reaches(rm_title));
    EXPECT_TRUE(slot_filled(0));
    EXPECT_FALSE(slot_filled(1));
    EXPECT_TRUE(file_exists("save_1backup.sav"));

    restart_in(rm_saves);
    hold_key(KEY_UP, 490);
    press_key(KEY_BACKSPACE);
    step(100);
    EXPECT_TRUE(slot_filled(0));
}

TEST_F(FrontendScreens, ASlotShowsWhatWouldLoadAndARefusedOneReturnsToTheSlots) {
    put_file("save.sav", whole_save("[Player]\nPlayer=1\nAutosave=1\nName=Old\n"));
    // The autosave is the one that would load, so its name is drawn and not "Old". Quest value 19
    // comes out as 45% and Time=90 as 2m.
    put_file("save_autosave.sav", whole_save("[Player]\nPlayer=99\nTime=90\nName=New\n[Quest]\n_0=19\n"));
    put_file("world_save_autosave.sav", std::string(TAKEN_IN_THE_CAVES));
    restart_in(rm_saves);
    step();
    EXPECT_TRUE(drew_text("New") && drew_text("STORY:45%") && drew_text("TIME:2m"));

    // Now save.sav lacks what whole_save adds, and the autosave names the room rm_gone, so the
    // slot is refused with a single message.
    put_file("save.sav", "[Player]\nPlayer=1\nAutosave=1\nName=Old\n");
    put_file("save_autosave.sav", whole_save("[Player]\nTime=90\nRM=rm_gone\n"));
    restart_in(rm_saves);
    step();
    press_key_times(KEY_ENTER, 2);
    step(200);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(current_room(), rm_saves);
    EXPECT_FALSE(exists<Startgame>());
}

TEST_F(FrontendScreens, TheLanguageListWrapsDownwardsAndNeedsTwoConfirms) {
    restart_in(rm_prologue);
    press_key(KEY_UP);
    // Up on the first row stays there, and six steps down come round to it again, so these presses
    // end on French.
    press_key_times(KEY_DOWN, 6 + LANG_FRENCH);
    press_key(KEY_ENTER);
    // While the question stands, Down must not move the row. Backspace withdraws the question, the
    // next Enter only asks again, and the one after that sets the language.
    press_key(KEY_DOWN);
    press_key(KEY_BACKSPACE);
    press_key(KEY_ENTER);
    EXPECT_EQ(text_state.language, LANG_ENGLISH);
    press_key(KEY_ENTER);
    EXPECT_EQ(text_state.language, LANG_FRENCH);
}

TEST_F(FrontendScreens, TheSpanishRowAsksAsSpanishDoes) {
    restart_in(rm_prologue);
    press_key_times(KEY_DOWN, LANG_SPANISH);
    press_key(KEY_ENTER);
    step();
    EXPECT_TRUE(drew_text("¿Empezar en español?"));
}

TEST_F(FrontendScreens, TheKeyboardMovesRoundItsCommandRowAndCountsCharacters) {
    const Keyboard& keyboard = create<Typing>(0, 0).keyboard;
    // Each entry is a key and the cell the mark must stand on after it. Row 6 is the command row:
    // right stops at column 7, left at column 6, and down from it wraps to row 0.
    const struct {
        int key, column, row;
    } moves[] = {{KEY_LEFT, 9, 0}, {KEY_UP, 7, 6},   {KEY_RIGHT, 7, 6}, {KEY_UP, 8, 5},  {KEY_DOWN, 7, 6},
                 {KEY_LEFT, 6, 6}, {KEY_LEFT, 6, 6}, {KEY_DOWN, 6, 0},  {KEY_LEFT, 5, 0}};
    for (const auto& [key, column, row] : moves) {
        press_key(key);
        ASSERT_EQ(std::pair(keyboard.column, keyboard.row), std::pair(column, row));
    }

    press_key(KEY_TAB);
    // Sela and four か make eight characters, so the fifth press finds the name full. The key
    // reached by five steps down then turns the last か into が, which adds no character.
    press_key_times(KEY_ENTER, 5);
    press_key_times(KEY_DOWN, 5);
    press_key(KEY_ENTER);
    EXPECT_EQ(game.player_name, "Selaかかかが");

    // One press more than there are characters, to try deleting from an empty name. The three keys
    // after it ask to end the name, which is refused while it is empty.
    press_key_times(KEY_BACKSPACE, 9);
    for (int key : {KEY_DOWN, KEY_RIGHT, KEY_ENTER}) press_key(key);
    EXPECT_EQ(game.player_name, "");
    EXPECT_FALSE(exists<ChooseACharacter>());
}

TEST_F(FrontendScreens, OneStarterJoinsInItsShownColouring) {
    game.curr_rm = rm_worldmap;
    room_goto(rm_choosestarter);
    step();
    // Set by hand after the first step has made the object, in place of what it drew itself. Only
    // index 2 has a special colouring, hence one reveal, and one press of Right chooses it.
    first<ChooseAMon>()->_unique = {0, 0, 5};
    step(45);
    EXPECT_EQ(all<UniqueReveal>().size(), 1u);
    press_key(KEY_RIGHT);
    press_key_times(KEY_ENTER, 3);
    ASSERT_TRUE(reaches(rm_worldmap));
    step(55);
    EXPECT_FALSE(exists<ChooseAMon>());
    EXPECT_EQ(party_count(), 1);
    EXPECT_EQ(game.monsters[0].species, 6);
    EXPECT_EQ(game.monsters[0].variant, 5);
    EXPECT_EQ(game.starter, 2);
}

TEST_F(FrontendScreens, TheHandPointsDownAtTheChosenStarterFromWhollyOnScreen) {
    room_goto(rm_choosestarter);
    step();
    ChooseAMon& choice = *first<ChooseAMon>();
    const SpriteInfo& hand = sprite_info(spr_pc_cursor);
    for (int sel = 0; sel < std::ssize(STARTER_SPECIES); ++sel) {
        choice.sel = sel;
        const Point tip = choice.hand_place();
        // The hand is drawn with its origin at the tip, so taking the origin away gives the
        // sprite's corner, and box.top added to that gives its highest row.
        const Point corner{tip.x - hand.origin.x, tip.y - hand.origin.y};
        EXPECT_GE(corner.y + hand.box.top, 0) << sel;
        EXPECT_NEAR(tip.x, choice.place_of(sel).x, 8) << sel;
        // The chosen one is drawn about its middle, and no starter is smaller than 32 pixels.
        EXPECT_LT(tip.y, choice.place_of(sel).y - 16) << sel;
    }
}

TEST_F(FrontendScreens, TheKeyboardsPageTabsAndTheChosenNameKeepClearOfTheTouchButtons) {
    edition.MOBILE = true;
    ensure_touch_buttons(TOUCH_DEPTH_IN_FRONT);
    game.player_name = "Wwwwwwww";
    // The width below is measured in the font set here, so this must come first.
    font(FONT_MAIN);
    const double half = text_width(game.player_name) / 2;
    // Capitals, accents and tails.
    std::vector<Box> read{{CHOSEN_PICTURE.x - half, CHOSEN_NAME_TOP, CHOSEN_PICTURE.x + half, CHOSEN_NAME_TOP + 11}};
    for (int page = 0; page < Keyboard::PAGE_COUNT; ++page) {
        const Rect tab = Keyboard::page_tab(page);
        // Box edges are inclusive, hence the minus one: a tab at 10 that is 20 wide ends at 29.
        read.push_back({tab.x, tab.y, tab.x + tab.width - 1, tab.y + tab.height - 1});
    }
    for (const Box& area : read) {
        for (int kind = TOUCH_UP; kind <= TOUCH_PAD_TOGGLE; ++kind) {
            EXPECT_FALSE(area.overlaps(touch_button_area(static_cast<TouchKind>(kind)))) << area.top << " " << kind;
        }
    }
}

}  // namespace
}  // namespace vorlani
