/*
 * Turns a press on an invisible point or on the fairy into an open screen. A point acts only in a
 * frame in which used() holds, and some also need a creature to be there or no BattleTransition to
 * exist. What a screen needs to know is put into game before the call that opens it.
 */
#include "overworld/service_points.h"

#include <cmath>

#include "battle/entry.h"
#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/sound.h"
#include "overworld/neighbours.h"
#include "overworld/player.h"
#include "runtime/room.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr Sprite spr_tutorial_fairy{"spr_tutorial_fairy"};
constexpr int HINT_HEIGHT = 19;
constexpr double HINT_MILLISECONDS_PER_RADIAN = 260;

}  // namespace

void OpenFlight::update() {
    if (!used() || game.flight_mon.empty()) return;
    game.worldmap_deets = false;
    open_flight_map();
    // The press that opened the map is used up here, so that it does not also count as a choice on
    // the map.
    clear(INPUT_CONFIRM);
}

void OpenPc::update() {
    if (!used() || game.monsters[0].empty()) return;
    game.start_x = game.px;
    game.start_y = game.py;
    game.curr_rm = current_room();
    sfx(snd_open_pc);
    open_storage();
    clear(INPUT_CONFIRM);
}

void OpenShop::update() {
    if (!used()) return;
    game.shop = my_shop;
    sfx(snd_open_pc);
    open_shop();
    clear(INPUT_CONFIRM);
}

void TradeTerminal::update() {
    if (used() && !exists<BattleTransition>()) open_code_center(*this, CodeCenter::TRADE);
}

void BattleTerminal::update() {
    if (used() && !exists<BattleTransition>()) open_code_center(*this, CodeCenter::BATTLE);
}

Fairy::Fairy() {
    sprite_index = spr_tutorial_fairy;
    image_speed = 1;
}

void Fairy::update() {
    sort_behind_player();
    if (used() && !exists<BattleTransition>()) TUTORIAL_OPEN();
}

void Fairy::draw() {
    Entity::draw();
    if (!TUTORIAL_NEW()) return;
    // Rounding leaves only -1, 0 or 1 pixel. At 408 ms the sine is about 1, so the hint sits at y
    // - 18.
    const int sway = round(std::sin(clock_milliseconds() / HINT_MILLISECONDS_PER_RADIAN));
    draw_sprite(spr_emote_fairy, 0, x, y - HINT_HEIGHT + sway);
}

}  // namespace vorlani
