/*
 * Records a script as a queue of entries and hands it to a Cutscene. start_scene builds the Scene,
 * lets the script fill it, closes it with finish and gives the queue to a new executor. An entry
 * carries the branch condition in force while it is written. The first entry notes the place to
 * come back to; an END_SCENE entry settles who has the input, destroys the executor and changes
 * room where asked.
 */
#include "scenes/scene.h"

#include <utility>

#include "battle/entry.h"
#include "data/game_state.h"
#include "foundation/rooms.h"
#include "foundation/sound.h"
#include "overworld/camera.h"
#include "overworld/player.h"
#include "runtime/room.h"
#include "scenes/trigger.h"

namespace vorlani {
namespace {

Point player_position() {
    const Player* player = first<Player>();
    return player ? Point{player->x, player->y} : Point{game.px, game.py};
}

/// A scripted battle comes back to this place.
void note_start() {
    game.interacting = true;
    game.start_x = game.px;
    game.start_y = game.py;
    game.curr_rm = current_room();
}

void hand_back_control(Cutscene& executor) {
    // Under the fade into a battle the player could otherwise save, go home or meet a wild creature.
    game.interacting = exists<BattleTransition>();
    if (Player* player = first<Player>()) player->hide_follower = false;
    destroy(executor);
    if (Camera* camera = first<Camera>()) camera->cam_speed = camera->override_x = camera->override_y = NONE;
}

}  // namespace

Scene::Scene(Point starter)
    : player(player_position()), pd(game.pd), trigger(starter), room(current_room()), BGM(sound_state.BGM) {
    run(note_start);
}

std::vector<scene_action> Scene::finish() {
    // Added outside any branch, so it is due whatever was answered.
    END_SCENE(WHERE_IT_IS);
    return std::move(queue);
}

void Scene::CUTSCENE_ADD_ACTION(action_data action) { queue.push_back({std::move(action), condition}); }

void Scene::run(std::function<void()> action) {
    CUTSCENE_ADD_ACTION([action = std::move(action)](Cutscene&) { action(); });
}

void Scene::branch(scene_action::Condition when, const std::function<void()>& entries) {
    // The callback runs at once, whatever the answer will be; only the playing is conditional. An
    // inner branch replaces the outer condition instead of adding to it, and the outer one comes
    // back afterwards.
    const scene_action::Condition outer = std::exchange(condition, when);
    entries();
    condition = outer;
}

void Scene::IF_YES(const std::function<void()>& entries) { branch(scene_action::AFTER_YES, entries); }
void Scene::IF_NO(const std::function<void()>& entries) { branch(scene_action::AFTER_NO, entries); }

void Scene::START_SCENE() {
    // The constructor's entry is at the front, so replacing its function keeps this first wherever
    // the script calls it. note_start comes before room_goto, so the room noted is the one being
    // left.
    queue.front().scr = [](Cutscene&) {
        note_start();
        room_goto(rm_cutscene);
    };
}

void Scene::START_SCENE(Room elsewhere) {
    queue.front().scr = [elsewhere](Cutscene& executor) {
        note_start();
        executor.fade_alph = 1;
        room_goto(elsewhere);
    };
}

void Scene::END_SCENE() {
    CUTSCENE_ADD_ACTION([](Cutscene& executor) {
        hand_back_control(executor);
        // Read when the entry runs, so a home noted during the scene counts.
        room_goto(game.curr_rm);
    });
}

void Scene::END_SCENE(Room next) {
    CUTSCENE_ADD_ACTION([next](Cutscene& executor) {
        hand_back_control(executor);
        if (next) room_goto(next);
    });
}

void Scene::END_SCENE(Room next, Point arrival) {
    CUTSCENE_ADD_ACTION([next, arrival](Cutscene& executor) {
        hand_back_control(executor);
        game.px = game.start_x = arrival.x;
        game.py = game.start_y = arrival.y;
        room_goto(next);
    });
}

void Scene::ADD_CUTSCENE_TRIGGER(Point at, Quest slot, int value, SceneScript script, Size in_tiles) {
    run([=] {
        CutsceneTrigger& added = create<CutsceneTrigger>(at.x, at.y);
        added.script_to_execute = script;
        added.quest_num = slot;
        added.quest_val = value;
        added.image_xscale = in_tiles.width;
        added.image_yscale = in_tiles.height;
    });
}

void start_scene(SceneScript script, Point starter) {
    game.interacting = true;
    Scene scene(starter);
    // The mirror is a frame behind when a step has only just ended on a trigger.
    game.px = scene.player.x;
    game.py = scene.player.y;
    // The script must not be null. It runs after px and py are set, so a script that reads them
    // gets the player's real position.
    script(scene);
    create<Cutscene>(starter.x, starter.y).c_action = scene.finish();
}

}  // namespace vorlani
