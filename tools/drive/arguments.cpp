/*
 * Takes a command's arguments off the front of its text. The typed readers get their text from
 * word, which moves rest_ past it, so calls must follow the order of the arguments, with finish
 * after the last. The words are views, so the script's line must outlive them.
 */
#include "drive/arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <utility>

#include "runtime/devices.h"
#include "runtime/utf8.h"

namespace vorlani::drive {
namespace {

constexpr std::pair<std::string_view, Key> KEY_NAMES[] = {
    {"up", KEY_UP},         {"down", KEY_DOWN},      {"left", KEY_LEFT},   {"right", KEY_RIGHT},
    {"confirm", KEY_ENTER}, {"back", KEY_BACKSPACE}, {"menu", KEY_ESCAPE}, {"run", KEY_SHIFT},
};

// Both bounds are allowed. Trailing characters, as in 12x, and values too large for an int give
// nothing.
std::optional<int> whole_number(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool good = error == std::errc() && end == text.data() + text.size() && value >= lowest && value <= highest;
    return good ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string_view Arguments::word() {
    rest_ = trim(rest_);
    if (rest_.empty()) throw ScriptError("an argument is missing");
    // Without a further blank the search gives npos, and substr takes the whole remainder.
    const std::string_view taken = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_.remove_prefix(taken.size());
    return taken;
}

int Arguments::integer(int lowest, int highest) {
    const std::string_view text = word();
    if (const auto value = whole_number(text, lowest, highest)) return *value;
    throw ScriptError(fmt::format("\"{}\" is not a whole number from {} to {}", text, lowest, highest));
}

double Arguments::number() {
    const std::string_view text = word();
    if (const auto value = parse_number(text)) return *value;
    throw ScriptError(fmt::format("\"{}\" is not a number", text));
}

int Arguments::key() {
    const std::string_view text = word();
    for (const auto& [name, key] : KEY_NAMES) {
        if (name == text) return key;
    }
    // Names are tried first. A code must lie strictly between KEY_ANY and KEY_COUNT.
    if (const auto code = whole_number(text, KEY_ANY + 1, KEY_COUNT - 1)) return *code;
    throw ScriptError(fmt::format("\"{}\" is not a key", text));
}

// Empties rest_ as it hands the text out, so a finish afterwards succeeds.
std::string_view Arguments::rest() { return trim(std::exchange(rest_, {})); }

bool Arguments::at_end() const { return trim(rest_).empty(); }

void Arguments::finish() const {
    if (!at_end()) throw ScriptError(fmt::format("unexpected \"{}\"", trim(rest_)));
}

}  // namespace vorlani::drive
