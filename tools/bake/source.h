// Reading the text files of content/, and complaining about them by file and line.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorlani::bake {

using Path = std::filesystem::path;

/// A fault in a source file. It stops the bake and is printed as "file:line: message".
class SourceError : public std::runtime_error {
public:
    /// Line 0 blames the file as a whole.
    SourceError(const Path& file, int line, const std::string& message);
};

/// One line of a source file.
struct Line {
    std::string file;
    int number = 0;
    std::string text;                // as written, without the line ending
    std::vector<std::string> words;  // split at blanks; "two words" in double quotes count as one

    [[noreturn]] void fail(const std::string& message) const;

    /// These fail with file and line when the word is missing or is not what was asked for.
    const std::string& word(size_t index) const;
    int integer(size_t index) const;
    double real(size_t index) const;
    int to_integer(std::string_view word) const;
    double to_real(std::string_view word) const;
};

/// Every line, blank ones too. "//" at the start of a word begins a comment, which `words` leaves out.
std::vector<Line> split_lines(std::string_view text, const Path& file);
std::vector<Line> read_lines(const Path& file);

std::vector<std::string> split(std::string_view text, char separator);

std::string read_file(const Path& file);
void write_file(const Path& file, std::string_view bytes);

/// The files with this extension (".abc"; empty for any) in a folder and below it, sorted. The folder may be missing.
std::vector<Path> find_files(const Path& folder, std::string_view extension = {});

}  // namespace vorlani::bake
