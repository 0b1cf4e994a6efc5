#pragma once

#include <string>
#include <vector>

namespace vorlani {

struct Mention {
    /// "file:line".
    std::string place;
    std::string text;
};

/// What the pattern's first group matches in the game's code, or in one folder of it.
std::vector<Mention> mentions(const std::string& pattern, const std::string& folder = "src");

}  // namespace vorlani
