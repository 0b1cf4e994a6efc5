#pragma once

namespace vorlani {

inline constexpr int SCREEN_WIDTH = 256;
inline constexpr int SCREEN_HEIGHT = 144;
inline constexpr int TILE = 16;
inline constexpr int FRAMES_PER_SECOND = 60;

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

/// The window at the start: six times the picture, or less on a smaller display.
inline constexpr Size FIRST_WINDOW_SIZE{6 * SCREEN_WIDTH, 6 * SCREEN_HEIGHT};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

/// A collision box. All four edges are pixels inside it, so a tile at the origin is {0, 0, 15, 15}.
struct Box {
    double left = 0, top = 0, right = -1, bottom = -1;

    constexpr bool empty() const { return right < left || bottom < top; }
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr bool overlaps(const Box& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom && !empty() &&
               !other.empty();
    }
    constexpr Box moved(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

/// The game's one rounding: halves go to the even neighbour. A template, so that an unqualified call finds it and
/// not the C library's.
template <class Number>
constexpr int round(Number value) {
    return static_cast<int>(__builtin_lrint(static_cast<double>(value)));
}

}  // namespace vorlani
