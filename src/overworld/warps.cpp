/*
 * Moves the player without a doorway, and fades a gate out of the way. A pad lights each tile the
 * player stands on and sends once all have glowed together and the player stands still; a sending
 * portal looks for a receiver with the same reciever value. Both seize the input before they move
 * the player. The draw() methods also change state: pad light fades there, and the gate decides
 * there whether it blocks, so these speeds count in draws.
 */
#include <algorithm>

#include "data/achievements.h"
#include "data/areas.h"
#include "data/game_state.h"
#include "foundation/edition.h"
#include "overworld/creatures.h"
#include "overworld/doors.h"
#include "overworld/player.h"
#include "overworld/terrain.h"
#include "runtime/draw.h"

// The ways through that are no doorways: pads, portals and gates.

namespace vorlani {
namespace {

constexpr Sprite spr_teleport_pad{"spr_teleport_pad"};
constexpr Sprite spr_fairy_portal{"spr_fairy_portal"};
constexpr Sprite spr_city_doors{"spr_city_doors"};

enum { PAD_DARK, PAD_LIT };
/// Steering by touch is slower, so there the plates glow for longer.
double pad_fading() { return edition.MOBILE ? 0.004 : 0.007; }

/// The sender's frames come first, then as many for the receiver.
constexpr int PORTAL_FRAMES = 3;
constexpr int TIMER_PORTAL = 0;
constexpr int PORTAL_TIME = 20;

constexpr Box GATE_BOX{0, 0, 31, 31};
/// The gate opens for a player in the first box; one who starts the room in the second finds it open.
constexpr Box GATE_APPROACH{-16, -16, 48, 64};
constexpr Box GATE_ARRIVAL{-32, -16, 80, 96};
constexpr int GATE_ARRIVAL_DELAY = 5;
constexpr double GATE_OPENING = 0.03, GATE_CLOSING = 0.015;

bool player_in(const Box& area) { return first_in_box<Player>(area); }

}  // namespace

TeleportPrep::TeleportPrep() {
    sprite_index = spr_teleport_pad;
    depth = DEPTH_GROUND;
}

void TeleportPrep::on_create() {
    --depth;
    columns = std::max(1, round(image_xscale));
    glow.assign(columns * std::max(1, round(image_yscale)), 0);
}

// With 3 columns, cell 4 is column 1, row 1: one tile right of the pad's corner and one below it.
Point TeleportPrep::cell_position(int cell) const { return {x + cell % columns * TILE, y + cell / columns * TILE}; }

// Lit in full, the pad stays ready when the player steps off, until it sends the player.
void TeleportPrep::collide() {
    if (!touches_player()) return;
    if (pedestal_holds_creature()) return;

    for (int cell = 0; cell < std::ssize(glow); ++cell) {
        const Point at = cell_position(cell);
        if (player_in(TILE_BOX.moved(at.x, at.y))) glow[cell] = 1;
    }
    if (first<Player>()->moving) {
        // Once set, it outlasts the fading of the lights. At 0.007 a draw a tile glows for about
        // 143 draws, at 0.004 for about 250, and the last tile must be reached before the first
        // goes dark.
        trigger = trigger || std::ranges::all_of(glow, [](double strength) { return strength > 0; });
    } else if (trigger) {
        warp();
    }
}

void TeleportPrep::warp() {
    seize_input();
    Transfer* transfer = first<Transfer>();
    if (!transfer) transfer = &create<Transfer>();
    // Until the transfer is ready nothing moves; trigger stays set, so the next collide() tries
    // again.
    if (!transfer->ready()) return;

    transfer->start_clearing();
    trigger = false;
    std::ranges::fill(glow, 0);
    Player& player = *first<Player>();
    player.arrive_at(snap_to_tile(x_cord), snap_to_tile(y_cord), DIR_DOWN);
    set_area(player);
}

void TeleportPrep::draw() {
    for (int cell = 0; cell < std::ssize(glow); ++cell) {
        const Point at = cell_position(cell);
        draw_sprite(sprite_index, PAD_DARK, at.x, at.y);
        if (glow[cell] <= 0) continue;
        draw_sprite(sprite_index, PAD_LIT, at.x, at.y, {.alpha = glow[cell]});
        glow[cell] -= pad_fading();
    }
}

FairyPortal::FairyPortal() {
    sprite_index = spr_fairy_portal;
    image_speed = 1;
    depth = DEPTH_GROUND;
}

void FairyPortal::on_create() {
    if (!inv_hasitem(ITEM_HAGSTONE)) return destroy(*this);
    // A receiver is solid, while a sender has to be walked onto.
    if (!send) create<Collision>(x, y);
}

void FairyPortal::draw() {
    const int frame = static_cast<int>(image_index) % PORTAL_FRAMES;
    draw_sprite(sprite_index, send ? frame : PORTAL_FRAMES + frame, x, y);
}

void FairyPortal::collide() {
    if (!send || alarm_running(TIMER_PORTAL)) return;
    if (!touches_player()) {
        stranded = false;
        return;
    }
    Player& player = *first<Player>();
    if (player.moving || stranded) return;

    alarm[TIMER_PORTAL] = PORTAL_TIME;
    seize_input();
    UNLOCK_ACHIEMENT("fairy_portal");
    for (const FairyPortal* exit : all<FairyPortal>()) {
        if (exit->send || exit->reciever != reciever) continue;
        player.arrive_at(exit->x + exit->x_offset, exit->y + exit->y_offset, exit->player_direction);
    }
    // If the player still touches this portal, because no receiver matched or the exit lies here,
    // it waits until the player has stepped off instead of sending again.
    stranded = touches_player();
}

void FairyPortal::on_alarm(int) { game.interacting = false; }

CityDoors::CityDoors() {
    sprite_index = spr_city_doors;
    mask = GATE_BOX;
    depth = DEPTH_PLAYER;
}

void CityDoors::on_create() { alarm[0] = GATE_ARRIVAL_DELAY; }

void CityDoors::on_alarm(int) {
    if (player_in(GATE_ARRIVAL.moved(x, y))) image_alpha = 0;
}

void CityDoors::draw() {
    // Read before the change, so the gate blocks until it has faded out completely. That takes 34
    // draws from full at 0.03; closing again takes 67 at 0.015.
    blocks_way = image_alpha > 0;
    const double change = player_in(GATE_APPROACH.moved(x, y)) ? -GATE_OPENING : GATE_CLOSING;
    image_alpha = std::clamp(image_alpha + change, 0.0, 1.0);
    Entity::draw();
}

}  // namespace vorlani
