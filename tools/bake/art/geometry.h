// Outlines as lists of points: reading them from SVG, moving them and giving lines a width.
#pragma once

#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>
#include <vector>

namespace vorlani::bake {

constexpr double DEGREE = std::numbers::pi / 180;

struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::sqrt(x * x + y * y); }
};

struct Contour {
    std::vector<Point> points;
    bool closed = true;
};
using Shape = std::vector<Contour>;

struct Bounds {
    static constexpr double FAR = std::numeric_limits<double>::infinity();
    double left = FAR, top = FAR, right = -FAR, bottom = -FAR;

    void add(Point point);
    void add(const Shape& shape);
    bool empty() const { return left > right; }
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

/// The six numbers of SVG's matrix().
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Shape operator()(Shape shape) const;
    /// `inner` acts first.
    Transform operator*(const Transform& inner) const;
};

struct Pen {
    enum Ending { SHARP, ROUND, SQUARE };
    double width = 1;
    Ending cap = SHARP, join = SHARP;
    std::vector<double> dashes;
};

std::vector<double> parse_numbers(std::string_view text);
Transform parse_transform(std::string_view text);
Shape parse_path(std::string_view text);

Contour ellipse_contour(Point centre, double rx, double ry);
Contour rectangle_contour(Point corner, double width, double height, double rx, double ry);
/// The area a pen covers along the shape, to be filled by the non-zero rule.
Shape stroked(const Shape& shape, const Pen& pen);

}  // namespace vorlani::bake
