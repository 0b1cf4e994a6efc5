// The words that may follow anything drawn in an .art file.
#include <algorithm>
#include <cmath>

#include "bake/art/effects.h"
#include "bake/art/layer.h"

namespace vorlani::bake {
namespace {

// The result replaces the frame, so a change may return an image of another size.
template <typename Change>
void each_frame(Layer& layer, Change change) {
    for (Image& frame : layer.frames) frame = change(frame);
}

template <typename Change>
void each_pixel(Layer& layer, Change change) {
    for (Image& frame : layer.frames) {
        for (Rgba& pixel : frame.pixels) {
            // Empty pixels are passed over, so that a tint does not fill the space round a
            // drawing.
            if (pixel.a > 0) pixel = change(pixel);
        }
    }
}

// Tells whether an optional value follows. In 'outline flipx' the next word is a modifier, so the
// outline falls back to its default colour.
bool has_value(const Words& in) { return !in.done() && !is_modifier(in.peek()); }

// Reads a percentage as a share: 50 gives 0.5, and anything beyond 0 to 100 is held at the nearer
// end.
double read_share(Words& in) { return std::clamp(in.real() / 100, 0.0, 1.0); }

void crop(Layer& layer, Words& in) {
    const int x = in.integer(), y = in.integer(), width = in.size(), height = in.size();
    each_frame(layer, [&](const Image& frame) { return frame.cropped(x, y, width, height); });
}

void pad(Layer& layer, Words& in) {
    const int by = in.size();
    each_frame(layer, [&](const Image& frame) {
        // A crop that begins outside the frame and is larger by both margins: 16 by 16 padded by 2
        // becomes 20 by 20.
        return frame.cropped(-by, -by, frame.width + 2 * by, frame.height + 2 * by);
    });
}

void scale(Layer& layer, Words& in) {
    // A single factor serves both directions. A frame of 10 by 7 scaled by 1.5 becomes 15 by 11,
    // since 10.5 rounds up; negative factors count as 0.
    const double x = std::max(0.0, in.real()), y = has_value(in) ? std::max(0.0, in.real()) : x;
    each_frame(layer, [&](const Image& frame) {
        return frame.resized(std::lround(frame.width * x), std::lround(frame.height * y));
    });
}

// Reads the width and height that stretch, tile and nine have in common; negative ones count as 0.
template <typename Fit>
void fit_to_size(Layer& layer, Words& in, Fit fit) {
    const int width = std::max(0, in.integer()), height = std::max(0, in.integer());
    each_frame(layer, [&](const Image& frame) { return fit(frame, width, height); });
}

void stretch(Layer& layer, Words& in) {
    fit_to_size(layer, in, [](const Image& frame, int width, int height) { return frame.resized(width, height); });
}

void tile(Layer& layer, Words& in) {
    fit_to_size(layer, in, [](const Image& frame, int width, int height) { return tiled(frame, width, height); });
}

void roll(Layer& layer, Words& in) {
    const int dx = in.integer(), dy = in.integer();
    // Tiling a frame over its own area with an offset brings what leaves one edge back in at the
    // opposite one.
    each_frame(layer, [&](const Image& frame) { return tiled(frame, frame.width, frame.height, dx, dy); });
}

void turn(Layer& layer, Words& in) {
    const int quarters = in.integer();
    each_frame(layer, [&](const Image& frame) { return turned(frame, quarters); });
}

void rotate(Layer& layer, Words& in) {
    const double degrees = in.real();
    each_frame(layer, [&](const Image& frame) { return rotated(frame, degrees); });
}

void mirror(Layer& layer, Words&) {
    // The frame and its flipped copy become one image, so only half of a symmetrical thing has to
    // be drawn.
    each_frame(layer, [](const Image& frame) { return laid_out({frame, flipped_x(frame)}, 2); });
}

void outline(Layer& layer, Words& in) {
    const Rgba colour = has_value(in) ? in.colour() : INK;
    each_frame(layer, [&](const Image& frame) { return outlined(frame, colour); });
}

void recolour(Layer& layer, const Swaps& swaps) {
    each_pixel(layer, [&](Rgba pixel) { return swapped(pixel, swaps); });
}

void tint(Layer& layer, Words& in) {
    const Rgba colour = in.colour();
    // Without an amount the tint is total; 25 mixes in a quarter of the colour.
    const double amount = has_value(in) ? read_share(in) : 1;
    each_pixel(layer, [&](Rgba pixel) { return mix(pixel, colour, amount); });
}

void hue(Layer& layer, Words& in) {
    const double degrees = in.real();
    each_pixel(layer, [&](Rgba pixel) {
        const Hsl old = to_hsl(pixel);
        // Ink keeps its colour, so outlines stay as they are. The sum is not wrapped here: 350
        // turned by 20 is passed on as 370. Alpha travels separately, as the hue, saturation and
        // lightness do not hold it.
        return pixel == INK ? pixel : to_rgba({old.h + degrees, old.s, old.l}, pixel.a);
    });
}

void alpha(Layer& layer, Words& in) {
    const double share = read_share(in);
    // Scales the alpha that is there rather than setting it: 200 at 50 percent becomes 100.
    each_pixel(layer, [&](Rgba pixel) { return Rgba(pixel.r, pixel.g, pixel.b, std::lround(pixel.a * share)); });
}

void dither(Layer& layer, Words& in) {
    const double share = read_share(in);
    for (Image& frame : layer.frames) {
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // The pattern is tied to the layer's position as read so far, not to the frame's
                // corner, so uncentred layers side by side continue one pattern. Pixels whose
                // threshold exceeds the share are emptied; the others stay untouched.
                if (dither_threshold(layer.x + x, layer.y + y) > share) frame.at(x, y) = {};
            }
        }
    }
}

/// As the night tiles: a sprite drawn over the tiles takes it on by the night's darkness.
void night(Layer& layer, Words&) {
    each_pixel(layer, [](Rgba pixel) {
        // The colour is darkened as if opaque and gets its own alpha back afterwards.
        Rgba dark = by_night({pixel.r, pixel.g, pixel.b, 255});
        dark.a = pixel.a;
        return dark;
    });
}

void cut(Layer& layer, Words& in) {
    const int width = in.size(), height = in.size();
    std::vector<Image> cells;
    for (const Image& frame : layer.frames) std::ranges::move(cut_up(frame, width, height), std::back_inserter(cells));
    // If no cell came out the old frames stay, because draw_layer needs at least one.
    if (!cells.empty()) layer.frames = std::move(cells);
}

void pick(Layer& layer, Words& in) {
    std::vector<Image> picked;
    for (const int index : in.list(in.word())) {
        if (index < 0 || index >= std::ssize(layer.frames)) throw ArtError("there is no frame {}", index);
        // Copied, not moved, since the list may name a frame twice: 0, 1, 2, 1 makes a swing of
        // four frames from three.
        picked.push_back(layer.frames[index]);
    }
    layer.frames = std::move(picked);
}

// One plain function for each mode, as the table holds function pointers. A later mode word
// replaces an earlier one.
template <Layer::Mode MODE>
void set_mode(Layer& layer, Words&) {
    layer.mode = MODE;
}

// The names here also decide where optional values and positions end, so a new entry changes how
// the words before it are read. Each function must take exactly its own values from the words.
const std::map<std::string_view, void (*)(Layer&, Words&)> MODIFIERS = {
    {"flipx", [](Layer& layer, Words&) { each_frame(layer, flipped_x); }},
    {"flipy", [](Layer& layer, Words&) { each_frame(layer, flipped_y); }},
    {"trim", [](Layer& layer, Words&) { each_frame(layer, trimmed); }},
    {"nine", [](Layer& layer, Words& in) { fit_to_size(layer, in, nine_sliced); }},
    {"swap", [](Layer& layer, Words& in) { recolour(layer, in.swaps(false)); }},
    {"dye", [](Layer& layer, Words& in) { recolour(layer, in.swaps(true)); }},
    {"strip", [](Layer& layer, Words& in) { layer.frames = {laid_out(layer.frames, in.size())}; }},
    {"centre", [](Layer& layer, Words&) { layer.centred = true; }},
    {"crop", crop},
    {"pad", pad},
    {"scale", scale},
    {"stretch", stretch},
    {"tile", tile},
    {"roll", roll},
    {"turn", turn},
    {"rotate", rotate},
    {"mirror", mirror},
    {"outline", outline},
    {"tint", tint},
    {"hue", hue},
    {"alpha", alpha},
    {"dither", dither},
    {"night", night},
    {"cut", cut},
    {"pick", pick},
    {"behind", set_mode<Layer::BEHIND>},
    {"inside", set_mode<Layer::INSIDE>},
    {"erase", set_mode<Layer::ERASE>},
    {"mask", set_mode<Layer::MASK>},
};

}  // namespace

bool is_modifier(std::string_view name) { return MODIFIERS.contains(name); }

void apply_modifiers(Layer& layer, Words& words) {
    while (!words.done()) {
        const std::string name = words.word();
        // Each modifier has used up its values by now, so a value too many ends up here as an
        // unknown name.
        if (!is_modifier(name)) throw ArtError("unknown modifier '{}'", name);
        MODIFIERS.at(name)(layer, words);
    }
}

void draw_layer(Image& canvas, const Layer& layer, size_t frame) {
    // Layers with fewer frames than the picture start over: frame 7 of a layer with 3 shows its
    // frame 1.
    const Image& image = layer.frames[frame % layer.frames.size()];
    const int left = layer.x - (layer.centred ? image.width / 2 : 0);
    const int top = layer.y - (layer.centred ? image.height / 2 : 0);
    if (layer.mode == Layer::OVER) return canvas.draw(image, left, top);

    // The walk covers the whole canvas and not just the image, as a mask also clears what lies
    // outside the image.
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const Rgba fresh = image.get(x - left, y - top), old = canvas.at(x, y);
            // Paints only where the canvas already has something, in proportion to the new pixel's
            // alpha.
            if (layer.mode == Layer::INSIDE && old.a > 0) canvas.at(x, y) = mix(old, fresh, fresh.a / 255.0);
            // The new pixel selects which mode clears here: erase where the image has something,
            // mask where it is empty. Even a faint pixel counts in full.
            if (layer.mode == (fresh.a > 0 ? Layer::ERASE : Layer::MASK)) canvas.at(x, y) = {};
            if (layer.mode == Layer::BEHIND && fresh.a > 0) {
                // The new pixel goes down first and the old one, saved above, is blended over it,
                // so it shows only through gaps and translucent places.
                canvas.at(x, y) = fresh;
                canvas.blend(x, y, old);
            }
        }
    }
}

}  // namespace vorlani::bake
