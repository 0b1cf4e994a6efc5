#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

// One generator serves the whole game.

namespace vorlani {

/// Our own generator, because the standard distributions differ from one library to the next.
struct Random {
    std::uint64_t state = 0;

    std::uint64_t next();
};

/// Reseeds from the platform's entropy, which a headless run makes repeatable.
void randomize();
/// From `low` up to but not including `high`.
double random_real(double low, double high);
/// Both ends included, in either order.
int random_int(int low, int high);

template <class List>
void shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
        std::swap(list[last], list[random_int(0, last)]);
    }
}

}  // namespace vorlani
