#include "data/outfits.h"

#include <utility>

namespace vorlani {
namespace {

/// Each outfit's row among the walkers, and its trainer picture.
constexpr std::pair<int, int> OUTFIT_PICTURES[] = {{11, 78}, {12, 79}, {13, 80}, {14, 81}, {15, 82}, {16, 83}};

}  // namespace

std::optional<int> outfit_picture(int outfit) {
    for (auto [row, picture] : OUTFIT_PICTURES)
        if (row == outfit) return picture;
    return std::nullopt;
}

}  // namespace vorlani
