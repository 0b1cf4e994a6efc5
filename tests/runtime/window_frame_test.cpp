#include "runtime/window_frame.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorlani {
namespace {

constexpr Size WINDOW{200, 120};

/// No two neighbours alike, so that a pixel taken from the wrong place shows.
Image test_picture(Size size) {
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x)
            image.row(y)[x] = OPAQUE | (x * 13 & 0xFF) | (y * 29 & 0xFF) << 8 | 0x40 << 16;
    }
    return image;
}

/// What is done to the window, in order: the picture goes over `area`, or a translucent rectangle does.
struct Step {
    bool picture = false;
    Rect area;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

Pixel swapped(Pixel pixel) { return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16; }

class WindowFrameTest : public testing::TestWithParam<Case> {
protected:
    const Image picture = test_picture({16, 9});

    /// The window painted in full at every step, as it was before only the drawn parts were painted.
    Image painted_in_full() const {
        Image window(WINDOW, BLACK | OPAQUE);
        const Paintable whole{&window, {0, 0, WINDOW.width, WINDOW.height}};
        for (const Step& step : GetParam().steps) {
            if (step.picture) {
                stretch_opaque(whole, picture, step.area);
            } else {
                fill(whole, step.area, {0x2080FF, 0.5});
            }
        }
        return window;
    }

    void replay(WindowFrame& frame) const {
        frame.begin(WINDOW);
        const Paintable onto{&frame.canvas(), {0, 0, WINDOW.width, WINDOW.height}, &frame};
        for (const Step& step : GetParam().steps) {
            if (step.picture) {
                frame.show_picture(picture, step.area);
            } else {
                fill(onto, step.area, {0x2080FF, 0.5});
            }
        }
    }
};

TEST_P(WindowFrameTest, ShowsWhatPaintingEverythingWould) {
    const Image expected = painted_in_full();

    WindowFrame frame;
    replay(frame);
    // Rows wider than the window, as a display's may be, in the display's order of red and blue.
    const int pitch = WINDOW.width + 3;
    std::vector<Pixel> display(static_cast<std::size_t>(pitch) * WINDOW.height, 0x12345678);
    frame.copy_to(display.data(), pitch, true);
    for (int y = 0; y < WINDOW.height; ++y) {
        for (int x = 0; x < WINDOW.width; ++x) {
            ASSERT_EQ(display[y * pitch + x], swapped(expected.row(y)[x])) << x << ", " << y;
        }
    }
    EXPECT_EQ(frame.image().pixels, expected.pixels);

    // In pieces, as a display that repaints only what changed takes it.
    WindowFrame again;
    replay(again);
    std::vector<Pixel> same_order(static_cast<std::size_t>(WINDOW.width) * WINDOW.height);
    for (const PixelArea piece : {PixelArea{70, 0, 200, 61}, PixelArea{0, 61, 200, 120}, PixelArea{0, 0, 70, 61}}) {
        again.copy_to(same_order.data(), WINDOW.width, false, piece);
    }
    EXPECT_EQ(same_order, expected.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WindowFrameTest,
    testing::Values(Case{"black", {}}, Case{"letterboxed", {{true, {12.5, 7, 170.5, 96}}}},
                    Case{"whole_window", {{true, {0, 0, 200, 120}}}},
                    Case{"drawn_over_in_several_places",
                         {{true, {12.5, 7, 170.5, 96}},
                          {false, {3, 4, 20, 10}},
                          {false, {60.5, 50, 90, 30.5}},
                          {false, {150, 100, 60, 40}},
                          {false, {70, 55, 10, 10}}}},
                    Case{"drawn_before_the_picture", {{false, {0, 0, 200, 20}}, {true, {20, 10, 160, 90}}}},
                    Case{"two_pictures",
                         {{true, {0, 0, 200, 120}}, {false, {30, 30, 40, 40}}, {true, {50, 20, 80, 45}}}},
                    Case{"past_the_edges", {{true, {-40, -20, 280, 160}}, {false, {-10, 110, 300, 50}}}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace vorlani
