#include "menus/nickname.h"

#include "data/game_state.h"
#include "foundation/input.h"
#include "frontend/keyboard.h"
#include "frontend/share_codes.h"
#include "menus/creature_art.h"
#include "menus/info_screen.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr int SHORTEST_NICKNAME = 2;
/// The keyboard stands this far left of its place in a new game, to make room for the creature.
constexpr double KEYBOARD_SHIFT = 4;
constexpr Point PICTURE{220, 70};

struct NicknameEntry {
    int row = 0;
    Keyboard keyboard;
    std::string nickname;
} entry;

void step() {
    entry.keyboard.move_cursor();
    if (press(INPUT_RUN) || press(INPUT_TAB)) entry.keyboard.next_page();
    const bool done = entry.keyboard.edit(entry.nickname, NICKNAME_LIMIT);
    if (!done || text_length(entry.nickname) < SHORTEST_NICKNAME) return;
    game.monsters[entry.row].nickname = entry.nickname;
    return_to_info_screen(true);
}

/// Backspace is a back key too, and here it deletes.
AfterBack back() {
    if (!press(INPUT_BACK)) return_to_info_screen(false);
    return AfterBack::GO_ON;
}

void draw() {
    const monster_record& mon = game.monsters[entry.row];
    draw_scrolling_backdrop(spr_looping_monsters);
    entry.keyboard.draw(entry.nickname, {screen_origin().x - KEYBOARD_SHIFT, screen_origin().y});
    put_panel({PICTURE.x - 32, PICTURE.y - 32, 65, 65});
    put_creature(PICTURE, shown_species(mon), mon.variant, {.xscale = -1});
}

}  // namespace

const Screen nickname_screen{.id = PAUSE_NICKNAME, .input = InputPass::DRAW, .back = back, .step = step, .draw = draw};

void open_nickname_keyboard(int party_row) {
    entry = {};
    entry.row = party_row;
    game.pause = PAUSE_NICKNAME;
}

}  // namespace vorlani
