/*
 * Indexes the lines of two kinds of text file by number. KeyedFile cuts each line at its first
 * separator and copies the message, while BlockFile keeps all the lines and notes where the pages
 * after each key begin. When a number occurs twice, the first occurrence stands in both.
 */
#include "foundation/text_files.h"

#include <algorithm>
#include <utility>

#include "foundation/utilities.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr char32_t IDEOGRAPHIC_SPACE = 0x3000;
constexpr int SEPARATOR_REACH = 600;
/// A line no longer than this is let off having no separator.
constexpr int STRAY_LINE_LENGTH = 2;

// Both views point into the line that was cut, so they must not outlive it.
struct KeyedLine {
    std::string_view number, message;
};

std::optional<KeyedLine> split_at_separator(std::string_view line) {
    std::string_view rest = line;
    for (int seen = 0; seen < SEPARATOR_REACH && !rest.empty(); ++seen) {
        // Measured before take_code_point() moves rest past the separator, so "12 Hello" gives
        // "12" and "Hello".
        const std::string_view number = line.substr(0, line.size() - rest.size());
        if (exists_in_list(take_code_point(rest), U' ', U'\t', IDEOGRAPHIC_SPACE)) return KeyedLine{number, rest};
    }
    return std::nullopt;
}

KeyedFile::Flaw flaw_of(const std::string& line) {
    // Beyond this length the search gave up early; a shorter line was read to its end without a
    // separator.
    if (text_length(line) > SEPARATOR_REACH) return {"loop inturrupted", "loop inturrupted"};
    return {"Localization parse error", "Localization parse error. No separator found on line: " + line};
}

bool ends_block(const std::string& line) { return exists_in_list(line, ".", ". ", "．", "． "); }

}  // namespace

KeyedFile::KeyedFile(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (const std::optional<KeyedLine> parts = split_at_separator(line)) {
            // A line whose first part is not a number is passed over without a flaw.
            if (const auto key = parse_number(parts->number)) messages_.try_emplace(*key, parts->message);
        } else if (const auto key = parse_number(line)) {
            // An empty message whose separator an editor has trimmed away.
            messages_.try_emplace(*key);
        } else if (text_length(line) > STRAY_LINE_LENGTH) {
            flaw_ = flaw_of(line);
            return;
        }
    }
}

const std::string* KeyedFile::message(int key) const {
    const auto found = messages_.find(key);
    return found == messages_.end() ? nullptr : &found->second;
}

BlockFile::BlockFile(std::vector<std::string> lines) : lines_(std::move(lines)) {
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        // For a key on the last line, index + 1 equals the number of lines, and block() then
        // returns an empty span.
        if (const auto key = parse_number(lines_[index])) first_pages_.try_emplace(*key, index + 1);
    }
}

// The result points into lines_, so it is valid only as long as this object.
std::span<const std::string> BlockFile::block(double key, int blocks_to_skip) const {
    const auto found = first_pages_.find(key);
    if (found == first_pages_.end()) return {};
    auto first = lines_.begin() + found->second;
    auto end = std::find_if(first, lines_.end(), ends_block);
    // Each turn steps over one closing line: with the pages a . b . a skip of 1 gives b.
    for (; blocks_to_skip > 0; --blocks_to_skip) {
        if (end == lines_.end()) return {};
        first = end + 1;
        end = std::find_if(first, lines_.end(), ends_block);
    }
    return {first, end};
}

}  // namespace vorlani
