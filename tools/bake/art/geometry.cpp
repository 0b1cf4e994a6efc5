/*
 * Gives lines a width, builds ellipse and rectangle outlines, and measures and moves shapes. A
 * stroke is a heap of overlapping pieces: one quadrilateral for each segment, plus joins and caps.
 * Dashed contours are first cut into open runs, which then take the same path as an undashed line.
 * Each piece goes through one helper that fixes its winding, because the non-zero fill of the
 * result depends on it.
 */
#include "bake/art/geometry.h"

#include <algorithm>
#include <numeric>

namespace vorlani::bake {
namespace {

constexpr int ELLIPSE_STEPS = 48;
constexpr double MITRE_LIMIT = 4;
constexpr double TINY = 1e-6;

double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

/// All pieces of a stroke turn the same way, so that their overlaps do not cancel.
void add_piece(Shape& shape, std::vector<Point> points) {
    // Twice the signed area; only its sign matters, as it tells which way the points turn.
    double area = 0;
    for (size_t i = 0; i < points.size(); ++i) area += cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0) std::ranges::reverse(points);
    shape.push_back({std::move(points)});
}

// A vector at right angles to the segment, as long as the reach; a negative reach gives the other
// side. From (0, 0) to (10, 0) with reach 1 it is (0, -1). The two points must differ, or this
// divides by zero.
Point side_of(Point from, Point to, double reach) {
    const Point along = to - from;
    return Point{along.y, -along.x} * (reach / along.length());
}

void add_join(Shape& shape, Point before, Point at, Point after, const Pen& pen) {
    const double reach = pen.width / 2;
    // The sign of the turn picks the outer side of the corner, where the two segments leave a gap.
    const double outward = cross(at - before, after - at) > 0 ? reach : -reach;
    const Point in = side_of(before, at, outward), out = side_of(at, after, outward);
    const Point middle = (in + out) * 0.5;
    // How far the mitre's tip lies from the corner, in reaches. For a right angle with reach 1, in
    // (0, -1) and out (1, 0) give a middle 0.707 long, so the mitre is 1.414 and its square, 2,
    // puts the tip at (1, -1). When the line doubles back the middle vanishes, and TINY keeps the
    // division finite.
    const double mitre = reach / std::max(middle.length(), TINY);
    // Gentle bends, as along a flattened curve, fall through to the mitre and are spared a whole
    // circle each.
    if (pen.join == Pen::ROUND && mitre > 1.05) {
        add_piece(shape, ellipse_contour(at, reach, reach).points);
    } else if (pen.join == Pen::SQUARE || mitre > MITRE_LIMIT) {
        add_piece(shape, {at, at + in, at + out});
    } else {
        add_piece(shape, {at, at + in, at + middle * (mitre * mitre), at + out});
    }
}

void add_cap(Shape& shape, Point inner, Point end, const Pen& pen) {
    const double reach = pen.width / 2;
    if (pen.cap == Pen::ROUND) add_piece(shape, ellipse_contour(end, reach, reach).points);
    if (pen.cap == Pen::SQUARE) {
        const Point side = side_of(inner, end, reach), ahead{-side.y, side.x};
        add_piece(shape, {end + side, end + side + ahead, end - side + ahead, end - side});
    }
}

void add_stroke(Shape& shape, std::vector<Point> points, bool closed, const Pen& pen) {
    // Repeated points have no direction and would break side_of.
    const auto repeats = std::ranges::unique(points, [](Point a, Point b) { return (a - b).length() < TINY; });
    points.erase(repeats.begin(), repeats.end());
    if (points.size() == 1) {
        // A lone point gets a hair's length, so that its caps have a direction and a round one
        // leaves a dot.
        points.push_back(points[0] + Point{TINY, 0});
        closed = false;
    }
    const size_t last = points.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        const Point from = points[i], to = points[i + 1], side = side_of(from, to, pen.width / 2);
        add_piece(shape, {from + side, to + side, to - side, from - side});
        if (i > 0) add_join(shape, points[i - 1], from, to, pen);
    }
    if (closed) {
        add_join(shape, points[last - 1], points[0], points[1], pen);
    } else {
        add_cap(shape, points[1], points[0], pen);
        add_cap(shape, points[last - 1], points[last], pen);
    }
}

void add_dashes(Shape& shape, const std::vector<Point>& points, const Pen& pen) {
    size_t dash = 0;
    double left = pen.dashes[0];
    std::vector<Point> run = {points[0]};
    for (size_t i = 1; i < points.size(); ++i) {
        Point from = points[i - 1];
        for (double length; (length = (points[i] - from).length()) > left;) {
            from = from + (points[i] - from) * (left / length);
            run.push_back(from);
            if (dash % 2 == 0) add_stroke(shape, run, false, pen);
            run = {from};
            left = pen.dashes[++dash % pen.dashes.size()];
        }
        left -= (points[i] - from).length();
        run.push_back(points[i]);
    }
    if (dash % 2 == 0) add_stroke(shape, run, false, pen);
}

}  // namespace

void Bounds::add(Point point) {
    *this = {std::min(left, point.x), std::min(top, point.y), std::max(right, point.x), std::max(bottom, point.y)};
}

void Bounds::add(const Shape& shape) {
    for (const Contour& contour : shape) {
        for (const Point point : contour.points) add(point);
    }
}

Shape Transform::operator()(Shape shape) const {
    for (Contour& contour : shape) {
        for (Point& point : contour.points) point = (*this)(point);
    }
    return shape;
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner offset is carried through the outer transform: doubling after a move by 3 moves by
    // 6.
    const Point origin = (*this)(Point{inner.e, inner.f});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Contour ellipse_contour(Point centre, double rx, double ry) {
    Contour contour;
    for (int step = 0; step < ELLIPSE_STEPS; ++step) {
        const double angle = 360 * DEGREE * step / ELLIPSE_STEPS;
        contour.points.push_back(centre + Point{rx * std::cos(angle), ry * std::sin(angle)});
    }
    return contour;
}

Contour rectangle_contour(Point corner, double width, double height, double rx, double ry) {
    rx = std::min(rx, width / 2);
    ry = std::min(ry, height / 2);
    const Point centres[] = {{width - rx, height - ry}, {rx, height - ry}, {rx, ry}, {width - rx, ry}};
    const int steps = ELLIPSE_STEPS / 4;
    Contour contour;
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int step = 0; step <= (rx > 0 ? steps : 0); ++step) {
            const double angle = 90 * DEGREE * (quarter + static_cast<double>(step) / steps);
            contour.points.push_back(corner + centres[quarter] + Point{rx * std::cos(angle), ry * std::sin(angle)});
        }
    }
    return contour;
}

Shape stroked(const Shape& shape, const Pen& pen) {
    // A sum of zero would keep add_dashes looping for ever. Testing it first also keeps min away
    // from an empty list.
    const bool dashed =
        std::accumulate(pen.dashes.begin(), pen.dashes.end(), 0.0) > 0 && std::ranges::min(pen.dashes) >= 0;
    Shape result;
    for (const Contour& contour : shape) {
        if (contour.points.size() < 2) continue;
        std::vector<Point> points = contour.points;
        // Repeating the first point gives the closing side its own segment; add_stroke counts on
        // this when it joins the ends.
        if (contour.closed) points.push_back(points.front());
        if (dashed) {
            add_dashes(result, points, pen);
        } else {
            add_stroke(result, points, contour.closed, pen);
        }
    }
    return result;
}

}  // namespace vorlani::bake
