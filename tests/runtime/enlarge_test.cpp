/*
 * Checks paint_enlarged(), which writes a picture straight into display memory, against
 * stretch_opaque() putting the same picture at the same place on a black image. The reference is
 * made once for each place, then compared pixel by pixel for two parts of the window, with red and
 * blue swapped or not. The comparison is exact, so both must round fractional places alike.
 */
#include "runtime/enlarge.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/pictures.h"

namespace vorlani {
namespace {

/// The window's pixels as enlarged straight onto the display, against the picture stretched over a black window.
struct Enlarging {
    const char* name;
    Rect to;
};

class PaintEnlargedTest : public testing::TestWithParam<Enlarging> {};

TEST_P(PaintEnlargedTest, PaintsWhatStretchingOverBlackDoes) {
    constexpr Size WINDOW{150, 90};
    const Image picture = solid_picture({16, 9});
    Image expected(WINDOW, BLACK | OPAQUE);
    stretch_opaque({&expected, {0, 0, WINDOW.width, WINDOW.height}}, picture, GetParam().to);

    // The whole window, and a strip of it whose edges cut through enlarged pixels.
    for (const PixelArea part : {PixelArea{0, 0, WINDOW.width, WINDOW.height}, PixelArea{33, 5, 97, 61}}) {
        for (const bool swap : {false, true}) {
            // Wider than the window by five, so that rows stepped by the window's width would land
            // askew.
            constexpr int PITCH = WINDOW.width + 5;
            // The filler gives away a pixel of the part that was left unpainted, also in the black
            // around the picture.
            std::vector<Pixel> display(static_cast<std::size_t>(PITCH) * WINDOW.height, 0x12345678);
            // The pointer is to the part's own first pixel, 5 * 155 + 33 = 808 for the strip,
            // while the part and the picture's place stay in window coordinates.
            paint_enlarged(display.data() + part.top * PITCH + part.left, PITCH, part, &picture, GetParam().to, swap);
            for (int y = part.top; y < part.bottom; ++y) {
                for (int x = part.left; x < part.right; ++x) {
                    const Pixel wanted = expected.row(y)[x];
                    ASSERT_EQ(display[y * PITCH + x], swap ? swapped_red_blue(wanted) : wanted)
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
