/*
 * Reads whole files and cuts them into numbered lines and words, so that a fault can be reported
 * where it stands. read_lines passes the bytes of read_file to split_lines, which cuts rows with
 * split and words with split_words. The checked getters of a line all report through fail, which
 * throws a SourceError with the line's file and number.
 */
#include "bake/source.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace vorlani::bake {
namespace {

constexpr std::string_view BLANKS = " \t";

// The text a "b c" // d gives the words a and b c. An opening quote without a partner is kept as
// part of an ordinary word.
std::vector<std::string> split_words(std::string_view text) {
    std::vector<std::string> words;
    size_t start = text.find_first_not_of(BLANKS);
    while (start != text.npos && !text.substr(start).starts_with("//")) {
        size_t end = text[start] == '"' ? text.find('"', start + 1) : text.npos;
        if (end != text.npos) {
            words.emplace_back(text.substr(start + 1, end - start - 1));
            ++end;
        } else {
            // At the last word this is npos: substr then takes all that is left, and the next
            // search finds nothing, which ends the loop.
            end = text.find_first_of(BLANKS, start);
            words.emplace_back(text.substr(start, end - start));
        }
        start = text.find_first_not_of(BLANKS, end);
    }
    return words;
}

template <typename Number>
bool parse_number(std::string_view word, Number& value) {
    // from_chars does not accept a leading plus, so +5 would otherwise be refused.
    if (word.starts_with('+')) word.remove_prefix(1);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so 5x is no number; a value too large for the type is an
    // error too.
    return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

SourceError::SourceError(const Path& file, int line, const std::string& message)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file.string(), line, message)
                                  : fmt::format("{}: {}", file.string(), message)) {}

void Line::fail(const std::string& message) const { throw SourceError(file, number, message); }

const std::string& Line::word(size_t index) const {
    // The index counts from 0 and the message from 1: asking for index 2 on a shorter line reports
    // at least 3 words.
    if (index >= words.size()) fail(fmt::format("expected at least {} words", index + 1));
    return words[index];
}

int Line::integer(size_t index) const { return to_integer(word(index)); }

double Line::real(size_t index) const { return to_real(word(index)); }

int Line::to_integer(std::string_view word) const {
    int value = 0;
    if (!parse_number(word, value)) fail(fmt::format("'{}' is not a whole number", word));
    return value;
}

double Line::to_real(std::string_view word) const {
    double value = 0;
    if (!parse_number(word, value)) fail(fmt::format("'{}' is not a number", word));
    return value;
}

std::vector<Line> split_lines(std::string_view text, const Path& file) {
    std::vector<Line> lines;
    for (std::string& row : split(text, '\n')) {
        if (row.ends_with('\r')) row.pop_back();
        lines.push_back({file.string(), static_cast<int>(lines.size()) + 1, row, split_words(row)});
    }
    // split returns at least one piece, so back() exists even for empty text. A final newline
    // leaves an empty last piece, which is no line: "a\n" is one line, while "a\n\n" keeps its
    // blank second one.
    if (lines.back().text.empty()) lines.pop_back();
    return lines;
}

std::vector<Line> read_lines(const Path& file) { return split_lines(read_file(file), file); }

// Keeps empty pieces: "a,,b" cut at commas gives a, an empty piece and b.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end - start));
        if (end == text.npos) return pieces;
        start = end + 1;
    }
}

std::string read_file(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError(file, 0, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void write_file(const Path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so it must come before the test; that one test then covers
    // opening, writing and flushing.
    out.close();
    if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

std::vector<Path> find_files(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directories are walked in no specified order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace vorlani::bake
