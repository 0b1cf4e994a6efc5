/*
 * Runs short scripts, written inline as lambdas, through the scene engine in the fixture's bare
 * rooms and checks what they leave behind. Tests that need only the outcome hand the script to
 * play(), which confirms lines and answers questions; those about timing or keys call
 * start_scene() and advance the frames themselves. Results are read from the global game state and
 * the objects in the room, so tests that loop over cases call restart() before each.
 */
#include "battle/entry.h"
#include "data/party.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "overworld/camera.h"
#include "scene_fixture.h"
#include "scenes/trigger.h"

namespace vorlani {
namespace {

using SceneEngine = SceneFixture;

// Taking one coin per run lets the trigger tests count firings as the drop in game.moni.
void pay_a_coin(Scene& scene) { scene.SPEND_DOSH(1); }

TEST_F(SceneEngine, AConfirmCompletesATypingLineAndTheNextOneGoesOn) {
    start_scene([](Scene& scene) { scene.tell(0); }, START);
    step(4);
    press_key(KEY_ENTER);
    step(30);
    ASSERT_TRUE(scene_input_waiting());
    EXPECT_TRUE(drew_text(scene_text(0)));

    press_key(KEY_ENTER);
    EXPECT_FALSE(scene_running());
    EXPECT_FALSE(game.interacting);
}

TEST_F(SceneEngine, WaitsAndWalksHoldTheQueueForTheirLength) {
    const auto frames_of = [&](SceneScript script) {
        restart();
        start_scene(script, START);
        int frames = 0;
        for (; scene_running() && frames < TOO_LONG; ++frames) step();
        return frames;
    };
    // An empty script gives the frames that starting and ending cost, so each check states only
    // what its own commands add: WAIT(1.5) adds 90, at 60 frames a second.
    const int bare = frames_of([](Scene&) {});
    EXPECT_EQ(frames_of([](Scene& scene) { scene.WAIT(1.5); }), bare + 90);
    EXPECT_EQ(frames_of([](Scene& scene) { scene.PL1_MOVE(scene.player + tiles(1, 2), UNTIL_THERE); }), bare + 32);
    EXPECT_EQ(frames_of([](Scene& scene) {
                  const Puppet walker = puppet<Actor>({0, 0});
                  scene.ADD_OBJECT(walker);
                  scene.MOV_OBJECT(walker, {64, 0}, 2);
              }),
              bare + 2 + 32);
    // The jump itself takes no frames, so the 2 left over is the cost of the two commands
    // together. The walk above pays the same 2 and then 64 / 2 = 32 frames of movement.
    EXPECT_EQ(frames_of([](Scene& scene) {
                  const Puppet jumper = puppet<Actor>({0, 0});
                  scene.ADD_OBJECT(jumper);
                  scene.MOV_OBJECT(jumper, {64, 0}, JUMP);
              }),
              bare + 2);
    EXPECT_EQ(first<Actor>()->x, 64);
}

TEST_F(SceneEngine, AWalkGoesOnWithWhoeverStandsNearestItsPoint) {
    const Handle<Actor> setting_out = &create<Actor>(0, 0), waiting = &create<Actor>(0, 40);
    // The puppet's point stays at {0, 0} while the walk looks again for the actor nearest to it.
    // At y = -42 the first actor is 42 away and the second, at 40, is nearer, so the second is
    // moved until it has gone further than the first.
    play([](Scene& scene) { scene.MOV_OBJECT(puppet<Actor>({0, 0}), {0, -64}, 2); });
    // Once the first is further from the point than the second, the second takes over, and so on by turns.
    EXPECT_LT(setting_out->y, -40);
    EXPECT_LT(waiting->y, -40);
    EXPECT_TRUE(setting_out->y == -64 || waiting->y == -64);
}

TEST_F(SceneEngine, AQuestionStartsOnNoAndAFollowUpQuestionReplacesTheAnswer) {
    const SceneScript ask_twice = [](Scene& scene) {
        scene.ADD_TEXT_YESNO();
        scene.IF_YES([&] {
            scene.ADD_TEXT_YESNO();
            scene.SPEND_DOSH(100);
        });
        // Conditions are checked when a command's turn comes, against the latest answer. For yes
        // then no, the 100 inside the yes block is skipped and this block pays 1, although the
        // first answer was yes.
        scene.IF_NO([&] { scene.SPEND_DOSH(1); });
    };
    const std::pair<std::vector<bool>, int> cases[] = {{{false}, 1}, {{true, false}, 1}, {{true, true}, 100}};
    for (const auto& [answers, cost] : cases) {
        restart();
        const int before = game.moni;
        start_scene(ask_twice, START);
        for (bool yes : answers) {
            ASSERT_TRUE(step_until(scene_offers_choice));
            if (yes) press_key(KEY_UP);
            press_key(KEY_ENTER);
        }
        ASSERT_TRUE(step_until([] { return !scene_running(); }));
        EXPECT_EQ(before - game.moni, cost);
    }
}

TEST_F(SceneEngine, ATriggerFiresOnlyAtItsStageAndOnceAVisitUnlessItStays) {
    struct Case {
        int stage;
        bool regardless, once;
        int firings;
    };
    for (const Case& given : {Case{3, false, true, 1}, {2, false, true, 0}, {2, true, true, 1}, {3, false, false, 2}}) {
        restart();
        game.quest[QUEST_MAIN] = given.stage;
        const int before = game.moni;
        create_with<CutsceneTrigger>(START.x, START.y, [&](CutsceneTrigger& trigger) {
            trigger.script_to_execute = pay_a_coin;
            trigger.quest_val = 3;
            trigger.activate_regardless = given.regardless;
            trigger.kill_after_cutscene = given.once;
        });
        step(3);
        EXPECT_FALSE(scene_running()) << "not armed yet";
        // Twelve frames in all are enough for the staying trigger to fire twice and too few for a
        // third time, so the expected 2 depends on these step counts.
        step(9);
        EXPECT_EQ(before - game.moni, given.firings);
    }
}

TEST_F(SceneEngine, ATriggerThatStaysWaitsForTheFrameAfterItsSceneEnds) {
    create_with<CutsceneTrigger>(START.x, START.y, [](CutsceneTrigger& trigger) {
        trigger.script_to_execute = pay_a_coin;
        trigger.activate_regardless = true;
        trigger.kill_after_cutscene = false;
    });
    ASSERT_TRUE(step_until(scene_running));
    ASSERT_TRUE(step_until([] { return !scene_running(); }, 60)) << "it fired again in the frame the scene ended";
    EXPECT_FALSE(game.interacting);
    step();
    EXPECT_TRUE(scene_running());
}

TEST_F(SceneEngine, AStoryStepOnlyLeavesTheStageItExpects) {
    game.quest[QUEST_MAIN] = 6;
    play([](Scene& scene) { scene.QST_EDIT(QUEST_MAIN, 4, 5); });
    EXPECT_EQ(game.quest[QUEST_MAIN], 6);
    EXPECT_TRUE(logged("Error updating quest: [6] from 4 to 5"));
}

TEST_F(SceneEngine, AScriptedBattleKeepsItsLevelsOnHardAndHoldsTheInputThroughItsFade) {
    game.game_difficulty = DIFFICULTY_HARD;
    // Set beforehand so that the later check for false proves that starting the battle clears it.
    game.world_battle = true;
    sound_state.PIANO = true;
    play([](Scene& scene) {
        scene.START_BATTLE(12, 113, {{16, 8}, {3, 12}});
        scene.EDIT_BATTLE_INFO({.quest_slot = QUEST_MAIN, .music = snd_battle_boss_1, .dark = true});
    });
    ASSERT_TRUE(exists<BattleTransition>());
    // The scene has ended, but until the battle the map is not the player's: no menu, no step.
    const Point stood{first<Player>()->x, first<Player>()->y};
    press_key(KEY_ESCAPE);
    hold_key(KEY_RIGHT, 20);
    EXPECT_EQ(game.pause, PAUSE_NONE);
    EXPECT_EQ(first<Player>()->x, stood.x);
    EXPECT_FALSE(game.world_battle);
    // The scene asked for snd_battle_boss_1; with PIANO on, the piano counterpart is chosen
    // instead.
    EXPECT_EQ(game.BATTLE_BGM, pia_battle_boss_1);
    EXPECT_EQ(GET_CAP_DATA(16), CAPTURE_SEEN);
    // Entry 1 comes from {3, 12}, so level 12 must come through the hard difficulty unchanged.
    EXPECT_EQ(game.eparty[1].level, 12);
    EXPECT_EQ(game.eparty[1].hp, max_hp(game.eparty[1]));
    EXPECT_TRUE(game.eparty[1].dark());
    EXPECT_FALSE(game.eparty[1].moves[0].empty());
    EXPECT_TRUE(game.eparty[2].empty());
}

TEST_F(SceneEngine, APersistentFadeCoversTheNextRoomAndLiftsByItself) {
    play([](Scene& scene) {
        scene.FADE_IN_PERSIST();
        scene.WAIT(2);
        scene.END_SCENE(rm_caves, {400, 1232});
    });
    EXPECT_EQ(current_room(), rm_caves);
    EXPECT_EQ(first<Player>()->x, 400);
    ASSERT_TRUE(exists<CutsceneFade>());
    EXPECT_GT(first<CutsceneFade>()->fade_alph, 0.9);
    // No scene runs by now, so the fade has to lift and disappear on its own within these 90
    // frames.
    step(90);
    EXPECT_FALSE(exists<CutsceneFade>());
}

TEST_F(SceneEngine, TheFastestCameraGlideJumps) {
    start_scene(
        [](Scene& scene) {
            scene.MOVE_CAMERA({500, 600}, 5);
            scene.WAIT(1);
        },
        START);
    // Thirty frames are half of the one-second wait, so the camera is read while the scene is
    // still running.
    step(30);
    EXPECT_EQ(first<Camera>()->x, 500);
    EXPECT_EQ(first<Camera>()->y, 600);
}

}  // namespace
}  // namespace vorlani
