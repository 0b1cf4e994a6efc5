// Reads the words of one statement from left to right, for one frame.
#pragma once

#include "bake/art/colour.h"
#include "bake/art/expression.h"

namespace vorlani::bake {

class Words {
public:
    Words(const std::vector<std::string>& written, const Scope& scope, const Palette& palette, Moment moment);

    bool done() const { return next_ == words_.size(); }
    /// Empty at the end.
    std::string_view peek() const { return done() ? std::string_view() : words_[next_]; }
    bool has_ahead(std::string_view word) const;
    bool accept(std::string_view word);
    /// Removes `word` from wherever it stands ahead, and moves the `count` words after it to the front.
    bool pull(std::string_view word, size_t count = 0);
    void expect_end() const;

    std::string word();
    double real() { return evaluate(word()); }
    int integer();
    /// A width, height or count: at least 1 and not absurdly large.
    int size();
    Rgba colour() { return palette.colour(word()); }
    /// The "old=new" words that follow `swap`, or `dye`.
    Swaps swaps(bool dye);

    double evaluate(std::string_view sum) const { return scope.evaluate(sum, moment); }
    /// "0,2,4..7,i/2": sums, rounded down, and inclusive ranges.
    std::vector<int> list(std::string_view text) const;

    const Scope& scope;
    const Palette& palette;
    const Moment moment;

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

/// Cuts at the commas that are not inside brackets.
std::vector<std::string> split_sums(std::string_view text);

}  // namespace vorlani::bake
