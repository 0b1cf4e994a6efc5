// Names and arithmetic in .art files.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vorlani::bake {

/// The frame being drawn, known to sums as i, n, t, w and h.
struct Moment {
    int index = 0, count = 1;
    int width = 0, height = 0;
};

/// The names given by `let`, `for` and macro calls. Each stands for a word, worked out only when a number is needed,
/// so that it may depend on the frame.
class Scope {
public:
    /// This scope plus one name, whose word means what it would in `origin`.
    Scope with(const std::string& name, const std::string& word, const Scope& origin) const;

    double evaluate(std::string_view sum, const Moment& moment) const;
    /// Replaces each $name by its word and each {sum} by its value.
    std::string expand(std::string_view text, const Moment& moment) const;
    /// Replaces only each $name.
    std::string substitute(std::string_view text) const;

private:
    struct Binding;
    class Parser;
    const Binding* find(std::string_view name) const;

    std::shared_ptr<const Binding> newest_;
};

}  // namespace vorlani::bake
