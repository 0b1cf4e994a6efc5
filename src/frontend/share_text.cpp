/*
 * Does the text work beneath the share codes: splitting, reading numbers, scrambling names and
 * signing. A name is cut to its limit, each character is XORed with a key byte chosen by position,
 * and the result is written as four hex digits; decoding reverses this and drops what cannot be
 * shown. Codes are signed with a shortened, salted SHA-1, which OBC_SPLIT_CODE checks before it
 * hands out a payload.
 */
#include "frontend/share_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "runtime/system.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

// Build settings. Only builds that share them accept each other's codes.
constexpr std::string_view SALT = VORLANI_SHARE_SALT;
constexpr std::string_view NAME_KEY = VORLANI_SHARE_KEY;
static_assert(NAME_KEY.size() == OBC_NAME_LIMIT, "VORLANI_SHARE_KEY must be 16 letters and digits");

constexpr std::size_t CHECKSUM_LENGTH = 10;
constexpr std::size_t HEX_GROUP = 4;

// XOR undoes itself, so this serves both directions as long as the position is the same. With a
// key byte of 0x30, 0x41 becomes 0x71 and then 0x41 again. The remainder keeps overlong fields
// within the key.
char32_t scrambled(char32_t code, std::size_t position) {
    return code ^ static_cast<unsigned char>(NAME_KEY[position % NAME_KEY.size()]);
}

bool is_printable(char32_t code) {
    const bool control = code < U' ' || (code >= 0x7F && code <= 0x9F);
    return !control && !is_surrogate(code) && code != REPLACEMENT_CHARACTER;
}

std::string printable_part(std::u32string codes, int limit) {
    // Filtering comes before the cut, so dropped characters do not use up the limit.
    std::erase_if(codes, [](char32_t code) { return !is_printable(code); });
    return to_utf8(std::u32string_view(codes).substr(0, limit));
}

}  // namespace

std::vector<std::string> OBC_STRING_SPLIT(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    // An empty delimiter would match forever at 0, so it yields the whole text as one piece.
    // "a,,b" gives "a", "" and "b".
    for (std::size_t end; !delimiter.empty() && (end = text.find(delimiter)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

bool OBC_IS_NUMERIC(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

int saturated_number(std::string_view numeric) {
    int value = 0;
    if (std::from_chars(numeric.data(), numeric.data() + numeric.size(), value).ec != std::errc::result_out_of_range) {
        return value;
    }
    return numeric.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

std::string OBC_HEX4(int value) { return fmt::format("{:04x}", value & 0xFFFF); }

int OBC_UNHEX4(std::string_view text) {
    if (text.size() < HEX_GROUP) return -1;
    unsigned value = 0;
    const char* end = text.data() + HEX_GROUP;
    // All four digits must be read: "00g1" stops at the 'g' and gives -1, which no valid group can
    // produce.
    return std::from_chars(text.data(), end, value, 16).ptr == end ? static_cast<int>(value) : -1;
}

std::string OBC_ENCODE_NAME(std::string_view name) {
    const std::u32string codes = to_code_points(text_slice(name, 0, OBC_NAME_LIMIT));
    std::string field;
    for (std::size_t i = 0; i < codes.size(); ++i) field += OBC_HEX4(static_cast<int>(scrambled(codes[i], i)));
    return field;
}

std::string OBC_DECODE_NAME(std::string_view field) {
    std::u32string codes;
    for (; !field.empty(); field.remove_prefix(HEX_GROUP)) {
        const int value = OBC_UNHEX4(field);
        // A remainder shorter than four digits ends here as well, before remove_prefix could run
        // past the end.
        if (value < 0) return "";
        codes += scrambled(value, codes.size());
    }
    return printable_part(std::move(codes), OBC_NAME_LIMIT);
}

std::string clean_name(std::string_view name, int limit) { return printable_part(to_code_points(name), limit); }

std::string OBC_CHECKSUM(std::string_view text) {
    return sha1_hex(fmt::format("{}{}{}", SALT, text, SALT)).substr(0, CHECKSUM_LENGTH);
}

split_code_result OBC_SPLIT_CODE(std::string_view code, std::string_view prefix) {
    code = trim(code);
    // The first '#' after the prefix ends the body, so a payload cannot contain one.
    const std::size_t mark = code.find('#', prefix.size());
    if (!code.starts_with(prefix) || mark == code.npos) return {};
    const std::string_view body = code.substr(0, mark);
    const std::string_view checksum = code.substr(mark + 1);
    if (checksum != OBC_CHECKSUM(body)) return {};
    return {true, std::string(body.substr(prefix.size())), std::string(checksum)};
}

}  // namespace vorlani
