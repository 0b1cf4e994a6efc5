/*
 * Reads a condition such as 'badges >= 4' into a tree, and tests that tree against facts the
 * caller supplies. The parser has one method per level: alternatives() for 'or', requirements()
 * for 'and', single() for 'not' and brackets, comparison() for a fact and its range. They all eat
 * from the front of rest_, so the order of their calls is the grammar. Text that does not fit
 * throws, and whole() refuses anything left over.
 */
#include "rooms/condition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vorlani {
namespace {

struct FactName {
    std::string_view name;
    Fact fact;
    /// How many indices it has; 0 when it takes none.
    int count = 0;
};

// 'stage' takes no index and keeps the default 0, so it asks the same as quest[0]. A count of 99
// allows the indices 0 to 98.
constexpr FactName FACT_NAMES[] = {
    {"stage", Fact::Quest},
    {"quest", Fact::Quest, 99},
    {"trainers", Fact::Trainer, 202},
    {"characters", Fact::Character, 99},
    {"item", Fact::ItemCount, 69},
    {"caught", Fact::Caught, 144},
    {"species_caught", Fact::SpeciesCaught},
    {"badges", Fact::Badges},
    {"beat_the_game", Fact::BeatTheGame},
    {"game_over", Fact::GameOver},
    {"mobile", Fact::Mobile},
    {"start_x", Fact::StartX},
    {"start_y", Fact::StartY},
    {"dark_in_party", Fact::DarkInParty},
};

constexpr double ENDLESS = std::numeric_limits<double>::infinity();

bool is_name_letter(char letter) { return std::isalpha(static_cast<unsigned char>(letter)) || letter == '_'; }

}  // namespace

class Condition::Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    Condition whole() {
        Condition condition = alternatives();
        skip_blanks();
        if (!rest_.empty()) expected("'and' or 'or'");
        return condition;
    }

private:
    [[noreturn]] void expected(std::string_view what) const {
        throw std::invalid_argument(fmt::format("the condition needs {} at '{}'", what, rest_));
    }

    void skip_blanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    bool take(std::string_view token) {
        skip_blanks();
        if (!rest_.starts_with(token)) return false;
        // Keeps 'or' from matching the start of 'order'. Digits do not continue a word, so 'in14'
        // still reads as 'in' and 14.
        const bool word_goes_on =
            rest_.size() > token.size() && is_name_letter(token.back()) && is_name_letter(rest_[token.size()]);
        if (!word_goes_on) rest_.remove_prefix(token.size());
        return !word_goes_on;
    }

    void require(std::string_view token) {
        if (!take(token)) expected(fmt::format("'{}'", token));
    }

    int number() {
        skip_blanks();
        int value = 0;
        // Stops at the first character that is no digit, which leaves '..15' of '14..15' for the
        // caller. A leading minus is accepted; a value too large for int is refused.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) expected("a number");
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    static Condition of(Form form, std::vector<Condition> parts) {
        Condition condition;
        condition.form_ = form;
        condition.parts_ = std::move(parts);
        return condition;
    }

    Condition alternatives() {
        std::vector parts{requirements()};
        while (take("or")) parts.push_back(requirements());
        return of(Form::Any, std::move(parts));
    }

    Condition requirements() {
        std::vector parts{single()};
        while (take("and")) parts.push_back(single());
        return of(Form::All, std::move(parts));
    }

    Condition single() {
        // Applies to the next single part only: 'not a and b' means '(not a) and b'.
        if (take("not")) return of(Form::Not, {single()});
        if (!take("(")) return comparison();
        Condition inner = alternatives();
        require(")");
        return inner;
    }

    Condition fact() {
        // The test itself eats the name from rest_, which works because find_if stops at the first
        // match.
        const auto known = std::ranges::find_if(FACT_NAMES, [this](const FactName& row) { return take(row.name); });
        if (known == std::end(FACT_NAMES)) expected("a name such as stage or item[8]");
        Condition condition = of(Form::Within, {});
        condition.fact_ = known->fact;
        if (known->count > 0) {
            require("[");
            condition.index_ = number();
            if (condition.index_ < 0 || condition.index_ >= known->count)
                expected(fmt::format("an index below {}", known->count));
            require("]");
        }
        return condition;
    }

    Condition comparison() {
        Condition condition = fact();
        const auto within = [&](double least, double most) {
            condition.least_ = least;
            condition.most_ = most;
            return condition;
        };
        const auto exactly = [&](double value) { return within(value, value); };
        // The longer signs come first; otherwise '<' would match the start of '<=' and leave '='
        // where a number is needed.
        if (take("<=")) return within(-ENDLESS, number());
        if (take(">=")) return within(number(), ENDLESS);
        // '< 5' is kept as the opposite of 5 or more, so a fact of 4.5 is judged rightly too.
        if (take("<")) return of(Form::Not, {within(number(), ENDLESS)});
        if (take(">")) return of(Form::Not, {within(-ENDLESS, number())});
        if (take("==") || take("=")) return exactly(number());
        if (take("!=")) return of(Form::Not, {exactly(number())});
        // A bare name such as 'game_over' holds for any value but 0.
        if (!take("in")) return of(Form::Not, {exactly(0)});
        const int least = number();
        require("..");
        return within(least, number());
    }

    std::string_view rest_;
};

Condition Condition::parse(std::string_view text) { return Parser(text).whole(); }

bool Condition::holds(const Facts& facts) const {
    const auto part_holds = [&](const Condition& part) { return part.holds(facts); };
    switch (form_) {
        // All without parts holds, which is what makes the default condition always true. Empty
        // text is different: parse() throws on it.
        case Form::All: return std::ranges::all_of(parts_, part_holds);
        case Form::Any: return std::ranges::any_of(parts_, part_holds);
        case Form::Not: return std::ranges::none_of(parts_, part_holds);
        case Form::Within: break;
    }
    const double value = facts(fact_, index_);
    return value >= least_ && value <= most_;
}

}  // namespace vorlani
