#pragma once

#include <bitset>

#include "rooms/condition.h"

namespace vorlani {

/// A condition by what it means: whether it holds in each of a fixed set of made-up games.
class Gate {
public:
    /// Always open.
    Gate() { holds_.set(); }
    explicit Gate(const Condition& condition);

    bool operator==(const Gate&) const = default;
    bool implies(const Gate& other) const { return (holds_ & ~other.holds_).none(); }
    bool overlaps(const Gate& other) const { return (holds_ & other.holds_).any(); }

private:
    std::bitset<8192> holds_;
};

}  // namespace vorlani
