/*
 * Decodes and encodes UTF-8 and builds other text operations on that. Length, slicing and case
 * changes step through a text with take_code_point(), which takes at least one byte on every call,
 * so their loops end even on damaged input. Case changes write the text anew through to_utf8(), so
 * bad bytes come out as encoded replacement characters.
 */
#include "runtime/utf8.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vorlani {
namespace {

constexpr char32_t CASE_DISTANCE = 'a' - 'A';

bool is_capital(char32_t code) {
    // The multiplication sign lies among the capitals, and the division sign 32 above it; leaving
    // it out keeps both unchanged.
    return (code >= 'A' && code <= 'Z') || (code >= U'À' && code <= U'Þ' && code != U'×');
}

char32_t upper(char32_t code) {
    if (code == U'œ') return U'Œ';
    if (code == U'ÿ') return U'Ÿ';
    // Below 32 the subtraction wraps to a huge value, which is no capital, so the code stays as it
    // is.
    return is_capital(code - CASE_DISTANCE) ? code - CASE_DISTANCE : code;
}

char32_t lower(char32_t code) {
    if (code == U'Œ') return U'œ';
    if (code == U'Ÿ') return U'ÿ';
    return is_capital(code) ? code + CASE_DISTANCE : code;
}

std::string convert(std::string_view text, char32_t (*change)(char32_t)) {
    std::string changed;
    while (!text.empty()) changed += to_utf8(change(take_code_point(text)));
    return changed;
}

std::string_view skip(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count) take_code_point(text);
    return text;
}

}  // namespace

char32_t take_code_point(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xC1 can only continue a character or start an overlong form; leads above 0xF4 go
    // past U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return REPLACEMENT_CHARACTER;

    const std::size_t trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    if (text.size() < trailing) return REPLACEMENT_CHARACTER;
    // Keeps the lead's 5, 4 or 3 payload bits. For C3 A9 that is 3, and 3 << 6 | 0x29 gives
    // U+00E9.
    char32_t code = lead & (0x3F >> trailing);
    for (unsigned char byte : text.substr(0, trailing)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr std::array<char32_t, 4> SMALLEST = {0, 0x80, 0x800, 0x10000};
    if (code < SMALLEST[trailing] || code > 0x10FFFF || is_surrogate(code)) return REPLACEMENT_CHARACTER;
    // Taken off only now: after a failure just the lead is gone, and the next call starts at the
    // byte behind it.
    text.remove_prefix(trailing);
    return code;
}

std::optional<std::string> from_utf16(std::string_view text) {
    const bool little_end = text.starts_with("\xFF\xFE");
    if (!little_end && !text.starts_with("\xFE\xFF")) return std::nullopt;
    const auto unit = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(text[at]), second = static_cast<unsigned char>(text[at + 1]);
        return static_cast<char32_t>(little_end ? first | second << 8 : first << 8 | second);
    };
    std::u32string codes;
    for (std::size_t at = 2; at + 1 < text.size(); at += 2) {
        const char32_t code = unit(at);
        const bool pair = code >= 0xD800 && code < 0xDC00 && at + 3 < text.size() && unit(at + 2) >= 0xDC00 &&
                          is_surrogate(unit(at + 2));
        if (pair) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            codes += 0x10000 + ((code - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        } else {
            codes += is_surrogate(code) ? REPLACEMENT_CHARACTER : code;
        }
    }
    return to_utf8(codes);
}

std::u32string to_code_points(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += take_code_point(text);
    return codes;
}

std::string to_utf8(char32_t code) {
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The low byte of the shifted mask is C0, E0 or F0. U+20AC has two trailing bytes: E0 | 2
    // gives E2, then 82 and AC follow.
    std::string bytes(1, static_cast<char>((0xFF80 >> trailing) | (code >> (6 * trailing))));
    for (int left = trailing - 1; left >= 0; --left) bytes += static_cast<char>(0x80 | ((code >> (6 * left)) & 0x3F));
    return bytes;
}

std::string to_utf8(std::u32string_view codes) {
    std::string text;
    for (char32_t code : codes) text += to_utf8(code);
    return text;
}

int text_length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) take_code_point(text);
    return length;
}

std::string_view text_slice(std::string_view text, int first, int count) {
    text = skip(text, first);
    return text.substr(0, text.size() - skip(text, count).size());
}

std::string to_upper(std::string_view text) { return convert(text, upper); }
std::string to_lower(std::string_view text) { return convert(text, lower); }

std::string_view trim(std::string_view text) {
    const auto blank = [](char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<double> parse_number(std::string_view text) {
    text = trim(text);
    // from_chars() takes no plus sign. "+-5" keeps its plus, so that it is refused rather than
    // read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over, as in "3px", is refused, and so are "inf" and "nan", which from_chars()
    // reads.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string number_text(double value) {
    if (value == 0) return "0";  // never "-0"
    // Fixed notation writes out every zero: the largest doubles take 309 digits, the smallest some
    // 325 characters.
    std::array<char, 400> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return {digits.data(), written.ptr};
}

}  // namespace vorlani
