/*
 * Draws the player's ID card and flips it between two sides. step() toggles one flag, which picks
 * both the card's frame and the routine that fills it: the front shows the party and the current
 * clothes, the back the money, catches, play time and badges. Opening the card leaves the flag
 * alone; the screen's reset clears it.
 */
#include "menus/id_card.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/colors.h"
#include "data/game_state.h"
#include "data/outfits.h"
#include "data/party.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "frontend/controls.h"
#include "menus/creature_art.h"
#include "menus/menus.h"

namespace vorlani {
namespace {

constexpr int UI_TITLE = 189, UI_RANGER = 330, UI_NAME = 195, UI_MONEY = 196, UI_CAUGHT = 197, UI_PLAY_TIME = 198;
constexpr int UI_OUT_OF = 768;
constexpr int BADGE_SLOTS = 9;
enum BadgeFrame { BADGE_WON, BADGE_MISSING };

constexpr Point PHOTO_CENTER{55, 62};
constexpr int TEXT_LEFT = 96, FIRST_LINE = 36;
/// A little less than the whole portrait, so that each fits inside its frame on the card.
constexpr int PORTRAIT_HEIGHT = 21;

bool showing_back = false;

int picture_as_dressed() {
    const int outfit = game.playable_character_temp;
    return outfit == NONE ? game.playable_character : outfit_picture(outfit).value_or(outfit);
}

void put_photo(int picture) {
    alpha(1);
    // The view's corner is added because this paints at a place in the room, while the photo's
    // spot is fixed on the screen.
    paint_from_index(view().x + PHOTO_CENTER.x, view().y + PHOTO_CENTER.y, spr_trainers_battle, picture);
}

void put_line(int line, std::string_view words) {
    put_text(TEXT_LEFT, FIRST_LINE + 16 * line, words, {.ink = col[RAMP_BLUE][3], .width = 130});
}

void draw_front() {
    put_photo(picture_as_dressed());
    put_line(0, ui_text(UI_RANGER) + " " + game.player_name);
    for (int row = 0; row < PARTY_SIZE; ++row) {
        const monster_record& mon = party()[row];
        // Places follow the party row, so an empty row leaves a gap. Row 4 has its portrait at
        // 159, 80 and its small picture at 167, 109.
        if (mon.empty()) continue;
        put_portrait_strip({115.0 + row % 3 * 44, 56.0 + row / 3 * 24}, mon.species, PORTRAIT_HEIGHT);
        put_mini({63.0 + row * 26, 109}, mon.species, mon.variant);
    }
}

void draw_back() {
    put_photo(game.playable_character);
    // Play time is rounded to whole minutes before it is split: a count of 7500 gives 125, shown
    // as 2h 5m.
    const int minutes = round(game.gametime / 60.0);
    const auto caught = std::ranges::count(game.capture_data, CAPTURE_CAUGHT);
    put_line(0, ui_text(UI_NAME) + " " + game.player_name);
    put_line(1, fmt::format("{}{}", ui_text(UI_MONEY), game.moni));
    put_line(2, fmt::format("{} {} {} {}", ui_text(UI_CAUGHT), caught, ui_text(UI_OUT_OF), monster_count));
    put_line(3, fmt::format("{} {}h {}m", ui_text(UI_PLAY_TIME), minutes / 60, minutes % 60));
    // Badges fill up from the left: with 4 of them, slots 0 to 3 are won and 4 to 8 missing.
    for (int slot = 0; slot < BADGE_SLOTS; ++slot)
        put_sprite(34 + slot * 19, 101, spr_ranger_badge, slot < game.badges ? BADGE_WON : BADGE_MISSING);
}

void draw() {
    put_sprite(0, 0, spr_trainer_idcard, showing_back);
    put_text(SCREEN_WIDTH / 2, 16, ui_text(UI_TITLE), {.ink = WHITE, .align = ALIGN_CENTER});
    showing_back ? draw_back() : draw_front();
    draw_control_hints(screen_origin());
}

void step() {
    // Two of these keys pressed in the same frame still turn the card once.
    if (press(INPUT_CONFIRM) || press(INPUT_RIGHT) || press(INPUT_LEFT)) showing_back = !showing_back;
}

AfterBack back() {
    sfx(snd_back);
    return_to_device();
    return AfterBack::GO_ON;
}

}  // namespace

const Screen id_card_screen{.id = PAUSE_ID_CARD,
                            .input = InputPass::DRAW,
                            .reset = [] { showing_back = false; },
                            .back = back,
                            .step = step,
                            .draw = draw};

void open_id_card() { game.pause = PAUSE_ID_CARD; }

}  // namespace vorlani
