/*
 * Draws sprites, panels, rectangles and images on the canvas's current target. Sprite draws first
 * pass `drawable` and then meet in `put_part`, which cuts the wanted part to the frame, drops what
 * is off screen, picks the frame and either hands the part to the window or fetches its pixels and
 * blits them. Images and rectangles have their pixels or colour at hand and go to the blitting
 * functions more directly. Everything is looked up through `runtime().canvas()` at each call, so
 * draws follow whatever target is set then.
 */
#include "runtime/draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace vorlani {
namespace {

/// Whether there is anything to do. A missing sprite is reported even in a frame without pixels.
bool drawable(Sprite sprite) {
    Canvas& canvas = runtime().canvas();
    return canvas.sprites.check(sprite) && canvas.painting();
}

/// Where a part lands when its point `origin` is put at `at`.
Rect destination(PixelArea part, Point origin, Point at, const Look& look) {
    // Scaling keeps the origin on `at`: with an origin of 8, `at` 100 and a scale of 2, the left
    // edge is 84. A scale of -2 puts that edge at 116 with a negative width, reaching to the left.
    return runtime().canvas().target().place(Rect{at.x - origin.x * look.xscale, at.y - origin.y * look.yscale,
                                                  part.width() * look.xscale, part.height() * look.yscale});
}

void put(const Image& image, PixelArea part, Rect to, Point at, const Look& look) {
    const Target& target = runtime().canvas().target();
    const Ink ink{look.tint, look.alpha, look.silhouette};
    if (look.angle == 0) {
        blit(target, image, part, to, ink);
    } else {
        blit_turned(target, image, part, to, target.place(at), look.angle, ink);
    }
}

/// `origin` is measured from the part's corner. What lies outside the frame is left out.
void put_part(Sprite sprite, double frame, Rect wanted, Point origin, Point at, const Look& look) {
    Canvas& canvas = runtime().canvas();
    const SpriteInfo& info = canvas.sprites.info(sprite);
    // Must come before the scales are used: `stretch_part` divides by the part's size, and an
    // empty part, such as a panel without a border has, makes them infinite or not a number.
    if (wanted.width <= 0 || wanted.height <= 0) return;
    const PixelArea part = covered_pixels(wanted, {0, 0, info.width, info.height});
    if (part.empty()) return;
    // If the part hangs over the frame's left or top edge, the cut moves its corner, and the
    // origin moves along so that the rest stays in place. With `wanted.x` -3 and a scale of 2, the
    // visible pixels start 6 to the right of where the whole part would.
    const Point cut_origin{origin.x + std::min(wanted.x, 0.0), origin.y + std::min(wanted.y, 0.0)};
    // This box is unturned, so the off-screen test below holds for angle 0 alone; a turned part
    // may reach the screen from a box that lies outside.
    const Rect to = destination(part, cut_origin, at, look);
    // What is off screen is not even read from the disk.
    if (look.angle == 0 && covered_pixels(to, canvas.target().clip).empty()) return;
    const int index = wrapped_frame(frame, info.frames);
    const Ink ink{look.tint, look.alpha, look.silhouette};
    const bool pixel_for_pixel = to.width == part.width() && to.height == part.height() && ink.plain();
    // Turned parts and plain copies at their own size are never offered to the window. When the
    // window takes a part, nothing is left to paint; when it refuses, the part is painted as
    // usual.
    if (look.angle == 0 && !pixel_for_pixel) {
        if (canvas.lay_on_window(sprite, index, part, to, ink)) return;
    }
    // The pixels may come in an image with other coordinates than the frame's, so `source.part` is
    // used from here on, not `part`.
    const auto source = canvas.sprites.pixels(sprite, index, part);
    put(source.image, source.part, to, at, look);
}

Rect whole_frame(const SpriteInfo& info) { return {0, 0, 1.0 * info.width, 1.0 * info.height}; }

void stretch_part(Sprite sprite, double frame, Rect part, Rect to, double alpha) {
    // With no origin, the part's corner lands on the corner of `to`; a part 16 wide going to 48
    // gets a scale of 3.
    put_part(sprite, frame, part, {}, {to.x, to.y},
             {.xscale = to.width / part.width, .yscale = to.height / part.height, .alpha = alpha});
}

}  // namespace

int wrapped_frame(double frame, int frames) {
    if (!std::isfinite(frame) || frames <= 0) return 0;
    // Rounding down, not towards zero, lets a count run smoothly below 0: of 4 frames, -0.5 gives
    // -1 and so the last frame, 3, while 5.7 gives 1.
    const double whole = std::floor(frame);
    // A whole number is divided exactly either way, and far faster by the processor's integers.
    constexpr double INTEGERS = 0x1p62;
    // Past the bound the number might not fit the integer, and converting it would be undefined,
    // so `fmod` takes over.
    const int index = std::abs(whole) < INTEGERS ? static_cast<int>(static_cast<std::int64_t>(whole) % frames)
                                                 : static_cast<int>(std::fmod(whole, frames));
    // Both remainders take the sign of the dividend, so a negative one is lifted into the range.
    return index < 0 ? index + frames : index;
}

void draw_sprite(Sprite sprite, double frame, double x, double y, const Look& look) {
    if (!drawable(sprite)) return;
    const SpriteInfo& info = sprite_info(sprite);
    put_part(sprite, frame, whole_frame(info), info.origin, {x, y}, look);
}

void draw_sprite_part(Sprite sprite, double frame, Rect part, double x, double y, const Look& look) {
    // The sprite's own origin plays no part here: (x, y) is where the corner of `part` goes.
    if (drawable(sprite)) put_part(sprite, frame, part, {}, {x, y}, look);
}

void draw_sprite_stretched(Sprite sprite, double frame, Rect to, double alpha) {
    if (drawable(sprite)) stretch_part(sprite, frame, whole_frame(sprite_info(sprite)), to, alpha);
}

void draw_sprite_tiled(Sprite sprite, double frame, double x, double y, double alpha) {
    if (!drawable(sprite)) return;
    const SpriteInfo& info = sprite_info(sprite);
    const Rect extent = runtime().canvas().target().extent();
    const auto first_copy = [](double anchor, double from, int step) {
        // Finds the last copy that starts at or before the edge: for an anchor of 100, an edge at
        // 0 and a step of 32, -100 / 32 rounds down to -4, which gives -28.
        return anchor + std::floor((from - anchor) / step) * step;
    };
    // The copies are put by their corners, so the origin is taken off the anchor beforehand.
    const double first_left = first_copy(x - info.origin.x, extent.x, info.width);
    const double first_top = first_copy(y - info.origin.y, extent.y, info.height);
    for (double top = first_top; top < extent.y + extent.height; top += info.height) {
        for (double left = first_left; left < extent.x + extent.width; left += info.width) {
            put_part(sprite, frame, whole_frame(info), {}, {left, top}, {.alpha = alpha});
        }
    }
}

void draw_panel(Sprite sprite, double frame, Rect to, int border, double scale) {
    if (!drawable(sprite)) return;
    const auto cuts = [](double start, double length, double edge) {
        // Four edges bound three cells: a length of 48 with an edge of 16 gives 0, 16, 32 and 48.
        return std::array{start, start + edge, start + length - edge, start + length};
    };
    const SpriteInfo& info = sprite_info(sprite);
    const auto from_x = cuts(0, info.width, border), from_y = cuts(0, info.height, border);
    // Just the target's border is scaled. The corners thus grow by `scale` alone, and the cells
    // between them stretch to fill the rest.
    const auto to_x = cuts(to.x, to.width, border * scale), to_y = cuts(to.y, to.height, border * scale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                // A target narrower than its two borders has its inner edges crossed: 20 wide with
                // edges of 16 gives 0, 16, 4 and 20. The middle would be -12 wide and get a
                // negative scale; at 0 it vanishes, and the corners overlap at full size.
                return Rect{xs[column], ys[row], std::max(xs[column + 1] - xs[column], 0.0),
                            std::max(ys[row + 1] - ys[row], 0.0)};
            };
            stretch_part(sprite, frame, cell(from_x, from_y), cell(to_x, to_y), draw_state().alpha);
        }
    }
}

void draw_rectangle(Rect area) {
    const Canvas& canvas = runtime().canvas();
    if (!canvas.painting()) return;
    const Ink ink{canvas.state.color, canvas.state.alpha};
    if (!canvas.composing()) return fill(canvas.target(), canvas.target().place(area), ink);
    // A fill mixes its colour into nothing, where a blit puts it with its weight, as the window's solid pixels take it.
    static const Image dot({1, 1}, WHITE | OPAQUE);
    // The one white pixel is stretched over the whole area and takes its colour from the ink.
    blit(canvas.target(), dot, {0, 0, 1, 1}, canvas.target().place(area), ink);
}

void draw_kept(std::string_view key, const std::function<void()>& draw) { runtime().canvas().draw_kept(key, draw); }

void draw_cover() { draw_rectangle(runtime().canvas().target().extent()); }

void draw_image(const Image& image, double x, double y, const Look& look, Point origin) {
    if (!runtime().canvas().painting()) return;
    const PixelArea part{0, 0, image.width, image.height};
    // The position goes along unscaled as well, since a turned image needs the point its origin
    // sits on.
    put(image, part, destination(part, origin, {x, y}, look), {x, y}, look);
}

void draw_image_stretched(const Image& image, Rect to) {
    Canvas& canvas = runtime().canvas();
    if (!canvas.painting()) return;
    // Compared by address: the canvas's own picture goes to the canvas to be stretched, while a
    // copy with the same pixels is blitted like any other image.
    if (&image == &canvas.picture()) {
        canvas.stretch_picture(to);
    } else {
        blit(canvas.target(), image, {0, 0, image.width, image.height}, canvas.target().place(to), {});
    }
}

}  // namespace vorlani
