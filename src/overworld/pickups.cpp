/*
 * Lets the player take an item or money once and shows up to three pages about it. take() records
 * the taking first, gives the goods only if that was written, and opens page 1. From then on
 * draw_gui() types the page and reads the confirm, until turn_page() finds no further text and
 * calls show_taken(), which a berry bush overrides to stay behind.
 */
#include "overworld/pickups.h"

#include <algorithm>
#include <charconv>

#include "data/colors.h"
#include "data/emphasis.h"
#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/shortcuts.h"
#include "foundation/sound.h"
#include "foundation/textbox.h"
#include "overworld/pickup_registry.h"
#include "runtime/entities.h"
#include "runtime/system.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr Sprite spr_berry_bush{"spr_berry_bush"};
enum { BUSH_FULL, BUSH_BARE };

/// From the middle of the screen.
constexpr Point PAGE_PLACE{-102, 31};
constexpr double TRANSLATED_DROP = 3;
constexpr double FOURTH_LINE_RAISE = 7;

std::string resolve_message(const std::string& message) {
    unsigned line = 0;
    const char* end = message.data() + message.size();
    const auto parsed = std::from_chars(message.data(), end, line);
    return parsed.ec == std::errc() && parsed.ptr == end ? world_text(static_cast<int>(line)) : message;
}

}  // namespace

Pickups::Pickups() {
    sprite_index = spr_pickups_index;
    image_speed = 1;
}

// The placed frame selects the picture's column, and image_index is freed to count the animation
// from 0.
void Pickups::on_create() { item_sprite = round(std::exchange(image_index, 0)); }

void Pickups::show_taken() { destroy(*this); }

void Pickups::update() {
    sort_against_rider();
    // msg is above 0 while the message shows, which keeps a confirm from taking the thing twice.
    if (talkable && msg == 0 && used()) take();
}

void Pickups::take() {
    const Marked marked = mark_pickup_taken({x, y});
    if (marked == Marked::NOT_WRITTEN) {
        show_message(ui_text(UI_SAVE_FAILED));
        clear(INPUT_CONFIRM);
    }
    if (marked != Marked::TAKEN) return;
    if (item_to_give != NONE) inv_giveitem(item_to_give, item_quantity);
    // Whatever would go over MONEY_CAP is lost.
    if (money_to_give != NONE) game.moni = std::min(game.moni + money_to_give, MONEY_CAP);
    sfx(snd_item_found);
    SFX_EMPHASIZE();
    turn_page();
    // Otherwise draw_gui() could read the same press and complete the first page at once.
    clear(INPUT_CONFIRM);
}

std::string Pickups::page_text(int page) const {
    const std::array messages{&msg1, &msg2, &msg3};
    // Pages count from 1; page 4 is empty, which ends the message after msg3.
    return page <= std::ssize(messages) ? resolve_message(*messages[page - 1]) : "";
}

void Pickups::turn_page() {
    const bool more = !page_text(msg + 1).empty();
    game.interacting = more;
    // An empty msg2 ends the message even if msg3 has text.
    msg = more ? msg + 1 : 0;
    text_progress = 0;
    more ? sfx(snd_confirm_dialogue) : show_taken();
}

void Pickups::draw() { draw_sprite_part(sprite_index, image_index, {1.0 * item_sprite * TILE, 0, TILE, TILE}, x, y); }

double Pickups::box_drop() const { return english() ? 0 : TRANSLATED_DROP * gui_scale(); }

void Pickups::draw_gui() {
    if (msg == 0) return;
    const double scale = gui_scale();
    const std::string words = page_text(msg);
    const int length = text_length(words);
    text_progress = std::min<double>(text_progress + TYPING_SPEED, length);

    format(col[RAMP_RED][3], 1, FONT_MAIN, ALIGN_LEFT, ALIGN_TOP);
    paint(gui_width() / 2, gui_height() + box_drop(), textbox_sprite(), TEXTBOX_PLAIN, scale);
    const double top = gui_height() / 2 + PAGE_PLACE.y * scale + (msg == 1 ? first_page_drop() : 0);
    text_typing(gui_width() / 2 + PAGE_PLACE.x * scale, top, words, text_progress, scale, DIALOGUE_WIDTH);

    if (!press(INPUT_CONFIRM)) return;
    // The first confirm completes the typing, and only the next one turns the page.
    if (text_progress < length) {
        text_progress = length;
    } else {
        turn_page();
    }
    clear(INPUT_CONFIRM);
}

BerryBush::BerryBush() {
    sprite_index = spr_berry_bush;
    image_speed = 0;
    item_to_give = ITEM_LIGHT_BERRY;
    msg1 = "0";
}

// Pickups::on_create() is not called, so the placed frame is overwritten and not used as a column.
void BerryBush::on_create() { image_index = BUSH_FULL; }

void BerryBush::show_taken() {
    image_index = BUSH_BARE;
    talkable = false;
}

double BerryBush::box_drop() const { return english() ? TRANSLATED_DROP : Pickups::box_drop(); }

double BerryBush::first_page_drop() const {
    // With a translated box at scale 2, the drop of 6 less the raise of 14 puts the text 8 higher.
    return box_drop() - (text_state.running_lang && !text_state.hd_font ? FOURTH_LINE_RAISE * gui_scale() : 0);
}

}  // namespace vorlani
