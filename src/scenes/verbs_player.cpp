/*
 * Gives scenes their verbs for the player, the camera and the room. A verb does not act when it is
 * called: it adds an entry with its arguments copied in, and the entry looks up the player or
 * camera when it runs. Positions go through place_player, which keeps the stored place and the
 * figure together.
 */
#include "data/game_state.h"
#include "overworld/camera.h"
#include "overworld/player.h"
#include "runtime/room.h"
#include "scenes/scene.h"

namespace vorlani {
namespace {

/// An entry that acts on the one entity of a kind, if the room has it.
template <class Kind, class Action>
action_data on_the(Action action) {
    // Captured by value, because the entry runs after the verb has returned.
    return [=](Cutscene&) {
        if (Kind* found = first<Kind>()) action(*found);
    };
}

/// The next room start, and the return from a battle, use the same place.
void place_player(Point to) {
    game.px = game.start_x = snap_to_tile(to.x);
    game.py = game.start_y = snap_to_tile(to.y);
    if (Player* player = first<Player>()) player->place_at(game.px, game.py);
}

}  // namespace

void Scene::PL1_DIR(Direction dir) {
    CUTSCENE_ADD_ACTION(on_the<Player>([=](Player& figure) { figure.dir = dir; }));
}

// Only x is snapped to the grid. Without a player the entry returns before it sets the wait, so
// nothing is left waiting.
void Scene::PL1_MOVE(Point to, Hold hold) {
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) {
        Player* figure = first<Player>();
        if (!figure) return;
        figure->target_x = snap_to_tile(to.x);
        figure->target_y = to.y;
        if (hold == UNTIL_THERE) executor.wait_for_player = true;
    });
}

void Scene::PL1_TELEPORT(Point to, Room elsewhere) {
    run([=] {
        place_player(to);
        // The place is stored first, ready for the start of the new room.
        if (elsewhere) room_goto(game.curr_rm = elsewhere);
    });
}

void Scene::PL1_TELEPORT(Point to, Room home, int area) {
    run([=] {
        place_player(to);
        game.curr_rm = home;
        game.area = area;
    });
}

// Records the room without going there. Without a player nothing is stored, unlike in
// PL1_TELEPORT.
void Scene::PL1_SET_POSITION(Point to, Room home, CameraMove move) {
    CUTSCENE_ADD_ACTION(on_the<Player>([=](Player& figure) {
        place_player(to);
        game.curr_rm = home;
        Camera* camera = first<Camera>();
        if (camera && move == WITH_CAMERA) camera->jump_to(figure.x, figure.y);
    }));
}

void Scene::PL1_SET_SURFING(bool on) {
    run([=] { game.surfing = on; });
}

void Scene::PL1_SET_PLAYABLE(int outfit) {
    run([=] { game.playable_character_temp = outfit; });
}

void Scene::HIDE_PLAYER(bool hidden) {
    CUTSCENE_ADD_ACTION(on_the<Player>([=](Player& figure) { figure.hide_player = hidden; }));
}

void Scene::HIDE_FOLLOWER(bool hidden) {
    CUTSCENE_ADD_ACTION(on_the<Player>([=](Player& figure) { figure.hide_follower = hidden; }));
}

void Scene::MOVE_CAMERA(Point to, int speed) {
    CUTSCENE_ADD_ACTION(on_the<Camera>([=](Camera& camera) {
        // A higher speed gives a smaller cam_speed: 3 gives 10, and 4 gives 5.
        camera.cam_speed = 25 - 5 * speed;
        camera.override_x = to.x;
        camera.override_y = to.y;
    }));
}

void Scene::MOVE_CAMERA(Point to) {
    CUTSCENE_ADD_ACTION(on_the<Camera>([=](Camera& camera) { camera.jump_to(to.x, to.y); }));
}

void Scene::CLEAR_CAMERA() {
    CUTSCENE_ADD_ACTION(
        on_the<Camera>([](Camera& camera) { camera.cam_speed = camera.override_x = camera.override_y = NONE; }));
}

void Scene::SET_ROOM(Room elsewhere) {
    run([=] { room_goto(elsewhere); });
}

void Scene::TOGGLE_HOVERCRAFT() {
    run([] { game.hovercraft = !game.hovercraft; });
}

// Sets the flag, where TOGGLE_HOVERCRAFT flips its own.
void Scene::TOGGLE_SUBMARINE(bool on) {
    run([=] { game.submarine = on; });
}

}  // namespace vorlani
