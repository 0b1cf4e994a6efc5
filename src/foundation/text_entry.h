#pragma once

#include <string>

// Typing on a physical keyboard. Each gives the text with this frame's key applied, kept under `limit` characters.

namespace vorlani {

/// Letters, digits and a few marks.
std::string get_name(std::string words, int limit);
/// The digits of the top row only.
std::string get_number(std::string words, int limit);
/// As get_name(), and the symbols of the top row while left Shift is held.
std::string get_sentence(std::string words, int limit);

}  // namespace vorlani
