/*
 * Judges whether a figure is drawn by looking for one opaque pixel in its part of a sprite. The
 * public checks turn a number into a cell, a column or a frame, and is_drawn() answers for all of
 * them. A number beyond the sheet is reported just as an empty cell is.
 */
#include "content/sheets.h"

#include "data/monster.h"
#include "foundation/shortcuts.h"
#include "foundation/sprites.h"
#include "overworld/figures.h"

namespace vorlani {

void Sheets::check_creature(std::string_view place, int species) {
    for (Sprite sheet : {spr_monsters_mini, spr_monsters_battle, spr_monsters_battle_2, spr_monsters_battle_3,
                         spr_monsters_battle_4}) {
        // The variant picks the frame and the species the cell within it, whereas the portraits
        // have a frame for each species.
        for (int variant : {VARIANT_NORMAL, VARIANT_DARK}) check_cell(place, sheet, variant, species);
    }
    check_frame(place, spr_monsters_portraits, species);
}

void Sheets::check_walker(std::string_view place, Sprite sheet, int column) {
    const auto [width, height] = PERSON_CELL;
    // All four directions are needed, so a figure that is drawn from the front alone is still a
    // fault.
    for (int row : {DIR_DOWN, DIR_LEFT, DIR_UP, DIR_RIGHT}) {
        if (!is_drawn(sheet, 0, {column * width, row * height, (column + 1) * width, (row + 1) * height}))
            faults_.add(place, "column {} of {} is empty", column, sheet.name());
    }
}

void Sheets::check_battle_picture(std::string_view place, int picture) {
    if (picture != NONE) check_cell(place, spr_trainers_battle, 0, picture);
}

void Sheets::check_portrait(std::string_view place, int portrait) {
    if (portrait != NONE) check_frame(place, spr_character_portraits_dialogue, portrait);
}

void Sheets::check_cell(std::string_view place, Sprite sheet, int frame, int index) {
    // Cells are square, and their side follows from the sheet's width. With 10 columns and a width
    // of 640 the side is 64, and index 23 lies at left 192 and top 128.
    const int side = store_.info(sheet).width / SHEET_COLUMNS;
    const int left = index % SHEET_COLUMNS * side, top = index / SHEET_COLUMNS * side;
    if (!is_drawn(sheet, frame, {left, top, left + side, top + side}))
        faults_.add(place, "cell {} of {} is empty", index, sheet.name());
}

void Sheets::check_frame(std::string_view place, Sprite sprite, int frame) {
    if (!is_drawn(sprite, frame, {0, 0, store_.info(sprite).width, store_.info(sprite).height}))
        faults_.add(place, "frame {} of {} is empty", frame, sprite.name());
}

bool Sheets::is_drawn(Sprite sprite, int frame, PixelArea part) {
    const SpriteInfo& info = store_.info(sprite);
    // Must come before the pixels are fetched, so that no area beyond the right or lower edge is
    // asked for.
    if (frame >= info.frames || part.left < 0 || part.right > info.width || part.bottom > info.height) return false;
    store_.end_frame();
    // The part may lie elsewhere in the image that comes back, so the loop goes by area and not by
    // part.
    const auto [image, area] = store_.pixels(sprite, frame, part);
    for (int y = area.top; y < area.bottom; ++y) {
        if (std::any_of(image.row(y) + area.left, image.row(y) + area.right, [](Pixel dot) { return dot & OPAQUE; }))
            return true;
    }
    return false;
}

}  // namespace vorlani
