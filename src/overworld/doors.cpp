#include "overworld/doors.h"

#include "data/areas.h"
#include "data/game_state.h"
#include "foundation/shortcuts.h"
#include "foundation/sound.h"
#include "overworld/neighbours.h"
#include "overworld/player.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

// The fade counts in levels, one a frame.
constexpr double FADE_PER_LEVEL = 0.025;
constexpr int LEVEL_MOVE = 50;
constexpr int LEVEL_INPUT_BACK = 30;
/// Nothing has moved the player by now, so nothing will: the screen must not stay black.
constexpr int LEVEL_ABANDONED = 2 * LEVEL_MOVE;

constexpr int TIMER_ARRIVAL = 0;
constexpr int ARRIVAL_DELAY = 2;

}  // namespace

double Transfer::fade() const { return level * FADE_PER_LEVEL; }

bool Transfer::ready() const { return !clearing && level >= LEVEL_MOVE; }

void Transfer::on_create() {
    if (const Player* player = first<Player>()) depth = player->depth - 1;
    alarm[TIMER_ARRIVAL] = ARRIVAL_DELAY;
}

void Transfer::travel_to(const Destination& place) {
    destination = place;
    persistent = true;
    start_clearing();
    room_goto(place.room_to_go_to);
}

bool Transfer::brings_player_to(Room room) const {
    return alarm_running(TIMER_ARRIVAL) && destination.room_to_go_to == room;
}

// It only outlives the one room change that it was made for.
void Transfer::on_room_start() { persistent = false; }

void Transfer::on_clean_up() {
    if (level >= LEVEL_INPUT_BACK || !clearing) game.interacting = false;
}

// It looks every other frame until the room has changed, and then places the player once.
void Transfer::on_alarm(int) {
    Player* player = first<Player>();
    if (!destination.room_to_go_to || current_room() != destination.room_to_go_to) {
        alarm[TIMER_ARRIVAL] = ARRIVAL_DELAY;
        return;
    }
    if (!player) return;
    if (destination.x_cord != NONE) {
        return player->arrive_at(destination.x_cord, destination.y_cord, destination.player_direction);
    }
    for (const DoorBase* door : all<DoorBase>()) {
        if (door->num != destination.num) continue;
        player->arrive_at(door->x + destination.x_offset, door->y + destination.y_offset, destination.player_direction);
    }
}

void Transfer::draw_gui() {
    level += clearing ? -1 : 1;
    if (level >= LEVEL_ABANDONED) start_clearing();
    // Once only: a talk or a scene that starts under the last of the fade keeps the input.
    if (clearing && level == LEVEL_INPUT_BACK - 1) game.interacting = false;
    if (level < 0) {
        autosave_quietly();
        return destroy(*this);
    }
    fill_screen(fade(), BLACK);
}

DoorBase::DoorBase() {
    room_to_go_to = rm_worldmap;
    num = NONE;
}

CoordinatesDoor::CoordinatesDoor() {
    x_cord = y_cord = 0;
    face_down = true;
}

void DoorBase::on_create() {
    if (num == NONE) num = round(image_index);
    if (face_up) player_direction = DIR_UP;
    if (face_down) player_direction = DIR_DOWN;
    if (face_right) player_direction = DIR_RIGHT;
    if (face_left) player_direction = DIR_LEFT;
}

// Once the player has moved on it, a door stays armed for the rest of the visit, until it takes the player away.
void DoorBase::collide() {
    if (!touches_player()) return;
    if (game.hovercraft && !by_coordinates()) return;
    if (first<Player>()->moving) {
        trigger = true;
        return;
    }
    if (!trigger) return;

    Transfer* transfer = first<Transfer>();
    if (!transfer || by_coordinates()) seize_input();
    if (!transfer) {
        create<Transfer>();
        sfx(snd_door);
    } else if (transfer->ready() && room_to_go_to == current_room()) {
        transfer->start_clearing();
        move_within_room();
    } else if (transfer->ready()) {
        transfer->travel_to(*this);
    }
}

void DoorBase::move_within_room() {
    if (!by_coordinates()) trigger = false;
    Player& player = *first<Player>();
    if (by_coordinates()) {
        player.arrive_at(snap_to_tile(x_cord), snap_to_tile(y_cord), player_direction);
    } else if (const DoorBase* partner = find_partner()) {
        player.arrive_at(partner->x + x_offset, partner->y + y_offset, player_direction);
    }
    set_area(player);
}

const DoorBase* DoorBase::find_partner() const {
    for (const DoorBase* door : all<DoorBase>()) {
        if (door != this && door->num == num && !door->by_coordinates()) return door;
    }
    return nullptr;
}

}  // namespace vorlani
