/*
 * Searches the files below a source folder, line by line, for a pattern, and notes where each
 * match stands and what its first group took.
 */
#include "content/sources.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>

#include "support/folders.h"

namespace vorlani {

std::vector<Mention> mentions(const std::string& pattern, const std::string& folder) {
    const std::regex wanted(pattern);
    std::vector<Mention> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source_folder() / folder)) {
        if (!entry.is_regular_file()) continue;
        // Relative to the source folder and not to the one searched, so that places keep their
        // full path.
        const std::string path = entry.path().lexically_relative(source_folder());
        std::ifstream file(entry.path());
        std::string line;
        // As each line is searched alone, "^" means its start, and no match can span two lines.
        for (int number = 1; std::getline(file, line); ++number) {
            for (std::sregex_iterator match(line.begin(), line.end(), wanted), end; match != end; ++match)
                found.push_back({fmt::format("{}:{}", path, number), match->str(1)});
        }
    }
    return found;
}

}  // namespace vorlani
