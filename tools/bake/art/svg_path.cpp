// The little languages inside SVG attributes: numbers, transforms and paths.
#include <algorithm>
#include <charconv>

#include "bake/art/colour.h"
#include "bake/art/geometry.h"

namespace vorlani::bake {
namespace {

// Straight pieces to a curve; an arc gets twice as many.
constexpr int CURVE_STEPS = 14;

// Reads from the front of a view, so the text must outlive the scanner. Commas and white space are
// skipped alike wherever they stand.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    /// The next character that is not a separator; 0 at the end.
    char peek() {
        // find_first_not_of gives npos when nothing but separators is left; the minimum turns that
        // into the remaining length, which remove_prefix accepts.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\t\r\n"), rest_.size()));
        return rest_.empty() ? '\0' : rest_[0];
    }
    char take() {
        const char next = peek();
        if (next) rest_.remove_prefix(1);
        return next;
    }
    double number() {
        // std::from_chars accepts neither a leading '+' nor separators, and this line disposes of
        // both. It stops at the first character that can't belong to the number, so "10-5" reads
        // as 10 and then -5.
        if (peek() == '+') take();
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        // std::from_chars also accepts "inf" and "nan", which the second test turns away.
        if (error != std::errc() || !std::isfinite(value)) throw ArtError("expected a number at '{:.16}'", rest_);
        rest_.remove_prefix(end - rest_.data());
        return value;
    }
    // Braces fix the order of evaluation from left to right, so x is read before y.
    Point point() { return {number(), number()}; }

private:
    std::string_view rest_;
};

// Flattens a path into parts made of straight lines. It serves for one reading, since read() moves
// the shape out.
class PathReader {
public:
    explicit PathReader(std::string_view text) : in_(text) {}

    Shape read() {
        char command = 0;
        while (in_.peek()) {
            // Numbers without a letter before them repeat the last command, so "L 1 2 3 4" draws
            // two lines.
            if (std::isalpha(in_.peek())) {
                command = in_.take();
            } else if (command == 'M' || command == 'm') {
                // Further pairs after a move are lines: "M 0 0 10 0" moves to the origin and then
                // draws to (10, 0).
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                // Z reads no numbers, so repeating it would loop forever on the same character.
                throw ArtError("a number follows Z in a path");
            }
            // This ensures that shape_ has a part before any other command calls shape_.back().
            if (shape_.empty() && std::toupper(command) != 'M') throw ArtError("a path starts with M");
            // Lower case commands count from the current point, upper case ones from the origin.
            segment(static_cast<char>(std::toupper(command)), std::islower(command) ? at_ : Point{});
        }
        return std::move(shape_);
    }

private:
    void segment(char command, Point base) {
        // Mirrors the last control point in the current point: at (10, 0) with control (8, 3) it
        // gives (12, -3). After a move, a line or Z the two coincide, so the mirrored point is the
        // current one.
        const Point reflected = at_ * 2 - control_;
        const auto next = [&] { return base + in_.point(); };
        switch (command) {
            case 'M': return move_to(next());
            case 'L': return line_to(next());
            case 'H': return line_to({base.x + in_.number(), at_.y});
            case 'V': return line_to({at_.x, base.y + in_.number()});
            case 'A': return arc(base);
            case 'Z':
                shape_.back().closed = true;
                control_ = at_ = shape_.back().points.front();
                return;
            case 'C':
            case 'S': {
                // The declarations read the points in the order of the text, and the end must come
                // last. All are relative to the same base.
                const Point first = command == 'C' ? next() : reflected, second = next();
                return curve_to(first, second, next());
            }
            case 'Q':
            case 'T': {
                const Point control = command == 'Q' ? next() : reflected, end = next();
                // Raises the quadratic curve to a cubic with the same course, by placing its
                // controls two thirds of the way from each end to the single control. From 0 over
                // 3 to 6 they are 2 and 4.
                curve_to(at_ + (control - at_) * (2.0 / 3), end + (control - end) * (2.0 / 3), end);
                // curve_to has left the cubic's second control here, but a following T must mirror
                // the quadratic's own.
                control_ = control;
                return;
            }
            default: throw ArtError("unknown path command '{}'", command);
        }
    }

    void move_to(Point point) {
        shape_.push_back({{point}, false});
        control_ = at_ = point;
    }

    void line_to(Point point) {
        // After Z, drawing on without a move opens a new part at the closed part's first point, so
        // the closed part gains no more points.
        if (shape_.back().closed) move_to(at_);
        shape_.back().points.push_back(point);
        control_ = at_ = point;
    }

    void curve_to(Point first, Point second, Point end) {
        // Copied because line_to moves at_ with each step.
        const Point start = at_;
        for (int step = 1; step <= CURVE_STEPS; ++step) {
            const double t = static_cast<double>(step) / CURVE_STEPS, u = 1 - t;
            line_to(start * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + end * (t * t * t));
        }
        // Has to follow the loop, since line_to sets control_ to the current point.
        control_ = second;
    }

    /// Works where the ellipse is a circle, in which the centre is easy to find.
    void arc(Point base) {
        const double rx = std::abs(in_.number()), ry = std::abs(in_.number()), tilt = in_.number() * DEGREE;
        // The flags are taken as single characters, so they may be written together: in "0110"
        // they are 0 and 1, and the number 10 follows.
        const bool large = in_.take() == '1', clockwise = in_.take() == '1';
        const Point start = at_, end = base + in_.point();
        // Returns before the divisions by the radii and by the chord's length below.
        if (rx == 0 || ry == 0 || (end - start).length() == 0) return line_to(end);

        const double cos = std::cos(tilt), sin = std::sin(tilt);
        // Undoes the tilt and divides by the radii, with the start of the arc as origin;
        // from_circle is its inverse.
        const Transform to_circle{cos / rx, -sin / ry, sin / rx, cos / ry};
        const Transform from_circle{cos * rx, sin * rx, -sin * ry, cos * ry, start.x, start.y};
        const Point half = to_circle(end - start) * 0.5;
        // Radii too short to span the chord grow until they do. With radius 5 and a chord of 20,
        // half is 2 long, so the radius becomes 2, the rise 0 and the arc a half circle.
        const double radius = std::max(1.0, half.length());
        const double rise = std::sqrt(std::max(0.0, 1 - half.length() * half.length())) / half.length();
        // The centre lies on the chord's perpendicular through its middle, and the two flags
        // choose the side. For radius 10 from (0, 0) to (10, 0), small and clockwise, half is
        // (0.5, 0), the rise 1.73 and the centre (0.5, 0.87); the sweep is 60 degrees.
        const Point centre = half + Point{-half.y, half.x} * (large == clockwise ? -rise : rise);
        const double first = std::atan2(-centre.y, -centre.x), short_way = 2 * std::asin(half.length() / radius);
        const double sweep = (large ? 360 * DEGREE - short_way : short_way) * (clockwise ? 1 : -1);
        for (int step = 1; step < 2 * CURVE_STEPS; ++step) {
            const double angle = first + sweep * step / (2 * CURVE_STEPS);
            line_to(from_circle(centre + Point{std::cos(angle), std::sin(angle)} * radius));
        }
        // The end is added as given, not computed, so rounding can't shift it.
        line_to(end);
    }

    Scanner in_;
    Shape shape_;
    Point at_, control_;
};

Transform named_transform(std::string_view name, const std::vector<double>& v) {
    const size_t count = v.size();
    if (name == "translate" && (count == 1 || count == 2)) return {1, 0, 0, 1, v[0], count == 2 ? v[1] : 0};
    // v.back() is the second factor or, when there is one alone, the first again, so "scale(2)"
    // enlarges both ways.
    if (name == "scale" && (count == 1 || count == 2)) return {v[0], 0, 0, v.back()};
    if (name == "skewX" && count == 1) return {1, 0, std::tan(v[0] * DEGREE), 1};
    if (name == "skewY" && count == 1) return {1, std::tan(v[0] * DEGREE), 0, 1};
    if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "rotate" && (count == 1 || count == 3)) {
        const double cos = std::cos(v[0] * DEGREE), sin = std::sin(v[0] * DEGREE);
        const Point pivot = count == 3 ? Point{v[1], v[2]} : Point{};
        // The right-hand transform applies first: the pivot moves to the origin, the turn is made,
        // and the pivot moves back. Under "rotate(90 10 0)" the point (10, 5) goes to (5, 0).
        return Transform{cos, sin, -sin, cos, pivot.x, pivot.y} * Transform{1, 0, 0, 1, -pivot.x, -pivot.y};
    }
    throw ArtError("no transform '{}' takes {} numbers", name, count);
}

}  // namespace

std::vector<double> parse_numbers(std::string_view text) {
    std::vector<double> numbers;
    for (Scanner in(text); in.peek();) numbers.push_back(in.number());
    return numbers;
}

Transform parse_transform(std::string_view text) {
    Transform total;
    for (Scanner in(text); in.peek();) {
        std::string name;
        while (std::isalpha(in.peek())) name += in.take();
        if (in.take() != '(') throw ArtError("expected '(' after '{}'", name);
        // If the bracket is not closed, peek() gives 0 at the end of the text and number() throws,
        // so the loop ends.
        std::vector<double> numbers;
        while (in.peek() != ')') numbers.push_back(in.number());
        in.take();
        // Multiplying on the right makes the last transform in the text the first to act on a
        // point.
        total = total * named_transform(name, numbers);
    }
    return total;
}

Shape parse_path(std::string_view text) { return PathReader(text).read(); }

}  // namespace vorlani::bake
