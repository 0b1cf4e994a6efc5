#pragma once

#include <string>
#include <string_view>

#include "runtime/geometry.h"

namespace vorlani {

/// The frame of spr_cursor_white that marks the chosen row.
constexpr int CURSOR_ARROW = 4;

/// The on-screen keyboard that names the player and nicknames creatures. Its owner draws the backdrop, turns the pages
/// and decides what "done" means.
struct Keyboard {
    enum Page { PAGE_LATIN, PAGE_HIRAGANA, PAGE_KATAKANA, PAGE_COUNT };
    static constexpr int COLUMNS = 10;
    /// Under the rows of characters lies one with only two keys.
    static constexpr int COMMAND_ROW = 6;
    static constexpr int DELETE_COLUMN = 6, DONE_COLUMN = 7;

    int column = 0, row = 0;
    int page = PAGE_LATIN;

    /// With the top-left corner of the screen at `origin`. It leaves x 190-256 free for a picture.
    void draw(std::string_view name, Point origin = {}) const;
    /// A page's tab, with its marker, from the screen's corner. All three lie above the touch buttons on the left.
    static Rect page_tab(int page);
    /// Reads the four directions.
    void move_cursor();
    void next_page() { page = (page + 1) % PAGE_COUNT; }
    /// Reads confirm and Backspace, and edits the name up to `limit` characters. True when "done" was confirmed.
    [[nodiscard]] bool edit(std::string& name, int limit) const;
};

}  // namespace vorlani
