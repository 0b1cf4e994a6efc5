/*
 * Works out a formula by recursive descent, straight from its text. One function steps through
 * three levels of operators, from comparisons down to products, and reaches single operands at the
 * bottom, where a bracket starts again at the top. They share one reading position that only moves
 * forward, and whatever does not fit fails the line.
 */
#include "bake/rooms/formula.h"

#include <array>
#include <cctype>

namespace vorlani::bake {
namespace {

class Formula {
public:
    Formula(const std::string& text, const std::map<char, int>& letters, const Line& line)
        : text_(text), letters_(letters), line_(line) {}

    int value() {
        const int result = operation(0);
        // Leftovers, such as the last bracket of "(W))", end up here.
        if (at_ != text_.size()) fail();
        return result;
    }

private:
    static constexpr std::array<std::string_view, 3> OPERATORS{"=<>", "+-", "*/%"};

    [[noreturn]] void fail() const { line_.fail(fmt::format("cannot work out '{}'", text_)); }
    // At the end of the text this reads the zero character that std::string keeps there. It
    // matches no sign or digit, so the parser needs no length checks.
    bool take(char sign) { return text_[at_] == sign && ++at_; }

    int operation(size_t level) {
        if (level == OPERATORS.size()) return operand();
        int left = operation(level + 1);
        // Looping here groups from the left: "9-3-2" gives 6, then 4.
        while (OPERATORS[level].find(text_[at_]) != std::string_view::npos) {
            const char sign = text_[at_++];
            left = apply(sign, left, operation(level + 1));
        }
        return left;
    }

    int apply(char sign, int left, int right) const {
        switch (sign) {
            case '=': return left == right;
            case '<': return left < right;
            case '>': return left > right;
            case '+': return left + right;
            case '-': return left - right;
            case '*': return left * right;
        }
        // Only '/' and '%' get this far.
        if (right == 0) fail();
        return sign == '/' ? left / right : left % right;
    }

    int operand() {
        // A leading minus binds tightest: "-7/2" is (-7)/2, which C++ cuts to -3.
        if (take('-')) return -operand();
        if (take('(')) {
            const int inner = operation(0);
            if (!take(')')) fail();
            return inner;
        }
        if (letters_.contains(text_[at_])) return letters_.at(text_[at_++]);
        if (!std::isdigit(text_[at_])) fail();
        int number = 0;
        while (std::isdigit(text_[at_])) number = number * 10 + (text_[at_++] - '0');
        return number;
    }

    const std::string& text_;
    const std::map<char, int>& letters_;
    const Line& line_;
    size_t at_ = 0;
};

}  // namespace

int work_out(const std::string& formula, const std::map<char, int>& letters, const Line& line) {
    return Formula(formula, letters, line).value();
}

}  // namespace vorlani::bake
