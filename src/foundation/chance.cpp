/*
 * Draws a weighted random choice by giving each value a number of tickets and counting down
 * through them.
 */
#include "foundation/chance.h"

#include <algorithm>
#include <cmath>

namespace vorlani {
namespace {

int tickets(const Weighted& choice) { return std::max(0, static_cast<int>(std::ceil(choice.weight))); }

}  // namespace

std::optional<int> pick(std::span<const Weighted> choices) {
    randomize();
    int total = 0;
    for (const Weighted& choice : choices) total += tickets(choice);

    // Weights 0.5 and 2 make 1 and 2 tickets, so 0 draws the first value and 1 or 2 the second.
    // With no tickets, nothing gets below 0 and the result is empty.
    int drawn = total > 0 ? range(0, total - 1) : 0;
    for (const Weighted& choice : choices) {
        drawn -= tickets(choice);
        if (drawn < 0) return choice.value;
    }
    return std::nullopt;
}

}  // namespace vorlani
