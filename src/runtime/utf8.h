#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts are UTF-8, measured and cut in code points. Bad bytes read as U+FFFD, one for each.

namespace vorlani {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Half of a pair in UTF-16, never a character of its own.
constexpr bool is_surrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

/// Takes the first code point off a text that is not empty.
char32_t take_code_point(std::string_view& text);
std::u32string to_code_points(std::string_view text);
std::string to_utf8(std::u32string_view codes);
std::string to_utf8(char32_t code);
/// Some editors store a text as UTF-16, which then starts with its byte-order mark. Nothing for any other text.
std::optional<std::string> from_utf16(std::string_view text);

int text_length(std::string_view text);
/// At most `count` characters from character `first` on.
std::string_view text_slice(std::string_view text, int first, int count);
/// Latin letters with accents included.
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);
std::string_view trim(std::string_view text);

/// A finite number in any decimal form, with white space round it or not, whatever the locale.
std::optional<double> parse_number(std::string_view text);
/// The shortest decimal text that reads back the same: "3", "0.25".
std::string number_text(double value);

}  // namespace vorlani
