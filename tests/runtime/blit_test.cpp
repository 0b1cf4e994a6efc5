#include "runtime/blit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/pictures.h"

namespace vorlani {
namespace {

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

/// A long row is blended in one sweep and a short one pixel by pixel; cut into short strips, a long row must come out
/// the same, over clear pixels above all, where the colour drawn is taken as it is.
TEST(Blit, ALongRowBlendsAsItsShortStripsDo) {
    constexpr int STRIP = 8;
    for (const int width : {32, 33, 64, 77}) {
        const Image source = mixed_picture({width, 6}, 4);
        // Below, a picture of every kind of pixel, and one wholly clear, which a clear pixel must leave as it is.
        for (const Image& below : {mixed_picture({width + 10, 10}, 7), Image({width + 10, 10})}) {
            const PixelArea clip{0, 0, below.width, below.height};
            Image whole = below, in_strips = below;
            blit({&whole, clip}, source, {0, 0, width, 6}, {3, 2, 1.0 * width, 6}, {});
            for (int left = 0; left < width; left += STRIP) {
                const int count = std::min(STRIP, width - left);
                blit({&in_strips, clip}, source, {left, 0, left + count, 6}, {3.0 + left, 2, 1.0 * count, 6}, {});
            }
            EXPECT_EQ(whole.pixels, in_strips.pixels) << width << " pixels wide";
        }
    }
}

/// An enlarged picture, as a text box at the window's scale, or a shrunk one: each pixel is painted as blitting the one
/// source pixel that lands on it would, whole rows and half-seen pixels over clear ones included.
TEST(Blit, ScaledPaintsEachPixelAsItsSourcePixelAlone) {
    const Image source = mixed_picture({48, 9}, 2);
    Image below = mixed_picture({260, 50}, 6);
    // Clear pixels below too, where the colour goes on unmixed.
    for (int x = 0; x < below.width; x += 3) below.row(x % below.height)[x] = 0;
    const PixelArea clip{0, 0, 250, 48};
    for (const Ink ink : {Ink{}, Ink{WHITE, 0.45}, Ink{0x40C0FF, 0.8}, Ink{0x102030, 0.7, true}}) {
        for (const Rect to : {Rect{2, 1, 240, 45}, Rect{-3.5, 2.25, 250.5, 31}, Rect{245, 0, -240, 45},
                              Rect{3, 4, 30, 5.5}, Rect{40, 4, -31.5, 7}}) {
            Image enlarged = below, one_by_one = below;
            blit({&enlarged, clip}, source, {0, 0, source.width, source.height}, to, ink);
            const PixelArea area = covered_pixels(to, clip);
            for (int y = area.top; y < area.bottom; ++y) {
                for (int x = area.left; x < area.right; ++x) {
                    const int column = source_at(x, to.x, to.width, source.width);
                    const int row = source_at(y, to.y, to.height, source.height);
                    blit({&one_by_one, clip}, source, {column, row, column + 1, row + 1}, {1.0 * x, 1.0 * y, 1, 1},
                         ink);
                }
            }
            EXPECT_EQ(enlarged.pixels, one_by_one.pixels) << to.x << ", " << to.y << " alpha " << ink.alpha;
        }
    }
}

}  // namespace
}  // namespace vorlani
