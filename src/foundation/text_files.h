#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// The two kinds of file in Localization/, each indexed once so that a lookup reads nothing.

namespace vorlani {

/// One message to a line: its number, a space, an ideographic space or a tab, and its text.
class KeyedFile {
public:
    explicit KeyedFile(const std::vector<std::string>& lines);

    /// As written, tags and all.
    const std::string* message(int key) const;

    /// A line without a separator. The file ends there, and a lookup that gets so far gives its answer.
    struct Flaw {
        std::string answer, log_line;
    };
    const std::optional<Flaw>& flaw() const { return flaw_; }

private:
    std::unordered_map<double, std::string> messages_;
    std::optional<Flaw> flaw_;
};

/// Conversations: a line with the key, a line for each page and a line with a full stop.
class BlockFile {
public:
    explicit BlockFile(std::vector<std::string> lines);

    /// The pages of the key's first block, or of a later one that follows it without a key of its own.
    std::span<const std::string> block(double key, int blocks_to_skip = 0) const;

private:
    std::vector<std::string> lines_;
    std::unordered_map<double, std::size_t> first_pages_;
};

}  // namespace vorlani
