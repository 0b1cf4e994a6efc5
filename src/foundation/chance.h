#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "runtime/random.h"

namespace vorlani {

/// A whole number, both ends included.
inline int range(int low, int high) { return random_int(low, high); }
/// True that many times in a hundred.
inline bool chance(double percent) { return range(1, 100) <= percent; }

struct Weighted {
    int value = 0;
    /// A fraction counts as the next whole number.
    double weight = 0;
};

/// Reseeds, then draws one value in proportion to its weight. Nothing when no weight is above 0.
std::optional<int> pick(std::span<const Weighted> choices);
inline std::optional<int> pick(std::initializer_list<Weighted> choices) { return pick(std::span(choices)); }

/// One of the values, each as likely as the others.
template <class Value>
Value one_of(std::initializer_list<Value> values) {
    return values.begin()[range(0, static_cast<int>(values.size()) - 1)];
}

}  // namespace vorlani
