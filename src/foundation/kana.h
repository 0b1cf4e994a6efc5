#pragma once

#include <string>
#include <string_view>

namespace vorlani {

/// Moves the last kana on through its voicing marks: は, ば, ぱ and back.
std::string dakutan_it(std::string_view words);
/// Whether the text starts with hiragana or katakana.
bool is_kana(std::string_view words);
/// Spells the game's common kanji words in kana.
std::string make_it_kana(std::string_view words);

}  // namespace vorlani
