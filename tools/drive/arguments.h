#pragma once

#include <stdexcept>
#include <string_view>

namespace vorlani::drive {

/// What a command throws when its line is wrong or it cannot do its work.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The rest of a script's line, taken from left to right. What is missing or malformed is a ScriptError.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(text) {}

    std::string_view word();
    int integer(int lowest, int highest);
    double number();
    /// A key's name or its code.
    int key();
    /// All that is left, which may be nothing.
    std::string_view rest();
    /// Whether nothing but blanks is left.
    bool at_end() const;
    /// Refuses a line that goes on.
    void finish() const;

private:
    std::string_view rest_;
};

}  // namespace vorlani::drive
