#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The room that the screens give to each text.

namespace vorlani {

/// Japanese and Korean have one size of letters, whatever the style.
enum class Style {
    MAIN,
    /// Also for the lines of put_text(), which turn to the small font when they must.
    SMALL,
    /// The main font, but narrow capitals in the languages that run long.
    NARROW,
    /// put_text_box(): `lines` is the height in pixels.
    TEXT_BOX,
    /// The main font, with one line more in the languages that run long.
    INDEX_ENTRY,
};

struct TextBox {
    std::string_view file;
    /// For listed_numbers().
    std::string_view keys;
    Style style;
    int width;
    int lines = 1;
    /// What is drawn: {} is the text, {12} another line of ui.txt, {player} a long name, {species} and {move}
    /// the widest of their kind, {level} and {area} the longest number and place. {=species,move} is the text
    /// with its slots filled by those, and {12=level} another line's.
    std::string_view pattern = "{}";
};

std::span<const TextBox> text_boxes();

// In the current language. Each says by how much the text is too large, if it is.
std::optional<std::string> overflow(const TextBox& box, std::string_view words);
std::optional<std::string> dialogue_overflow(std::string_view words, bool hd_font);

}  // namespace vorlani
