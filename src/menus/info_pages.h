#pragma once

#include "menus/creature_art.h"
#include "menus/info_view.h"

// The pages of the info screen, and the themed cards that they are drawn on.

namespace vorlani {

struct ThemeInks {
    Color text, label, faint;
};
const ThemeInks& theme_inks();

void put_card(Rect area);
/// A hollow in a card.
void put_well(Rect area);

/// The summary and the moves page are both laid out on these, beside the creature's own card.
inline constexpr Rect SIDE_CARD{96, 17, 157, 90};
inline constexpr Rect BOTTOM_CARD{4, 108, 249, 35};

void draw_creature_card(const InfoView& screen);
/// Centred in an area, on as many lines as it takes.
void put_note(Rect area, std::string_view words, int width);

void draw_summary_page(const InfoView& screen);
void draw_moves_page(const InfoView& screen);
void draw_learn_page(const InfoView& screen);
void draw_points_page(const InfoView& screen);
void draw_elements_page(const InfoView& screen);

}  // namespace vorlani
