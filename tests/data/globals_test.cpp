/*
 * Tests the controller beneath the whole game: how it settles the edition, language and settings
 * at the start, answers hotkeys, moves the clock and the daylight, and reacts to rooms and to the
 * window. The tests first put files and the platform's answers in place, then call reboot() where
 * the start matters, and let frames pass with step(). This order counts, because a file written
 * after the start is not read until the next one.
 */
#include "data/globals.h"

#include <gmock/gmock.h>

#include "data/clock.h"
#include "data/new_monsters.h"
#include "data/settings.h"
#include "data/startup.h"
#include "foundation/button.h"
#include "foundation/edition.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "support/game_fixture.h"

namespace vorlani {
namespace {

class Controller : public GameFixture {
protected:
    // The file and the manufacturer must both be there before the reboot, which settles the
    // edition; an empty file is enough.
    void boot_as_port() {
        platform.manufacturer = "PevlinHarbord";
        put_file("config.ini", "");
        reboot();
    }

    // The modifier goes down before the key and is let go after it, so it does not affect the next
    // press.
    void press_with(int modifier, int key) {
        set_key(modifier, true);
        press_key(key);
        set_key(modifier, false);
    }

    void enter(Room room) {
        room_goto(room);
        step();
    }
};

TEST_F(Controller, ThePortNeedsBothItsFileAndItsManufacturer) {
    put_file("config.ini", "");
    // The file alone does not make the port: without a manufacturer the mobile edition starts.
    platform.manufacturer.reset();
    reboot();
    EXPECT_TRUE(edition.MOBILE && !edition.PC && !edition.HANDHELD_PORT);
    EXPECT_TRUE(logged("Failed to retrieve OS information"));
    step(2);
    EXPECT_EQ(all<Button>().size(), 8u);

    put_file("volume.ini", "[Player]\nLanguage=5\nFull=1\n");
    reboot();
    EXPECT_EQ(text_state.language, LANG_KOREAN);
    EXPECT_FALSE(window().fullscreen());

    // The volume.ini from above is still there with its Language=5, yet the port starts in
    // English.
    boot_as_port();
    EXPECT_TRUE(edition.HANDHELD_PORT && !edition.PC && !edition.MOBILE);
    EXPECT_EQ(text_state.language, LANG_ENGLISH);
    EXPECT_TRUE(window().fullscreen());
}

TEST_F(Controller, EveryStartIsTheReleaseWithTheDeveloperAidsOff) {
    // Set to what a release must not have, so that the reboot has something to undo.
    game.admin = game.FORCE_DOUBLES = game.DEV_AUTOLOAD = true;
    game.game_version = "0.9";
    reboot();
    EXPECT_FALSE(game.admin || game.FORCE_DOUBLES || game.DEV_AUTOLOAD);
    EXPECT_EQ(game.game_version, "1.0");
}

TEST_F(Controller, SettingsSurviveARestart) {
    sound_state.MUSIC = 0.75;
    game.window_sel = 7;
    game.vsync = game.fullscreen = true;
    window().set_bordered(false);
    choose_language(LANG_FRENCH);
    // Nothing else in this test touches VOLUME, so the 0 expected below comes from this key.
    press_with(KEY_LEFT_CONTROL, 'P');

    // Turned to the opposite of what was chosen, so that the borderless window below can only come
    // from the saved settings.
    window().set_bordered(true);
    reboot();
    step(2);
    EXPECT_EQ(sound_state.VOLUME, 0);
    EXPECT_EQ(sound_state.MUSIC, 0.75);
    EXPECT_TRUE(game.vsync && game.fullscreen);
    EXPECT_TRUE(text_state.language == LANG_FRENCH && text_state.running_lang);
    EXPECT_EQ(window().size(), (Size{640, 360}));
    EXPECT_EQ(platform.headless_window.times_centered, 1);
    EXPECT_FALSE(window().bordered());
}

TEST_F(Controller, DamagedOptionalFilesGiveSafeValues) {
    // Music is cut from 40 to 1 and Sound raised from -1 to 0. Volume is no number and becomes 1,
    // while the language and the window size fall back to their first choice.
    put_file("volume.ini", "[Player]\nMusic=40\nSound=-1\nVolume=loud\nLanguage=-3\nWindow=1e30\n\xFF\xFE[[");
    put_file("battle_options.ini", "[Options]\nScale=7\n");
    reboot();
    EXPECT_EQ(sound_state.MUSIC, 1);
    EXPECT_EQ(sound_state.SOUND, 0);
    EXPECT_EQ(sound_state.VOLUME, 1);
    EXPECT_EQ(text_state.language, LANG_ENGLISH);
    EXPECT_EQ(game.window_sel, 0);
    EXPECT_EQ(game.battle_scale, 1);

    // A scale within the range is taken over and picks the sheet of the same number.
    put_file("battle_options.ini", "[Options]\nScale=3\n");
    reboot();
    EXPECT_EQ(game.monster_sprite, spr_monsters_battle_3);
}

TEST_F(Controller, NamesFollowTheLanguageFromTheStart) {
    const std::string english = species_name(0);
    put_file("Localization/korean/monsters.txt", "0 Bul\n");
    put_file("volume.ini", "[Player]\nLanguage=5\n");
    reboot();
    EXPECT_EQ(species_name(0), "Bul");
    // Korean has the highest language number, and from there the key leads to English. The names
    // must follow at once, without a restart.
    press_with(KEY_LEFT_CONTROL, 'L');
    EXPECT_EQ(species_name(0), english);
}

TEST_F(Controller, TheClockRunsAMinuteASecond) {
    game.game_hour = 23;
    game.game_time = 58;
    // Two seconds take 23:58 to 0:00, so the minute and the hour both have to wrap.
    step(2 * FRAMES_PER_SECOND);
    EXPECT_EQ(game.gametime, 2);
    EXPECT_EQ(game.game_hour, 0);
    EXPECT_EQ(game.game_time, 0);
}

TEST_F(Controller, DaylightFadesToExactlyEachHoursDarkness) {
    const struct {
        int hour;
        double from, to;
    } cases[] = {{17, 0, 0.5}, {19, 1, 1}, {20, 0.5, 1}, {3, 0.25, 0.25}, {4, 1, 0.5}, {5, 0, 0}, {6, 0.5, 0}};
    for (const auto& test : cases) {
        game.game_hour = test.hour;
        game.night_time = test.from;
        for (int frame = 1; frame <= 600; ++frame) {
            fade_daylight();
            // Where there is a way to go it is 0.5 in 500 frames, or 0.001 a frame: not there at
            // frame 499, there at 500, and no further after that. The comparison is exact, so the
            // fade must end on the target itself, which repeated adding of 0.001 need not hit.
            EXPECT_EQ(game.night_time == test.to, frame >= 500 || test.from == test.to) << test.hour;
        }
    }
}

TEST_F(Controller, ScreenshotsNeverOverwriteOlderOnes) {
    put_file("Vorlani_Screenshot_0.png", "old");
    // Draws a picture first, so that there is one to save.
    paint();
    press_with(KEY_RIGHT_CONTROL, 'O');
    EXPECT_EQ(read_file("Vorlani_Screenshot_0.png"), "old");
    EXPECT_TRUE(file_exists("Vorlani_Screenshot_1.png"));
}

TEST_F(Controller, HotkeysSwitchFullScreenAndPalettes) {
    press_with(KEY_RIGHT_ALT, 'F');
    EXPECT_TRUE(window().fullscreen());
    press_with(KEY_RIGHT_SHIFT, KEY_ENTER);
    EXPECT_FALSE(window().fullscreen());
    // Leaving full screen brings back the first of the window sizes.
    EXPECT_EQ(window().size(), window_size[0]);
    EXPECT_TRUE(file_exists(SETTINGS_FILE));

    room_layout().layers.push_back({.name = "Floor", .visible = false, .tileset = Sprite("ts_room")});
    press_with(KEY_LEFT_CONTROL, '4');
    EXPECT_EQ(game.palette, 4);
    EXPECT_EQ(tile_layer("Floor")->tileset, Sprite("ts_room_palette"));
    // While the bag is open the palette keys do nothing, so the 4 stays.
    game.pause = PAUSE_BAG;
    press_with(KEY_LEFT_CONTROL, '0');
    EXPECT_EQ(game.palette, 4);
}

TEST_F(Controller, TheResetChordLeavesTheNextControllerNothingOfTheGame) {
    ADD_PLAYER_MONSTER(0, 5);
    game.moni = 9;
    put_file(std::string(WORLD_WORKING_FILE), "");
    // All five are held down before the step, so that they are seen together in one frame.
    for (int key : {'Q', 'W', 'E', 'R', ' '}) set_key(key, true);
    step();
    EXPECT_EQ(current_room(), rm_title);
    EXPECT_FALSE(exists<Globals>());

    reboot();
    step();
    EXPECT_TRUE(exists<Globals>());
    EXPECT_TRUE(game.monsters[0].empty());
    // The new game has its own starting money, and not the 9 from before.
    EXPECT_EQ(game.moni, 500);
    EXPECT_FALSE(file_exists(WORLD_WORKING_FILE));
}

TEST_F(Controller, WorldRoomsStartTheMusicAndAwardAchievementsOnce) {
    // Keeps the awards in the order they come and does not drop repeats, so one given twice would
    // show in the list.
    struct Trophies : Store {
        std::vector<std::string> won;
        bool ready() const override { return true; }
        bool achievement_unlocked(std::string_view name) const override { return std::ranges::count(won, name) > 0; }
        void unlock_achievement(std::string_view name) override { won.emplace_back(name); }
    };
    platform.store_service = std::make_unique<Trophies>();
    const auto& won = static_cast<Trophies&>(store()).won;
    // Set before any room is entered, so that the empty list after rm_battle is due to the room
    // and not to the state of the story.
    game.quest[QUEST_MAIN] = 6;
    game.trainers[TRAINER_SLOT_SCRIPTED] = TRAINER_REFUSES;

    enter(rm_battle);
    // More steps than the world room gets below, so the awards are not merely late.
    step(20);
    EXPECT_TRUE(won.empty());
    EXPECT_EQ(sound_state.BGM, snd_rural_01);

    enter(rm_houses);
    // A second world room, where the awards must not come again.
    enter(rm_caves);
    step(12);
    EXPECT_THAT(won, testing::ElementsAre("launch_the_game", "first_battle"));
    EXPECT_EQ(sound_state.BGM, snd_rural_02);
}

TEST_F(Controller, ThePostgameIsAnnouncedOnce) {
    game.beat_the_game = true;
    enter(rm_worldmap_1);
    EXPECT_EQ(game.quest[QUEST_MAIN], STORY_SECOND_REGION);
    enter(rm_worldmap);
    // Reads the flag and clears it in one go, so that the next visit would have to raise it anew
    // to fail the test.
    EXPECT_TRUE(std::exchange(game.quest_banner_pending, false));
    enter(rm_worldmap);
    EXPECT_FALSE(game.quest_banner_pending);
}

TEST_F(Controller, ThePictureAndThePointerFollowTheWindow) {
    window().resize({1920, 1200});
    step();
    // The picture keeps 16 to 9: a width of 1920 gives a height of 1080, and the 120 left over are
    // split into 60 above and 60 below.
    EXPECT_EQ(picture_area(), (Rect{0, 60, 1920, 1080}));

    window().resize({712, 288});
    step();
    // The picture is 512 wide in a window of 712, which leaves 100 on each side. It is drawn at
    // twice its size, so the pointer at 160, 80 means 30, 40 in the game.
    platform.devices.pointer = {100 + 2 * 30, 2 * 40};
    step();
    EXPECT_EQ(mouse_position(), (Point{30, 40}));

    game.fullscreen = true;
    step();
    // Full screen fills the window here, even out of proportion, while the port below keeps the
    // bars until force_native_resolution is off.
    EXPECT_EQ(picture_area(), (Rect{0, 0, 712, 288}));

    boot_as_port();
    step();
    EXPECT_EQ(picture_area(), (Rect{100, 0, 512, 288}));
    game.force_native_resolution = false;
    step();
    EXPECT_EQ(picture_area(), (Rect{0, 0, 712, 288}));
}

}  // namespace
}  // namespace vorlani
