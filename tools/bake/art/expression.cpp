/*
 * Fills names and sums into text. A Scope is a chain of bindings that are not changed once made,
 * so scopes can share their older part. `expand` first pastes in the words of $names, then has a
 * Parser work out each pair of braces; the Parser computes while it reads and builds no tree. A
 * bare name inside a sum leads back to `expand` and `evaluate` in the scope its word came from.
 */
#include "bake/art/expression.h"

#include <algorithm>
#include <charconv>

#include "bake/art/colour.h"
#include "bake/art/geometry.h"

namespace vorlani::bake {
namespace {

size_t name_length(std::string_view text) {
    return std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; }) - text.begin();
}

/// From 0 up to 1, and always the same for the same seeds.
double noise(const std::vector<double>& seeds) {
    // Every seed is stirred into the state left by the one before, so their order matters. Seeds
    // are rounded to steps of 1/1024, and closer ones may give the same number.
    uint64_t state = 0;
    for (const double seed : seeds) {
        state += std::llround(seed * 1024) + 0x9E3779B97F4A7C15;
        state = (state ^ state >> 30) * 0xBF58476D1CE4E5B9;
        state = (state ^ state >> 27) * 0x94D049BB133111EB;
        state ^= state >> 31;
    }
    // The top 24 bits divided by 2^24 stay below 1.
    return static_cast<double>(state >> 40) / (1 << 24);
}

// Rounding down gives a negative value a place within the period: wrapped(-1, 4) = -1 - 4 * -1 =
// 3.
double wrapped(double value, double period) { return value - period * std::floor(value / period); }

// `v` holds at least one number, since `named` reads one before it looks for a comma; min and max
// rely on that. A known name with the wrong count ends in the same error as an unknown one.
double call(std::string_view name, const std::vector<double>& v) {
    const size_t count = v.size();
    if (name == "rand") return noise(v);
    if (name == "min") return std::ranges::min(v);
    if (name == "max") return std::ranges::max(v);
    if (name == "sin" && count == 1) return std::sin(v[0] * DEGREE);
    if (name == "cos" && count == 1) return std::cos(v[0] * DEGREE);
    if (name == "abs" && count == 1) return std::abs(v[0]);
    if (name == "sqrt" && count == 1) return std::sqrt(v[0]);
    // The small addition lets a sum that falls just short of a whole number through rounding
    // errors still reach it.
    if (name == "floor" && count == 1) return std::floor(v[0] + 1e-9);
    if (name == "round" && count == 1) return std::floor(v[0] + 0.5);
    if (name == "lerp" && count == 3) return std::lerp(v[0], v[1], v[2]);
    if (name == "clamp" && count == 3) return std::min(std::max(v[0], v[1]), v[2]);
    // Choices count from 0 and wrap round: pick(4, a, b, c) takes wrapped(4, 3) = 1 and so gives
    // b, and an index of -1 gives c.
    if (name == "pick" && count > 1) return v.at(1 + static_cast<size_t>(wrapped(std::floor(v[0]), count - 1.0)));
    throw ArtError("no function '{}' takes {} numbers", name, count);
}

}  // namespace

// `origin` is the scope in which the word's own names are looked up, `older` the rest of the chain
// behind this binding.
struct Scope::Binding {
    std::string name, word;
    Scope origin, older;
};

// Recursive descent, one method per rank, from `logic`, which binds loosest, down to `atom`. Each
// takes what it reads off the front of `rest_`.
class Scope::Parser {
public:
    Parser(std::string_view sum, const Scope& scope, const Moment& moment)
        : whole_(sum), rest_(sum), scope_(scope), moment_(moment) {}

    double read() {
        const double value = logic();
        // Text left over, as in "2 3", is an error, and so is an infinite or undefined result such
        // as that of 1 / 0.
        if (!rest_.empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    // And and or share one rank and run from left to right, so 1 || 0 && 0 gives 0 here.
    double logic() {
        for (double value = comparison();;) {
            if (accept("&&") || accept("&"))
                value = (comparison() != 0) && value != 0;
            else if (accept("||") || accept("|"))
                value = (comparison() != 0) || value != 0;
            else
                return value;
        }
    }

    double comparison() {
        const double left = sum();
        // The longer signs are tried first, or "<=" would be taken for "<" with a stray "=".
        // Comparisons do not chain: 1 < 2 < 3 leaves text over and fails.
        if (accept("<=")) return left <= sum();
        if (accept(">=")) return left >= sum();
        if (accept("==")) return left == sum();
        if (accept("!=")) return left != sum();
        if (accept("<")) return left < sum();
        if (accept(">")) return left > sum();
        return left;
    }

    double sum() {
        for (double value = product();;) {
            if (accept("+"))
                value += product();
            else if (accept("-"))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = factor();;) {
            if (accept("*"))
                value *= factor();
            else if (accept("/"))
                value /= factor();
            else if (accept("%"))
                value = wrapped(value, factor());
            else
                return value;
        }
    }

    double factor() {
        // A power binds tighter than a minus before it, so -2^2 is -4. The exponent is itself a
        // factor, so 2^-1 works and 2^3^2 is 2^9.
        if (accept("-")) return -factor();
        const double base = atom();
        return accept("^") ? std::pow(base, factor()) : base;
    }

    double atom() {
        // This also skips leading blanks when no bracket follows, which the tests below need.
        if (accept("(")) {
            const double value = logic();
            if (!accept(")")) fail();
            return value;
        }
        if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_[0]))) return named();
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    double named() {
        const std::string_view name = rest_.substr(0, name_length(rest_));
        rest_.remove_prefix(name.size());
        if (accept("(")) {
            std::vector<double> arguments = {logic()};
            while (accept(",")) arguments.push_back(logic());
            if (!accept(")")) fail();
            return call(name, arguments);
        }
        // Given names come before the built-in ones and can hide them. The word is worked out as a
        // whole: with x as 1+2, x*2 is 6, whereas $x*2 pastes text and gives 5. An origin exists
        // before its binding, so a word cannot refer to itself.
        if (const Binding* binding = scope_.find(name)) {
            return binding->origin.evaluate(binding->origin.expand(binding->word, moment_), moment_);
        }
        if (name == "i") return moment_.index;
        if (name == "n") return moment_.count;
        // Runs from 0 at the first frame to 1 at the last; a single frame gets 0 instead of a
        // division by 0.
        if (name == "t") return moment_.index / std::max(1.0, moment_.count - 1.0);
        if (name == "w") return moment_.width;
        if (name == "h") return moment_.height;
        throw ArtError("'{}' is neither a number nor a known word here", name);
    }

    /// Also skips blanks on both sides, which a sum in braces may have.
    bool accept(std::string_view token) {
        skip_blanks();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        skip_blanks();
        return true;
    }

    void skip_blanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    [[noreturn]] void fail() const { throw ArtError("'{}' does not give a number", whole_); }

    std::string_view whole_, rest_;
    const Scope& scope_;
    const Moment& moment_;
};

Scope Scope::with(const std::string& name, const std::string& word, const Scope& origin) const {
    Scope result;
    // Each $name is settled now, while sums in braces wait for a frame. This scope is only copied,
    // so several scopes can grow from it.
    result.newest_ = std::make_shared<Binding>(Binding{name, origin.substitute(word), origin, *this});
    return result;
}

const Scope::Binding* Scope::find(std::string_view name) const {
    const Binding* binding = newest_.get();
    while (binding && binding->name != name) binding = binding->older.newest_.get();
    return binding;
}

double Scope::evaluate(std::string_view sum, const Moment& moment) const { return Parser(sum, *this, moment).read(); }

std::string Scope::substitute(std::string_view text) const {
    std::string result;
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        const std::string_view name = text.substr(dollar + 1, name_length(text.substr(dollar + 1)));
        const Binding* binding = find(name);
        if (!binding) throw ArtError("${} has not been given a value", name);
        // The word is not searched again, since its own $names were replaced when it was bound.
        result.append(text.substr(0, dollar)).append(binding->word);
        text.remove_prefix(dollar + 1 + name.size());
    }
    return result.append(text);
}

std::string Scope::expand(std::string_view text, const Moment& moment) const {
    std::string result = substitute(text);
    // The last opening brace has no other inside it, so inner sums come first: {1+{2}} becomes
    // {1+2} and then 3.
    for (size_t open; (open = result.rfind('{')) != result.npos;) {
        const size_t close = result.find('}', open);
        if (close == result.npos) throw ArtError("a closing brace is missing");
        const double value = evaluate(std::string_view(result).substr(open + 1, close - open - 1), moment);
        // Keeps three decimals. Adding 0.0 turns a negative zero, as from -0.0001, into a plain 0.
        result.replace(open, close - open + 1, fmt::format("{}", std::round(value * 1000) / 1000 + 0.0));
    }
    return result;
}

}  // namespace vorlani::bake
