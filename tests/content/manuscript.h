#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A file of Localization/ as the game reads it, together with what the game forgets: where each text stands.

namespace vorlani {

inline constexpr std::string_view KEYED_FILES[] = {"ui",    "items",    "moves", "monsters",
                                                   "intro", "tutorial", "world", "scene"};
inline constexpr std::string_view BLOCK_FILES[] = {"npc", "object", "trainer", "char"};

struct Page {
    /// "file:line".
    std::string place;
    /// As written, tags and all.
    std::string words;
};

struct Entry {
    std::string place;
    /// A message is one page.
    std::vector<Page> pages;
    /// A trainer's second block.
    std::vector<Page> closing;

    std::vector<Page> all_pages() const;
};

struct Manuscript {
    std::string path;
    std::map<double, Entry> entries;
    /// Lines that the game misreads or never reaches, each with what is wrong.
    std::vector<Page> flaws;
};

/// One of the files above, in the current language. Empty when it does not exist.
std::optional<Manuscript> read_manuscript(std::string_view name);

/// "1 4-6" gives 1, 4, 5 and 6. "0-8/4" goes in steps, and gives 0, 4 and 8.
std::vector<int> listed_numbers(std::string_view list);

}  // namespace vorlani
