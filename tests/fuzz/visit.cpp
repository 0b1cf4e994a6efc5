/*
 * Plays the real game without a window, so that bytes planted as save files are not just parsed
 * but used. Construction plants a small save in slot 0 and launches an empty room; put_files() may
 * then overwrite files, and enter() launches the game's own hooks and continues the slot. Walking,
 * menus, battles and the save round trip come after enter() and act on the one global game state.
 * The menus, the wild battle and the round trip return quietly when the player is not free to act.
 */
#include "fuzz/visit.h"

#include <algorithm>
#include <stdexcept>

#include "battle/battle.h"
#include "battle/entry.h"
#include "data/game_state.h"
#include "data/new_monsters.h"
#include "drive/saves.h"
#include "foundation/neighbours.h"
#include "frontend/saving.h"
#include "frontend/share_text.h"
#include "frontend/slot_files.h"
#include "game.h"
#include "menus/bag.h"
#include "menus/id_card.h"
#include "menus/info_screen.h"
#include "menus/menus.h"
#include "menus/options.h"
#include "menus/party_screen.h"
#include "menus/pause_menu.h"
#include "menus/species_index.h"
#include "overworld/pickup_registry.h"
#include "overworld/player.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "support/save_texts.h"

namespace vorlani::fuzz {
namespace {

constexpr std::string_view SMALL_SAVE =
    "[Player]\nRM=rm_houses\nX=384\nY=944\nContact=3\nBadges=2\nAutosave=1\n[Quest]\n_0=19\n"
    "[Mon0]\nMon_stat0=13\nMon_stat1=22\nMon_stat3=50\n"
    "[Mon1]\nMon_stat0=4\nMon_stat1=20\nMon_stat3=40\n";
constexpr int BATTLE_PRESSES = 120;

// Counts over the whole table of rows, so a creature that is lost outside the party shows up too.
auto creature_count() { return MONSTER_ROWS - std::ranges::count_if(game.monsters, &monster_record::empty); }

bool at_leisure() { return exists<Player>() && !game.interacting && !scene_running() && !exists<Battle>(); }

}  // namespace

void require(bool holds, std::string_view promise) {
    if (!holds) throw std::logic_error("broken: " + std::string(promise));
}

Visit::Visit() {
    platform.headless_window.current_size = {SCREEN_WIDTH, SCREEN_HEIGHT};
    static const std::string small_save = whole_save(SMALL_SAVE);
    platform.memory_files.saved[game_file(0)] = small_save;
    // So far into the story a game has its pick-ups.
    platform.memory_files.saved[world_save_file(0)] = "[rm_houses]\n0 Availability=\"1\"\n0 X=\"1184\"\n0 Y=\"1408\"\n";
    // The game state is global and outlives a Visit, so what an earlier input left there has to go
    // before the launch.
    game = {};
    launch({.launch = [] { room_goto(rm_houses); }, .build_room = [](Room) {}});
}

void Visit::put_files(std::initializer_list<std::string_view> names, std::string_view input) {
    const std::vector<std::string> pieces = OBC_STRING_SPLIT(input, "\f");
    // The shorter list decides: with two names and one piece the second file keeps what it had,
    // and pieces beyond the last name are dropped.
    for (std::size_t i = 0; i < std::min(names.size(), pieces.size()); ++i) {
        platform.memory_files.saved[std::string(names.begin()[i])] = pieces[i];
    }
}

bool Visit::enter() {
    launch(game_hooks());
    drive::continue_slot(*this, 0);
    step(2);
    return exists<Player>();
}

void Visit::walk() {
    for (int key : {KEY_DOWN, KEY_LEFT}) hold_key(key, 40);
    paint();
}

void Visit::browse_menus() {
    if (!at_leisure() || game.monsters[0].empty()) return;
    // The plus turns the lambda into a plain function pointer, as the braced list needs one type
    // for all its entries.
    for (void (*open)() : {open_pause_menu, open_party_screen, +[] { open_info_screen(0); }, open_bag, open_id_card,
                           open_species_index, open_storage, open_options}) {
        open();
        paint();
        if (game.pause == PAUSE_MONSTER_INFO) {
            for (int page = 0; page < 3; ++page) press_key(KEY_RIGHT);
        }
        unpause();
    }
}

void Visit::fight_wild_creature() {
    if (!at_leisure() || !game.monsters[0].alive()) return;
    ADD_WILD_ENEMY_MONSTER(1, 20);
    game.interacting = true;
    create<BattleTransition>(game.px, game.py);
    fight();
}

void Visit::fight() {
    if (!step_until([] { return exists<Battle>(); })) return;
    for (int presses = 0; presses < BATTLE_PRESSES && exists<Battle>(); ++presses) {
        // Even presses go right and odd ones down, so the cursor wanders instead of staying on one
        // move.
        if (first<Battle>()->menu == BATTLE_MOVE_SELECT) press_key(presses % 2 ? KEY_DOWN : KEY_RIGHT);
        press_key(KEY_ENTER);
        step(2);
        if (presses % 25 == 0) paint();
    }
}

void Visit::save_and_return() {
    if (!at_leisure() || !save()) return;
    // Has to be counted before enter(), which replaces the state in memory with what the slot
    // holds.
    const auto creatures = creature_count();
    require(enter(), "a game that was saved can be continued");
    require(creature_count() == creatures, "a save keeps every creature");
}

}  // namespace vorlani::fuzz
