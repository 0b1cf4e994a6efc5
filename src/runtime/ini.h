#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorlani {

/// An INI file in memory. Any text written reads back the same; sections and keys keep their order.
class Ini {
public:
    Ini();
    ~Ini();
    Ini(Ini&&) noexcept;
    Ini& operator=(Ini&&) noexcept;

    /// A missing file is an empty one, and lines that make no sense are passed over. UTF-16 with its byte-order mark
    /// reads as the same text in UTF-8.
    static Ini load(std::string_view file);
    static Ini parse(std::string_view text);
    [[nodiscard]] bool save(std::string_view file) const;
    std::string to_text() const;

    bool has(std::string_view section) const;
    bool has(std::string_view section, std::string_view key) const;
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    /// The fallback also stands in for a value that is no finite number.
    double number(std::string_view section, std::string_view key, double fallback) const;
    /// As number(), with the fraction cut off and held within an int's range.
    int integer(std::string_view section, std::string_view key, int fallback) const;
    std::string text(std::string_view section, std::string_view key, std::string_view fallback = "") const;

    void set(std::string_view section, std::string_view key, double value);
    void set(std::string_view section, std::string_view key, std::string_view value);
    void erase(std::string_view section);
    void erase(std::string_view section, std::string_view key);

private:
    struct Sections;
    std::unique_ptr<Sections> sections_;
};

}  // namespace vorlani
