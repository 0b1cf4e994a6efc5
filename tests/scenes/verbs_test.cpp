/*
 * Plays short scene scripts in the fixture's room and checks what they leave behind in the
 * entities, the game state and the sound gains. The tests hand a script to play() and then look at
 * the result, some of them after a few more frames with step(). The emphasis test uses
 * start_scene() instead and counts the frames itself, since it measures gains while they change.
 * What a script sees on its way is carried out through static variables.
 */
#include <variant>

#include "data/monster.h"
#include "foundation/rooms.h"
#include "foundation/sound.h"
#include "overworld/people.h"
#include "runtime/audio.h"
#include "scene_fixture.h"

// The verbs that the story has no use for yet, kept ready for the scenes to come.

namespace vorlani {
namespace {

using SceneVerbs = SceneFixture;

// NEAR_POINT lies 4 pixels from NEARER and 44 from FARTHER, so it is plain which of the two actors
// a verb has to pick.
constexpr Point NEAR_POINT{96, 100}, NEARER{100, 100}, FARTHER{140, 100};

TEST_F(SceneVerbs, PuppetVerbsActOnTheNearestOfTheRoomOnly) {
    struct Case {
        const char* verb;
        SceneScript script;
        bool (*done_to)(const Actor*);
    };
    // Each case pairs a script with a predicate that holds once the verb has acted. The predicates
    // take a pointer because a deleted actor shows up as null.
    const Case cases[] = {
        {"SET_SPRITE", [](Scene& scene) { scene.SET_SPRITE(puppet<Actor>(NEAR_POINT), spr_emote_bubble, 2, 0.5); },
         [](const Actor* actor) {
             return actor && actor->sprite_index == spr_emote_bubble && actor->image_index == 2 &&
                    actor->image_speed == 0.5;
         }},
        {"ANI_QUIT_ON_STOP", [](Scene& scene) { scene.ANI_QUIT_ON_STOP(NEAR_POINT); },
         [](const Actor* actor) { return actor && actor->quit_animating_on_stop; }},
        {"DEL_OBJECT", [](Scene& scene) { scene.DEL_OBJECT(NEAR_POINT); },
         [](const Actor* actor) { return actor == nullptr; }},
        // The global controller stands there, but it is no thing of the room.
        {"DEL_OBJECT at the controller",
         [](Scene& scene) {
             // From the corner the actor at NEARER is about 141 pixels away and the one at FARTHER
             // about 172, so the nearer one must still be the one to go.
             scene.DEL_OBJECT(Point{0, 0});
         },
         [](const Actor* actor) { return actor == nullptr; }},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.verb);
        restart();
        // Handles rather than references, because two of the cases delete this actor and the
        // predicate must then be given null.
        const Handle<Actor> nearer = &create<Actor>(NEARER.x, NEARER.y);
        const Handle<Actor> farther = &create<Actor>(FARTHER.x, FARTHER.y);
        play(given.script);
        EXPECT_TRUE(given.done_to(nearer.get()));
        ASSERT_TRUE(farther);
        // The same predicate must fail here, which also shows that it does not simply hold for an
        // untouched actor.
        EXPECT_FALSE(given.done_to(farther.get()));
        EXPECT_TRUE(exists<Globals>() && exists<Player>());
    }
}

TEST_F(SceneVerbs, WhatIsPutAsideKeepsItsOrderAndAFigureThatIsNotThereIsLeftOut) {
    const Handle<Actor> actor = &create<Actor>(NEARER.x, NEARER.y);
    // Static, so that the lambdas can use it without a capture, even the inner one that the
    // cutscene runs.
    static std::vector<std::variant<double, Handle<Entity>>> kept;
    play([](Scene& scene) {
        scene.STORE_VAL(7);
        scene.STORE_OBJ(puppet<Actor>(NEAR_POINT));
        // This test makes no Trainer, so nothing may be stored here, not even an empty place:
        // three entries remain of the four calls, and -2.5 comes third.
        scene.STORE_OBJ(puppet<Trainer>(NEAR_POINT));
        scene.STORE_VAL(-2.5);
        scene.CUTSCENE_ADD_ACTION([](Cutscene& executor) { kept = executor.val; });
    });
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(std::get<double>(kept[0]), 7);
    EXPECT_TRUE(std::get<Handle<Entity>>(kept[1]) == actor.get());
    EXPECT_EQ(std::get<double>(kept[2]), -2.5);

    kept.clear();
    play([](Scene& scene) { scene.CUTSCENE_ADD_ACTION([](Cutscene& executor) { kept = executor.val; }); });
    EXPECT_TRUE(kept.empty()) << "every scene starts with nothing put aside";
}

TEST_F(SceneVerbs, WithoutARoomAStartOpensTheScenesOwnRoomAndAnEndGoesBack) {
    static Room during;
    play([](Scene& scene) {
        scene.START_SCENE();
        scene.WAIT(0.1);
        // The room has to be noted in mid-scene, since END_SCENE has already gone back by the time
        // the test can look.
        scene.run([] { during = current_room(); });
        scene.END_SCENE();
    });
    step(2);
    EXPECT_EQ(during, rm_cutscene);
    EXPECT_EQ(current_room(), rm_houses);
    EXPECT_EQ((Point{first<Player>()->x, first<Player>()->y}), START);
}

TEST_F(SceneVerbs, ATeleportIntoAnotherAreaStaysInTheRoomAndNotesTheRoomToComeBackTo) {
    play([](Scene& scene) { scene.PL1_TELEPORT({1003, 1210}, rm_worldmap, 42); });
    step(2);
    EXPECT_EQ(current_room(), rm_houses);
    EXPECT_EQ(game.curr_rm, rm_worldmap);
    EXPECT_EQ(game.area, 42);
    // Both coordinates land on the nearest multiples of 16: 1003 becomes 1008 and 1210 becomes
    // 1216. The start point in the game state must agree with the player.
    EXPECT_EQ((Point{first<Player>()->x, first<Player>()->y}), (Point{1008, 1216}));
    EXPECT_EQ((Point{game.start_x, game.start_y}), (Point{1008, 1216}));
}

TEST_F(SceneVerbs, AnEmphasisOnANamedSoundLeavesTheAreaMusicAlone) {
    sound_state.MUSIC = 0.5;
    const Sound area = sound_state.BGM;
    for (Sound sound : {area, snd_battle}) {
        sound_play(sound, true);
        sound_set_gain(sound, sound_state.MUSIC);
    }
    start_scene([](Scene& scene) { scene.SFX_EMPHASIZE(2, snd_battle); }, START);
    // Soon after the start the named sound is down to silence, while the area music keeps nearly
    // all of its 0.5.
    step(3);
    EXPECT_NEAR(sound_gain(snd_battle), 0, 0.02);
    EXPECT_GT(sound_gain(area), 0.4);
    // Two strengths are 3.6 seconds.
    step(108);
    // Half of the 0.5 that MUSIC was set to: the gain is midway in its climb, and the next 110
    // frames must complete it.
    EXPECT_NEAR(sound_gain(snd_battle), 0.25, 0.02);
    step(110);
    EXPECT_NEAR(sound_gain(snd_battle), 0.5, 0.001);
}

TEST_F(SceneVerbs, AScriptedTeamGivenItsMovesKnowsThoseAndNoOthers) {
    constexpr int SWIPE = 0, EMBER = 2;
    // The moves are given as 2 and then 0, so a team that sorted them would fail. Two pairs make
    // two rows, and row 2 must stay empty.
    play([](Scene& scene) { scene.START_BATTLE(12, NONE, {{16, 8}, {3, 30}}, {EMBER, SWIPE}); });
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        const auto& moves = game.eparty[row].moves;
        EXPECT_EQ(moves[0], full_slot(EMBER));
        EXPECT_EQ(moves[1], full_slot(SWIPE));
        EXPECT_TRUE(moves[2].empty() && moves[3].empty());
    }
    EXPECT_TRUE(game.eparty[2].empty());
}

}  // namespace
}  // namespace vorlani
