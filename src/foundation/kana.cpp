/*
 * Cycles the voicing mark of a text's last kana, tests whether its first character is kana, and
 * swaps listed kanji words for their readings, each as a separate function that returns a new
 * value and keeps no state.
 */
#include "foundation/kana.h"

#include <utility>

#include "runtime/utf8.h"

namespace vorlani {
namespace {

// In Unicode a voiced kana follows its plain one, and a semi-voiced one follows that.
constexpr std::u32string_view TWO_FORMS = U"かきくけこさしすせそたちつてとカキクケコサシスセソタチツテト";
constexpr std::u32string_view THREE_FORMS = U"はひふへほハヒフヘホ";
constexpr char32_t FIRST_KANA = 0x3040;
constexpr char32_t LAST_KANA = 0x30FF;

/// Longest first, so that a compound is replaced before its parts.
constexpr std::pair<std::string_view, std::string_view> READINGS[] = {
    {"研究所", "けんきゅうじょ"},
    {"経験値", "けいけんち"},
    {"大丈夫", "だいじょうぶ"},
    {"博士", "はかせ"},
    {"研究", "けんきゅう"},
    {"勝負", "しょうぶ"},
    {"攻撃", "こうげき"},
    {"防御", "ぼうぎょ"},
    {"魔法", "まほう"},
    {"回復", "かいふく"},
    {"進化", "しんか"},
    {"道具", "どうぐ"},
    {"仲間", "なかま"},
    {"友達", "ともだち"},
    {"名前", "なまえ"},
    {"地図", "ちず"},
    {"洞窟", "どうくつ"},
    {"冒険", "ぼうけん"},
    {"町", "まち"},
    {"村", "むら"},
    {"森", "もり"},
    {"海", "うみ"},
    {"島", "しま"},
    {"船", "ふね"},
    {"草", "くさ"},
    {"炎", "ほのお"},
    {"氷", "こおり"},
    {"闇", "やみ"},
    {"技", "わざ"},
};

// The offset from the plain kana steps up and wraps at the number of forms: ぱ is は + 2, and (2 +
// 1) % 3 = 0 gives は again. A character covered by neither list, such as あ, comes back unchanged.
char32_t next_voicing(char32_t kana) {
    for (const auto& [plain_kana, forms] : {std::pair(TWO_FORMS, 2u), std::pair(THREE_FORMS, 3u)}) {
        for (char32_t plain : plain_kana) {
            if (kana >= plain && kana < plain + forms) return plain + (kana - plain + 1) % forms;
        }
    }
    return kana;
}

}  // namespace

std::string dakutan_it(std::string_view words) {
    std::u32string codes = to_code_points(words);
    // back() needs an element, so an empty text skips this and stays empty.
    if (!codes.empty()) codes.back() = next_voicing(codes.back());
    return to_utf8(codes);
}

bool is_kana(std::string_view words) {
    if (words.empty()) return false;
    const char32_t first = take_code_point(words);
    return first >= FIRST_KANA && first <= LAST_KANA;
}

std::string make_it_kana(std::string_view words) {
    std::string result(words);
    for (const auto& [word, reading] : READINGS) {
        // Resumes after the inserted reading, so repeats of a word are all replaced and a reading
        // is not searched for its own word.
        for (auto at = result.find(word); at != result.npos; at = result.find(word, at + reading.size())) {
            result.replace(at, word.size(), reading);
        }
    }
    return result;
}

}  // namespace vorlani
