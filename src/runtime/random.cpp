#include "runtime/random.h"

#include "runtime/platform.h"
#include "runtime/runtime.h"

namespace vorlani {

// SplitMix64: any seed is a good one, which suits a game that reseeds all the time.
std::uint64_t Random::next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

void randomize() { runtime().random().state = runtime().platform().entropy(); }

double random_real(double low, double high) {
    const double fraction = static_cast<double>(runtime().random().next() >> 11) * 0x1p-53;
    return low + fraction * (high - low);
}

int random_int(int low, int high) {
    if (high < low) std::swap(low, high);
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(runtime().random().next() % span));
}

}  // namespace vorlani
