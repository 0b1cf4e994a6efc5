/*
 * Implements the on-screen keyboard: a grid of characters with a row of two command keys below it.
 * The cursor, held in column and row, is moved by move_cursor() and read by edit(), which changes
 * the name its caller owns. The command row has its own two columns, so step_rows() translates the
 * column whenever the cursor enters or leaves it. Lengths and positions in text count characters,
 * not bytes, because the kana take several bytes each.
 */
#include "frontend/keyboard.h"

#include <algorithm>

#include "foundation/input.h"
#include "foundation/kana.h"
#include "foundation/localization.h"
#include "foundation/shortcuts.h"
#include "foundation/sound.h"
#include "foundation/sprites.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

/// A row that ends early has blank cells after it.
constexpr std::string_view PAGES[Keyboard::PAGE_COUNT][Keyboard::COMMAND_ROW] = {
    {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM", "qwertyuiop", "asdfghjkl", "zxcvbnm"},
    {"あいうえおかきくけこ", "さしすせそたちつてと", "なにぬねのはひふへほ", "まみむめもやゆよわを",
     "らりるれろぁぃぅぇぉ", "んゃゅょっ゛ー♡"},
    {"アイウエオカキクケコ", "サシスセソタチツテト", "ナニヌネノハヒフヘホ", "マミムメモヤユヨワヲ",
     "ラリルレロァィゥェォ", "ンャュョッ゛ー♡"},
};
constexpr std::string_view PAGE_NAMES[Keyboard::PAGE_COUNT] = {"ABC", "かな", "カナ"};
constexpr std::string_view VOICING_KEY = "゛";

/// The first column of characters that lies over "done".
constexpr int COLUMN_OVER_DONE = 8;

constexpr int CELL_WIDTH = 11, CELL_HEIGHT = 14;
constexpr Rect FIRST_PAGE_TAB{20, 33, 42, 11};
constexpr int PAGE_TAB_STEP = 12;
enum CursorFrame { CURSOR_ON_CELL, CURSOR_ON_COMMAND };

std::string_view cell_text(int page, int column, int row) { return text_slice(PAGES[page][row], column, 1); }

void erase_last(std::string& name) {
    // Cuts at a character boundary: "かな" is 6 bytes, its first character 3, so 3 remain. The lower
    // bound of 0 keeps an empty name empty.
    name.resize(text_slice(name, 0, std::max(text_length(name) - 1, 0)).size());
    sfx(snd_back);
}

void step_rows(Keyboard& keyboard, int step) {
    constexpr int ROWS = Keyboard::COMMAND_ROW + 1;
    // Without this, leaving "done" would land on column 7, which lies over "delete", and stepping
    // back would not return to "done". Column 6 of "delete" is a valid character column as it
    // stands.
    if (keyboard.row == Keyboard::COMMAND_ROW && keyboard.column == Keyboard::DONE_COLUMN) {
        keyboard.column = COLUMN_OVER_DONE;
    }
    // Adding ROWS lets a step up from row 0 wrap to the command row: (0 - 1 + 7) % 7 is 6.
    keyboard.row = (keyboard.row + step + ROWS) % ROWS;
    if (keyboard.row == Keyboard::COMMAND_ROW) {
        keyboard.column = keyboard.column < COLUMN_OVER_DONE ? Keyboard::DELETE_COLUMN : Keyboard::DONE_COLUMN;
    }
}

void step_columns(Keyboard& keyboard, int step) {
    // The two command keys stop at their ends, while a row of characters wraps round, from 9 to 0
    // and back.
    keyboard.column = keyboard.row == Keyboard::COMMAND_ROW
                          ? std::clamp(keyboard.column + step, Keyboard::DELETE_COLUMN, Keyboard::DONE_COLUMN)
                          : (keyboard.column + step + Keyboard::COLUMNS) % Keyboard::COLUMNS;
}

}  // namespace

void Keyboard::draw(std::string_view name, Point origin) const {
    const auto [left, top] = origin;
    format(INK, 1, FONT_MAIN, ALIGN_LEFT, ALIGN_TOP);
    paint(left, top, spr_typing);
    text(left + 76, top + 7, name);

    // The cursor is drawn before the characters, so that they stay readable on top of it.
    if (row == COMMAND_ROW) {
        paint(left + (column == DONE_COLUMN ? 161 : 138), top + 121, spr_typing_cursor, CURSOR_ON_COMMAND);
    } else {
        paint(left + 73 + CELL_WIDTH * column, top + 37 + CELL_HEIGHT * row, spr_typing_cursor, CURSOR_ON_CELL);
    }

    const double first_cell = left + (page == PAGE_LATIN ? 76 : 75);
    for (int down = 0; down < COMMAND_ROW; ++down) {
        for (int across = 0; across < COLUMNS; ++across) {
            text(first_cell + CELL_WIDTH * across, top + 35 + CELL_HEIGHT * down, cell_text(page, across, down));
        }
    }

    for (int named = 0; named < PAGE_COUNT; ++named) {
        color(named == page ? INK : INK_SOFT);
        text(left + 44, top + page_tab(named).y - 1, PAGE_NAMES[named]);
    }
    paint(left + 20, top + page_tab(page).y + 1, spr_cursor_white, CURSOR_ARROW);
}

Rect Keyboard::page_tab(int page) {
    return {FIRST_PAGE_TAB.x, FIRST_PAGE_TAB.y + PAGE_TAB_STEP * page, FIRST_PAGE_TAB.width, FIRST_PAGE_TAB.height};
}

void Keyboard::move_cursor() {
    if (press(INPUT_RIGHT)) step_columns(*this, 1);
    if (press(INPUT_LEFT)) step_columns(*this, -1);
    if (press(INPUT_DOWN)) step_rows(*this, 1);
    if (press(INPUT_UP)) step_rows(*this, -1);
    if (press(INPUT_ANY_DIRECTION)) sfx(snd_switch_sel);
}

bool Keyboard::edit(std::string& name, int limit) const {
    if (press(INPUT_CONFIRM)) {
        // Leaves before the Backspace test below, so the name is handed over as it stands.
        if (row == COMMAND_ROW && column == DONE_COLUMN) return true;
        if (row == COMMAND_ROW) {
            // Voicing is tested before the limit, because it changes what is already typed and has
            // to work on a full name. At the limit other characters are ignored without a sound.
            erase_last(name);
        } else if (const std::string_view key = cell_text(page, column, row); key == VOICING_KEY) {
            name = dakutan_it(name);
            return false;
        } else if (text_length(name) < limit) {
            // A blank cell gives an empty key. On an empty name it is ignored in silence.
            if (name.empty() && key.empty()) return false;
            name += key;
            sfx(snd_confirm_dialogue);
        }
    }
    if (press(KEY_BACKSPACE)) erase_last(name);
    return false;
}

}  // namespace vorlani
