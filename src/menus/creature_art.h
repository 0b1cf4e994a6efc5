#pragma once

#include <string>
#include <string_view>

#include "data/elements.h"
#include "data/monster.h"
#include "menus/layout.h"

// The pieces that every screen about creatures is made of. Positions are on the screen, and are a picture's centre.

namespace vorlani {

inline constexpr Color GOLD = hex(0xFFD447);

inline constexpr int UI_LEVEL = 140;
inline constexpr int UI_LEVEL_SHORT = 318;

/// The battle picture. At a scale of 1 it is 56 pixels square, whichever sheet is in use.
void put_creature(Point centre, int species, int variant, Look look = {});
void put_mini(Point centre, int species, int variant, Color tint = WHITE);
/// The middle band of the portrait.
void put_portrait_strip(Point centre, int species, int height, double opacity = 1);
void put_centred(Point centre, Sprite sprite, double frame = 0);
/// The icon, with the name to the right of it. Nothing for ELEMENT_NONE.
void put_element(Point centre, Element element, Color ink);

void put_health_bar(Rect area, const monster_record& mon);
void put_experience_bar(Rect area, const monster_record& mon);
/// The gold bar under the chosen line of a list, with an arrow at its left end.
void put_chosen_line(Rect area);

/// "12/40".
std::string health_text(const monster_record& mon);
/// "Level 12".
std::string level_text(int level);
/// The text, or as much of it as fits that width in the current font with ".." after it.
std::string OBC_FIT_TEXT(std::string_view words, int width);
/// The same in the menus' main font.
std::string fitted(std::string_view words, int width);

/// The slow rise and fall of large pictures, -2 to 2. Each call is a frame of it.
int next_hobble();

}  // namespace vorlani
