#include "runtime/blit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vorlani {
namespace {

/// Solid, half-seen, nearly clear and clear pixels side by side, in several colours.
Image mixed_picture(Size size, unsigned seed) {
    constexpr Pixel ALPHAS[] = {0xFF000000, 0x80000000, 0x03000000, 0};
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const unsigned n = x * 7 + y * 13 + seed;
            image.row(y)[x] = ALPHAS[n % 4] | (n * 37 & 0xFF) | (n * 91 & 0xFF) << 8 | (n * 53 & 0xFF) << 16;
        }
    }
    return image;
}

struct Laying {
    const char* name;
    Rect to;
    Ink ink;
};

class LaidPixelsTest : public testing::TestWithParam<Laying> {};

TEST_P(LaidPixelsTest, PaintPixelForPixelWhatTheBlitWould) {
    const Image source = mixed_picture({12, 10}, 1);
    const PixelArea part{1, 2, 11, 9};
    const Image below = mixed_picture({40, 30}, 5);
    const PixelArea clip{2, 1, 38, 27};

    Image blitted = below, laid_over = below;
    blit({&blitted, clip}, source, part, GetParam().to, GetParam().ink);
    const PixelArea area = covered_pixels(GetParam().to, clip);
    const Image laid = laid_pixels(source, part, GetParam().to, area, GetParam().ink);
    blit({&laid_over, clip}, laid, {0, 0, laid.width, laid.height},
         {1.0 * area.left, 1.0 * area.top, 1.0 * area.width(), 1.0 * area.height()}, {});

    EXPECT_EQ(laid_over.pixels, blitted.pixels);
}

INSTANTIATE_TEST_SUITE_P(Inks, LaidPixelsTest,
                         testing::Values(Laying{"enlarged", {3.5, 2.25, 25, 17.5}, {}},
                                         Laying{"shrunk_and_faded", {5, 4, 7.3, 5.1}, {WHITE, 0.45}},
                                         Laying{"faded_at_its_size", {4, 3, 10, 7}, {WHITE, 0.45}},
                                         Laying{"tinted", {0, 0, 20, 14}, {0x40C0FF, 0.8}},
                                         Laying{"silhouette", {10, 6, 20, 14}, {0x102030, 1, true}},
                                         Laying{"mirrored_past_the_clip", {45, -3, -30, 21}, {WHITE, 0.6}}),
                         [](const testing::TestParamInfo<Laying>& info) { return info.param.name; });

/// Drawn the size it is, a picture is painted a row at a time; mirrored, a pixel at a time. Both must lay the same.
TEST(Blit, PixelForPixelPaintsWhatAMirroredPictureMirroredBackDoes) {
    const Image source = mixed_picture({12, 10}, 3);
    Image mirrored(source.size());
    for (int y = 0; y < source.height; ++y)
        std::reverse_copy(source.row(y), source.row(y) + source.width, mirrored.row(y));
    const Image below = mixed_picture({40, 30}, 8);
    const PixelArea clip{2, 1, 38, 27};
    for (const Ink ink : {Ink{WHITE, 0.45}, Ink{0x40C0FF, 0.8}, Ink{0x102030, 0.7, true}}) {
        // Inside, between pixels, and cut by the clip on each side.
        for (const Rect to : {Rect{6, 5, 10, 7}, Rect{3.25, 2.75, 10, 7}, Rect{31, -2, 10, 7}, Rect{-3, 24, 10, 7}}) {
            Image straight = below, twice = below;
            blit({&straight, clip}, source, {1, 2, 11, 9}, to, ink);
            blit({&twice, clip}, mirrored, {1, 2, 11, 9}, {to.x + to.width, to.y, -to.width, to.height}, ink);
            EXPECT_EQ(straight.pixels, twice.pixels) << to.x << ", " << to.y << " alpha " << ink.alpha;
        }
    }
}

/// The window's pixels as enlarged straight onto the display, against the picture stretched over a black window.
struct Enlarging {
    const char* name;
    Rect to;
};

class PaintEnlargedTest : public testing::TestWithParam<Enlarging> {};

TEST_P(PaintEnlargedTest, PaintsWhatStretchingOverBlackDoes) {
    constexpr Size WINDOW{150, 90};
    Image picture = mixed_picture({16, 9}, 2);
    for (Pixel& pixel : picture.pixels) pixel |= OPAQUE;
    Image expected(WINDOW, BLACK | OPAQUE);
    stretch_opaque({&expected, {0, 0, WINDOW.width, WINDOW.height}}, picture, GetParam().to);

    const auto swapped = [](Pixel pixel) { return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16; };
    // The whole window, and a strip of it whose edges cut through enlarged pixels.
    for (const PixelArea part : {PixelArea{0, 0, WINDOW.width, WINDOW.height}, PixelArea{33, 5, 97, 61}}) {
        for (const bool swap : {false, true}) {
            constexpr int PITCH = WINDOW.width + 5;
            std::vector<Pixel> display(static_cast<std::size_t>(PITCH) * WINDOW.height, 0x12345678);
            paint_enlarged(display.data() + part.top * PITCH + part.left, PITCH, part, &picture, GetParam().to, swap);
            for (int y = part.top; y < part.bottom; ++y) {
                for (int x = part.left; x < part.right; ++x) {
                    const Pixel wanted = expected.row(y)[x];
                    ASSERT_EQ(display[y * PITCH + x], swap ? swapped(wanted) : wanted)
                        << x << ", " << y << (swap ? ", swapped" : "");
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Places, PaintEnlargedTest,
                         testing::Values(Enlarging{"its_own_size", {7, 3, 16, 9}}, Enlarging{"twice", {0, 0, 32, 18}},
                                         Enlarging{"five_times_off_the_pixel", {2.5, 1, 80, 45}},
                                         Enlarging{"eight_times", {5, 2, 128, 72}},
                                         Enlarging{"nine_times_past_the_edges", {-20, -8, 144, 81}},
                                         Enlarging{"by_a_fraction", {3, 4, 141.5, 79.6}},
                                         Enlarging{"shrunk", {10, 10, 8, 5}}),
                         [](const testing::TestParamInfo<Enlarging>& info) { return info.param.name; });

}  // namespace
}  // namespace vorlani
