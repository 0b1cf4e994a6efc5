// Tile coordinates, and rectangular arrays addressed by them.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <vector>

namespace vorlani::bake {

constexpr int TILE = 16;
/// Water, flames and flowers all loop over this many pictures.
constexpr int TILE_FRAMES = 4;

struct Spot {
    int x = 0, y = 0;

    Spot operator+(Spot other) const { return {x + other.x, y + other.y}; }
    Spot operator-(Spot other) const { return {x - other.x, y - other.y}; }
    Spot operator*(int factor) const { return {x * factor, y * factor}; }
    auto operator<=>(const Spot&) const = default;
};

constexpr Spot NORTH{0, -1}, SOUTH{0, 1}, WEST{-1, 0}, EAST{1, 0};
constexpr std::array<Spot, 4> SIDES{NORTH, SOUTH, WEST, EAST};
constexpr std::array<Spot, 8> AROUND{{{-1, -1}, NORTH, {1, -1}, WEST, EAST, {-1, 1}, SOUTH, {1, 1}}};

/// A rectangle. Looping over it visits its spots row by row.
struct Block {
    int x = 0, y = 0, w = 0, h = 0;

    Block() = default;
    Block(int x, int y, int w, int h) : x(x), y(y), w(w), h(h) {}
    Block(Spot corner, Spot size) : Block(corner.x, corner.y, size.x, size.y) {}

    Spot corner() const { return {x, y}; }
    Spot size() const { return {w, h}; }
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(Spot spot) const { return spot.x >= x && spot.y >= y && spot.x < x + w && spot.y < y + h; }
    Block grown(int by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    Block clipped(const Block& to) const {
        const int left = std::max(x, to.x), top = std::max(y, to.y);
        return {left, top, std::min(x + w, to.x + to.w) - left, std::min(y + h, to.y + to.h) - top};
    }
    bool operator==(const Block&) const = default;

    struct Iterator {
        Spot spot;
        int left, right;

        Spot operator*() const { return spot; }
        void operator++() { spot = spot.x + 1 < right ? spot + EAST : Spot{left, spot.y + 1}; }
        bool operator!=(const Iterator& other) const { return spot != other.spot; }
    };
    Iterator begin() const { return {corner(), x, x + w}; }
    Iterator end() const { return {{x, empty() ? y : y + h}, x, x + w}; }
};

template <class Value>
class Grid {
public:
    Grid() = default;
    explicit Grid(Spot size, Value value = {})
        : bounds_({}, size), values_(static_cast<size_t>(size.x) * size.y, value) {}

    const Block& bounds() const { return bounds_; }
    const std::vector<Value>& values() const { return values_; }

    Value& operator[](Spot spot) { return values_[index(spot)]; }
    const Value& operator[](Spot spot) const { return values_[index(spot)]; }
    /// The edge of the grid carries on for ever.
    const Value& nearest(Spot spot) const {
        return (*this)[{std::clamp(spot.x, 0, bounds_.w - 1), std::clamp(spot.y, 0, bounds_.h - 1)}];
    }

private:
    size_t index(Spot spot) const { return static_cast<size_t>(spot.y) * bounds_.w + spot.x; }

    Block bounds_;
    std::vector<Value> values_;
};

/// A die that always falls the same way on the same spot, so that editing one area leaves the others as they were.
inline int roll(Spot spot, int salt, int sides) {
    uint32_t bits = spot.x * 0x9E3779B1u + spot.y * 0x85EBCA77u + salt * 0xC2B2AE3Du;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 13)) * 0x297A2D39u;
    return static_cast<int>((bits ^ (bits >> 16)) % sides);
}

/// Rolling hills from 0 to 1, about `span` spots across.
inline double hills(Spot spot, int salt, int span) {
    const Spot knot{spot.x / span, spot.y / span};
    const double across = static_cast<double>(spot.x % span) / span, down = static_cast<double>(spot.y % span) / span;
    const auto row = [&](Spot left) {
        return roll(left, salt, 101) * (1 - across) + roll(left + EAST, salt, 101) * across;
    };
    return (row(knot) * (1 - down) + row(knot + SOUTH) * down) / 100;
}

}  // namespace vorlani::bake
