/*
 * Reads a text file of the current language into entries by key, and notes the line each page
 * stands on. KeyedFile and BlockFile do the parsing, while the code here walks the lines beside
 * them to keep the places. Lines that fit no entry become flaws instead of stopping the read.
 */
#include "content/manuscript.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "foundation/localization.h"
#include "foundation/text_files.h"
#include "runtime/files.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

using Lines = std::vector<std::string>;

std::string place_of(const Manuscript& file, std::size_t index) { return fmt::format("{}:{}", file.path, index + 1); }

bool is_remark(std::string_view line) { return trim(line).empty() || line.starts_with('#'); }

void add_entry(Manuscript& file, double key, const Entry& entry) {
    // The first entry keeps the key, and the flaw stands at the later one.
    const auto [first, is_new] = file.entries.try_emplace(key, entry);
    if (!is_new) file.flaws.push_back({entry.place, fmt::format("key {} is taken by {}", key, first->second.place)});
}

void read_messages(Manuscript& file, const Lines& lines) {
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        const std::string place = place_of(file, index);
        // Each line is parsed as a file of its own, so that a flaw or message can be pinned to
        // that line.
        const KeyedFile alone({line});
        const auto key = parse_number(line.substr(0, line.find_first_not_of("0123456789")));
        if (alone.flaw()) {
            file.flaws.push_back({place, "a line without a space ends the file for the game"});
        } else if (const std::string* message = key ? alone.message(*key) : nullptr) {
            add_entry(file, *key, {place, {{place, *message}}});
        } else if (!is_remark(line)) {
            file.flaws.push_back({place, "neither a number with its text nor a remark"});
        }
    }
}

void read_blocks(Manuscript& file, const Lines& lines, int blocks_to_a_key) {
    for (std::size_t index = 0; index < lines.size();) {
        const std::string place = place_of(file, index);
        const auto key = parse_number(lines[index]);
        if (!key) {
            if (!is_remark(lines[index])) file.flaws.push_back({place, "this line belongs to no key"});
            ++index;
            continue;
        }
        // Starts at the key's own line, so text above it plays no part in the lookup. The index
        // then moves on to the first page.
        const BlockFile from_here({lines.begin() + index++, lines.end()});
        Entry entry{place};
        for (int block = 0; block < blocks_to_a_key; ++block) {
            // The index goes up with each page. A key at index 0 with two pages takes 1 and 2, the
            // "." is at 3, and the next block or key starts at 4.
            for (const std::string& words : from_here.block(*key, block))
                (block == 0 ? entry.pages : entry.closing).push_back({place_of(file, index++), words});
            // Tested before the step: an index already past the last line means that the file
            // ended where the "." was due.
            if (index++ >= lines.size()) file.flaws.push_back({place, "no \".\" ends this block"});
        }
        add_entry(file, *key, entry);
    }
}

}  // namespace

std::vector<Page> Entry::all_pages() const {
    std::vector<Page> all = pages;
    all.insert(all.end(), closing.begin(), closing.end());
    return all;
}

std::optional<Manuscript> read_manuscript(std::string_view name) {
    Manuscript file{fmt::format("Localization/{}{}.txt", assign_language(), name)};
    const auto lines = read_lines(file.path);
    if (!lines) return std::nullopt;
    if (std::ranges::count(KEYED_FILES, name) > 0) {
        read_messages(file, *lines);
    } else {
        read_blocks(file, *lines, name == "trainer" ? 2 : 1);
    }
    return file;
}

std::vector<int> listed_numbers(std::string_view list) {
    std::vector<int> numbers;
    std::istringstream words{std::string(list)};
    for (std::string word; words >> word;) {
        int first = 0, last = 0, step = 1;
        // "7" fills one number, so the range is 7 to 7. "4-6" fills two and keeps the step of 1.
        if (std::sscanf(word.c_str(), "%d-%d/%d", &first, &last, &step) < 2) last = first;
        for (int number = first; number <= last; number += step) numbers.push_back(number);
    }
    return numbers;
}

}  // namespace vorlani
