/*
 * Applies one frame's key press to a text. The three public functions share edited() and differ
 * only in the function they hand it, which maps a key code to a character or to NO_CHARACTER when
 * the key types nothing. The sentence map falls back on the name map, which falls back on
 * digit_of().
 */
#include "foundation/text_entry.h"

#include <utility>

#include "runtime/devices.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr char NO_CHARACTER = 0;
// Indexed by the digit, so it begins with the symbol on 0, and key 1 gives '!'.
constexpr std::string_view SHIFTED_DIGITS = ")!@#$%^&*(";
constexpr std::pair<int, char> MARKS[] = {{KEY_SPACE, ' '}, {188, ','}, {189, '-'}, {190, '.'}, {222, '\''}};

bool is_digit(int key) { return key >= '0' && key <= '9'; }

char digit_of(int key) { return is_digit(key) ? key : NO_CHARACTER; }

char name_character_of(int key) {
    if (key >= 'A' && key <= 'Z') return key_held(KEY_SHIFT) ? key : key - 'A' + 'a';
    if (key >= KEY_NUMPAD_0 && key <= KEY_NUMPAD_0 + 9) return key - KEY_NUMPAD_0 + '0';
    for (const auto& [mark_key, mark] : MARKS) {
        if (key == mark_key) return mark;
    }
    return digit_of(key);
}

char sentence_character_of(int key) {
    return is_digit(key) && key_held(KEY_LEFT_SHIFT) ? SHIFTED_DIGITS[key - '0'] : name_character_of(key);
}

std::string edited(std::string words, int limit, char (*character_of)(int key)) {
    const int length = text_length(words);
    // Backspace wins over a character typed in the same frame.
    if (key_pressed(KEY_BACKSPACE) && length > 0) return std::string(text_slice(words, 0, length - 1));
    const char typed = key_pressed(last_key()) ? character_of(last_key()) : NO_CHARACTER;
    // With a limit of 8, the last character is accepted at length 6, so the text ends at 7.
    if (typed != NO_CHARACTER && length + 1 < limit) words += typed;
    return words;
}

}  // namespace

std::string get_name(std::string words, int limit) { return edited(std::move(words), limit, name_character_of); }

std::string get_number(std::string words, int limit) { return edited(std::move(words), limit, digit_of); }

std::string get_sentence(std::string words, int limit) {
    return edited(std::move(words), limit, sentence_character_of);
}

}  // namespace vorlani
