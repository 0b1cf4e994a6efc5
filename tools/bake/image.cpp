/*
 * Paints, cuts and scales pictures, recolours them for the night, and moves them to and from PNG
 * files. Painting goes through blend, which clips and mixes by alpha. Cropping and scaling read
 * through get, so what lies outside the picture comes out see-through.
 */
#include "bake/image.h"

#include <png.h>

#include <algorithm>

#include "bake/source.h"

namespace vorlani::bake {

Rgba by_night(Rgba colour) {
    const auto channel = [](double value) { return static_cast<uint8_t>(std::min(value, 255.0)); };
    const int grey = (3 * colour.r + 6 * colour.g + colour.b) / 10;
    if (colour.a == GLOWING) {
        // Glass shows the lamp behind it; what has a light of its own keeps it.
        const bool is_glass = colour.b > colour.r && colour.g > colour.r && colour.b > colour.g;
        // Glass of {100, 190, 210} has a grey of 165 and becomes {255, 199, 115}.
        return is_glass ? Rgba{255, channel(grey * 0.6 + 100), channel(grey * 0.7), 255}
                        : Rgba{colour.r, colour.g, colour.b, 255};
    }
    // Night tiles are drawn over the day's, whose shadows are there already.
    if (colour.a < GLOWING) return {};
    // The added constants tint even black, which becomes {8, 10, 40}. White becomes {115, 134,
    // 200}.
    return {channel(colour.r * 0.32 + grey * 0.10 + 8), channel(colour.g * 0.40 + grey * 0.09 + 10),
            channel(colour.b * 0.46 + grey * 0.17 + 40), 255};
}

void Image::blend(int x, int y, Rgba colour) {
    if (colour.a == 0 || !contains(x, y)) return;
    Rgba& under = at(x, y);
    // Nothing shows through, or nothing lies beneath, so the colour goes in with its alpha
    // unchanged.
    if (colour.a == 255 || under.a == 0) {
        under = colour;
        return;
    }
    // How much of the lower colour is left. Red 200 at alpha 128 over an opaque red 100 has
    // weights of 128 and 127, and gives 150.
    const int showing = under.a * (255 - colour.a) / 255;
    const int alpha = colour.a + showing;
    const auto mix = [&](int top, int bottom) {
        return static_cast<uint8_t>((top * colour.a + bottom * showing + alpha / 2) / alpha);
    };
    under = {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), static_cast<uint8_t>(alpha)};
}

void Image::fill(int left, int top, int w, int h, Rgba colour) {
    for (int y = top; y < top + h; ++y) {
        for (int x = left; x < left + w; ++x) blend(x, y, colour);
    }
}

void Image::draw(const Image& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) blend(left + x, top + y, picture.at(x, y));
    }
}

Image Image::cropped(int left, int top, int w, int h) const {
    Image result(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) result.at(x, y) = get(left + x, top + y);
    }
    return result;
}

// Each new pixel takes the old one under its centre: from 4 wide to 2, columns 0 and 1 read
// columns 1 and 3.
Image Image::resized(int w, int h) const {
    Image result(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            result.at(x, y) = get((2 * x + 1) * width / (2 * w), (2 * y + 1) * height / (2 * h));
    }
    return result;
}

void write_png(const Path& file, const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // Rgba has its four bytes in the order of PNG_FORMAT_RGBA, so the pixels go out as they are.
    // The stride of 0 means rows without gaps.
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), png.message));
    }
}

Image read_png(const Path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, file.c_str())) throw SourceError(file, 0, png.message);
    // Has to stand between the two calls: the first fills in the file's own format, and the second
    // converts to the one set here.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) throw SourceError(file, 0, png.message);
    return image;
}

}  // namespace vorlani::bake
