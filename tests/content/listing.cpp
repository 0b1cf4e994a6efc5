/*
 * Reads a listing into rows, one for each subject of a line. A line is taken apart from its end:
 * first the condition, then the words, then the subjects, until the kind is left.
 */
#include "content/listing.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "foundation/rooms.h"
#include "support/folders.h"

namespace vorlani {
namespace {

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

/// Takes the mark and all that follows it off the text, and gives the latter.
std::string cut_at(std::string& text, std::string_view mark) {
    const std::size_t at = text.find(mark);
    // Without the mark the text stays whole, which is how a line goes without words or condition.
    if (at == text.npos) return {};
    std::string rest = text.substr(at + mark.size());
    text.resize(at);
    return rest;
}

}  // namespace

std::string Listed::text() const {
    return fmt::format("{} {}{}{}{}", kind, subject, words.empty() ? "" : ": ", fmt::join(words, " "), condition);
}

std::vector<Listed> read_listing(std::string_view name) {
    const std::string path = fmt::format("tests/content/{}", name);
    std::ifstream file(source_folder() / path);
    if (!file) throw std::runtime_error(path + " is missing");

    std::vector<Listed> rows;
    // Outlives the loop, because a "room" line sets it for the rows that follow.
    Room room;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line.starts_with('#')) continue;
        Listed row{fmt::format("{}:{}", path, number), room};
        // "talker 12 14*2: nurse if X" gives X here, then "nurse", then "12 14*2", and leaves
        // "talker".
        if (const std::string condition = cut_at(line, " if "); !condition.empty()) {
            row.condition = " if " + condition;
            row.gate = Gate(Condition::parse(condition));
        }
        row.words = words_of(cut_at(line, ":"));
        const std::string subjects = cut_at(line, " ");
        row.kind = line;
        if (row.kind == "room") {
            room = find_room(subjects);
            continue;
        }
        for (const std::string& subject : words_of(subjects)) {
            row.subject = subject;
            const std::string count = cut_at(row.subject, "*");
            // Set anew for each subject, so that the 2 of "12*2 14" does not pass to 14.
            row.count = count.empty() ? 1 : std::stoi(count);
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace vorlani
