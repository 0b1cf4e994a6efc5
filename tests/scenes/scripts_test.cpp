/*
 * Plays the game's own scene scripts, looked up by name, in the fixture's bare rooms and checks
 * what they do to money, quest stages, the party and the player's place. Most tests set up that
 * state, let play() give one answer to every question and look at what is left or at the lines it
 * returns. Where answers differ within a scene or a single frame matters, the test steps the scene
 * itself.
 */
#include <gmock/gmock.h>

#include "data/new_monsters.h"
#include "data/party.h"
#include "foundation/localization.h"
#include "runtime/audio.h"
#include "scene_fixture.h"
#include "scenes/strays.h"

namespace vorlani {
namespace {

using SceneScripts = SceneFixture;

TEST_F(SceneScripts, EverySceneRunsToItsEndWithEitherAnswerAndHasAllItsLines) {
    for (const NamedScene& scene : all_scenes()) {
        for (bool answer : {true, false}) {
            SCOPED_TRACE(scene.name);
            restart();
            game.moni = answer ? 5000 : 2000;
            ADD_PLAYER_MONSTER(3, 5);
            for (const std::string& line : play(scene.script, answer)) EXPECT_FALSE(line.starts_with("Error")) << line;
            // play() also returns when its frame limit is reached, so this tells a script that
            // hangs from one that ended.
            EXPECT_FALSE(scene_running());
        }
    }
}

TEST_F(SceneScripts, TheWayOutOfXerCentralNeverRewindsTheStory) {
    for (const auto& [before, after] : {std::pair{19, 20}, {27, 27}}) {
        restart();
        game.quest[QUEST_MAIN] = before;
        play(find_scene("scene_not_supposed_tobe_here"));
        EXPECT_EQ(game.quest[QUEST_MAIN], after);
    }
}

TEST_F(SceneScripts, AGiftWaitsWhileThereIsNoRoomForIt) {
    const std::pair<const char*, Quest> gifts[] = {
        {"scene_alt_start_01", QUEST_ALT_START_1}, {"scene_alt_start_02", QUEST_ALT_START_2},
        {"scene_alt_start_03", QUEST_ALT_START_3}, {"scene_find_55", QUEST_FIND_55},
        {"scene_nuu_starter", QUEST_NUU_STARTER},  {"scene_nuu_starter_1", QUEST_NUU_STARTER_1}};
    for (const auto& [name, slot] : gifts) {
        SCOPED_TRACE(name);
        restart();
        // row % 2 * 3 alternates species 0 and 3. That fills every row and also gives
        // scene_nuu_starter_1 the pair it needs before it offers anything.
        for (int row = 0; row < MONSTER_ROWS; ++row) ADD_PLAYER_MONSTER(row % 2 * 3, 5);
        EXPECT_EQ(play(find_scene(name)), std::vector{ui_text(850)});
        EXPECT_EQ(game.quest[slot], 0);

        RMV_PLAYER_MONSTER(100);
        play(find_scene(name));
        EXPECT_EQ(game.quest[slot], 1);
        EXPECT_FALSE(game.monsters[100].empty());
    }
    // The nursery's starters are there at every visit, and say so too rather than vanish.
    for (const char* name :
         {"scene_burnsby", "scene_bulbapod", "scene_squibbly", "scene_lema", "scene_spud", "scene_toola"}) {
        SCOPED_TRACE(name);
        // There is no restart in this loop: it relies on the last gift having filled row 100
        // again, which leaves no room for a starter.
        EXPECT_EQ(play(find_scene(name)), std::vector{ui_text(850)});
    }
}

TEST_F(SceneScripts, TheThirdStarterIsTheOneAnnouncedAndWaitsForAPair) {
    const SceneScript third_starter = find_scene("scene_nuu_starter_1");
    ADD_PLAYER_MONSTER(0, 5);
    play(third_starter);
    EXPECT_EQ(party_count(), 1);
    EXPECT_EQ(game.quest[QUEST_NUU_STARTER_1], 0);

    ADD_PLAYER_MONSTER(6, 5);
    EXPECT_EQ(play(third_starter).back(), scene_text(951));
    EXPECT_EQ(game.monsters[2].species, 3);

    // With all three, each pair brings its own, and each is named as it joins.
    restart();
    for (int species : {0, 3, 6}) ADD_PLAYER_MONSTER(species, 5);
    const std::vector<std::string> said = play(third_starter);
    EXPECT_EQ(std::vector(said.end() - 3, said.end()),
              (std::vector{scene_text(952), scene_text(950), scene_text(951)}));
    EXPECT_EQ((std::array{game.monsters[3].species, game.monsters[4].species, game.monsters[5].species}),
              (std::array{6, 0, 3}));
}

TEST_F(SceneScripts, AStrayJoinsInTheWordsAndMarksOfEachLanguage) {
    const SceneScript stray = find_scene("scene_alt_start_02");
    for (const auto& [language, said] :
         {std::pair{LANG_ENGLISH, "*{} joined you!*"}, {LANG_SPANISH, "*¡{} se une a ti!*"}}) {
        restart();
        set_language(language);
        ADD_PLAYER_MONSTER(0, 5);
        EXPECT_THAT(play(stray), testing::Contains(fill_slots(said, {monster_text(3 * stray_in_the_crate_species())})));
    }
    set_language(LANG_ENGLISH);
}

TEST_F(SceneScripts, AReleaseTakesTwoYesesAndNeverTheLastCreature) {
    const SceneScript release = find_scene("scene_release_a_vorlani");
    ADD_PLAYER_MONSTER(0, 5);
    ADD_PLAYER_MONSTER(3, 5);
    start_scene(release, START);
    // play() gives the same answer throughout, so the loop is run by hand here: the count reaches
    // 1 at the first question, which gets yes, and later ones stay on no.
    for (int questions = 0; scene_running();) {
        if (scene_offers_choice() && ++questions == 1) press_key(KEY_UP);
        scene_input_waiting() ? press_key(KEY_ENTER) : step();
    }
    EXPECT_EQ(party_count(), 2);

    for (int visit = 0; visit < 2; ++visit) {
        // The first visit releases species 0 and species 3 moves up to row 0; the second finds one
        // creature left and must change nothing.
        play(release);
        EXPECT_EQ(party_count(), 1);
        EXPECT_EQ(game.monsters[0].species, 3);
    }
}

TEST_F(SceneScripts, TheWitchTakesHerFareOnlyFromThoseWhoHaveItAndAgree) {
    struct Case {
        int money;
        bool answer;
        int money_after;
        double y_after;
    };
    // One coin short leaves the purse alone even with a yes; exactly 2000 is enough and leaves 0.
    // The resting place tells the endings apart: y = 176, 192 or 1232.
    for (const Case& given :
         {Case{1999, true, 1999, START.y + 16}, {2000, false, 2000, START.y + 32}, {2000, true, 0, 1232}}) {
        restart();
        game.moni = given.money;
        play(find_scene("scene_seeking_power"), given.answer);
        EXPECT_EQ(game.moni, given.money_after);
        EXPECT_EQ(first<Player>()->y, given.y_after);
    }
}

TEST_F(SceneScripts, TheFlightCoversThePlayerBeforeTheFlash) {
    game.fly_to_x = START.x + 320;
    game.fly_to_y = START.y;
    start_scene(find_scene("scene_fly_away"), START);
    ASSERT_TRUE(step_until([] { return executor().flash > 0; }));
    // step_until stops at the first frame with a flash, so these two checks see the state at its
    // very start.
    EXPECT_GT(executor().fade_alph, 0) << "the flash came before the fade";
    EXPECT_FALSE(first<Player>()->hide_player) << "the player vanished before the flash";
}

TEST_F(SceneScripts, TheFoundCreatureLetsItsFanfareSettle) {
    start_scene(find_scene("scene_find_55"), START);
    int fanfare_frames = NONE;
    for (int frames = 0; scene_running() && frames < TOO_LONG; ++frames) {
        // Counting starts once the sound is heard and stops at the first page that takes a
        // confirm, which gives the frames the player has to wait.
        if (fanfare_frames == NONE && sound_is_playing(snd_caught)) fanfare_frames = 0;
        if (scene_input_waiting()) {
            if (fanfare_frames != NONE) break;
            press_key(KEY_ENTER);
        } else {
            step();
            if (fanfare_frames != NONE) ++fanfare_frames;
        }
    }
    EXPECT_GE(fanfare_frames, 12) << "the confirm was taken before the fanfare had sounded";
}

}  // namespace
}  // namespace vorlani
