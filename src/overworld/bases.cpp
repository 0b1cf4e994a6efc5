/*
 * Gives the things in a room their shared behaviour: contact with the player, drawing order around
 * them, answering Confirm and stepping through dialogue. A talk starts with open_talk(), which
 * takes the input by setting game.interacting, and ends with close_talk(), which frees it and
 * resets page, typing and answer. In between, draw_gui() shows the box.
 */
#include "overworld/bases.h"

#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/neighbours.h"
#include "foundation/sound.h"
#include "overworld/figures.h"
#include "overworld/player.h"
#include "runtime/draw.h"

namespace vorlani {

void seize_input() {
    game.interacting = true;
    game.pause = PAUSE_NONE;
}

Placed::Placed() {
    mask = TILE_BOX;
    image_speed = 0;
}

bool Placed::touches_player() const {
    const Player* player = first<Player>();
    return player && player->box().overlaps(box());
}

void Placed::sort_against_player() {
    // Larger depths lie further back. At equal y the thing is drawn in front.
    if (const Player* player = first<Player>()) depth = player->depth + (y < player->y ? 1 : -1);
}

void Placed::sort_against_rider() {
    if (const Player* player = first<Player>()) depth = player->depth + (game.hovercraft || y < player->y ? 1 : -1);
}

void Placed::sort_behind_player(int steps) {
    if (const Player* player = first<Player>()) depth = player->depth + steps;
}

void Placed::draw_on_each_tile() const {
    for (int row = 0; row < image_yscale; ++row) {
        for (int column = 0; column < image_xscale; ++column) {
            draw_sprite(sprite_index, image_index, x + column * TILE, y + row * TILE);
        }
    }
}

bool InteractionBase::faced() const { return game.interact == this; }

bool InteractionBase::used() const {
    return faced() && !game.interacting && game.pause == PAUSE_NONE && press(INPUT_CONFIRM);
}

bool Talkable::addressed() const {
    // An open talk has set game.interacting itself, which makes used() false, so the press is
    // tested directly. In TALK_BATTLE_STARTED neither case holds and presses are ignored.
    return talking == TALK_OPEN ? game.pause == PAUSE_NONE && press(INPUT_CONFIRM) : talking == TALK_IDLE && used();
}

void Talkable::open_talk() {
    talking = TALK_OPEN;
    game.interacting = true;
    // The index of the last page: three pages give 2, an empty dialogue gives -1.
    msgs = static_cast<int>(dialogue.size()) - 1;
}

void Talkable::close_talk() {
    talking = TALK_IDLE;
    game.interacting = false;
    msg = 0;
    text_progress = 0;
    yesno = YESNO_NONE;
    question.reset();
}

bool Talkable::finish_typing() {
    // True comes back just when a page was completed here, so a caller can spend the press on that
    // instead of turning the page.
    if (!scrolling || typed_out()) return false;
    text_progress = page_length();
    return true;
}

void Talkable::turn_page() {
    ++msg;
    text_progress = 0;
}

void Talkable::toggle_answer() {
    if (yesno == YESNO_NONE) return;
    if (press(INPUT_UP) || press(INPUT_DOWN)) yesno = yesno == YESNO_YES ? YESNO_NO : YESNO_YES;
}

void Talkable::draw_gui() {
    if (talking != TALK_OPEN) return;
    const RegionPalette palette;
    draw_dialogue(*this);
}

bool conversation_asks_yes_no() {
    const auto* talker = dynamic_cast<const Talkable*>(game.interact.get());
    return talker && talker->yesno != YESNO_NONE;
}

}  // namespace vorlani
