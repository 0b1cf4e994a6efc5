#include "runtime/window_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "support/pictures.h"

namespace vorlani {
namespace {

constexpr Size WINDOW{200, 120};

/// Laid pixels of every weight, from clear to solid, as a half seen-through button has.
std::shared_ptr<const Image> test_laid(Size size) {
    auto image = std::make_shared<Image>(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x)
            image->row(y)[x] = static_cast<Pixel>((x * 37 + y * 11) % 256) << 24 | (0x30A0F0 + x * 7 + y);
    }
    return image;
}

/// Laid pixels as a button's enlarged `scale` times from its corner, which is clear.
std::shared_ptr<const Image> test_button(Size size, int scale = 7) {
    const int seed = scale - 7;
    auto image = std::make_shared<Image>(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int column = x / scale, row = y / scale;
            const Pixel weight = column + row == 0 ? 0 : 0x30 + (column * 41 + row * 23 + seed) % 0xC0;
            image->row(y)[x] = weight << 24 | (0x40C020 + column * 9 + row * 3 + seed * 0x10101);
        }
    }
    return image;
}

PixelArea pixels_of(Rect at) { return {round(at.x), round(at.y), round(at.x + at.width), round(at.y + at.height)}; }

/// A box as the dialogue's, on a clear frame larger than itself, with a sign over its right: solid but for its corners
/// and for one row with a pixel half seen through.
Image test_box() {
    Image box({16, 9});
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const bool sign = y == 2 && x >= 10 && x < 13;
            const bool clear = !sign && (y < 3 || x < 2 || x > 13 || ((y == 3 || y == 8) && (x == 2 || x == 13)));
            const Pixel weight = clear ? 0 : y == 6 && x == 6 ? 0x80 : 0xFF;
            box.row(y)[x] = weight << 24 | (0xF0E0C0 - x * 5 - y * 3);
        }
    }
    return box;
}

/// What is done to the window, in order: the picture goes over `area`, a translucent rectangle does, laid pixels go
/// there as a touch button's do, those of an enlarged button do, or the box is drawn over it enlarged.
enum class Kind { PICTURE, FILL, LAY, BUTTON, BOX };
struct Step {
    Kind kind = Kind::FILL;
    Rect area;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

class WindowFrameTest : public testing::TestWithParam<Case> {
protected:
    const Image picture = solid_picture({16, 9});
    const Image box = test_box();

    /// The window painted in full at every step, as it was before only the drawn parts were painted.
    Image painted_in_full() const {
        Image window(WINDOW, BLACK | OPAQUE);
        const Paintable whole{&window, {0, 0, WINDOW.width, WINDOW.height}};
        for (const Step& step : GetParam().steps) {
            if (step.kind == Kind::PICTURE) {
                stretch_opaque(whole, picture, step.area);
            } else if (step.kind == Kind::LAY) {
                const auto laid = test_laid({round(step.area.width), round(step.area.height)});
                blit(whole, *laid, {0, 0, laid->width, laid->height}, step.area, {});
            } else if (step.kind == Kind::BUTTON) {
                const auto laid = test_button({round(step.area.width), round(step.area.height)});
                blit(whole, *laid, {0, 0, laid->width, laid->height}, step.area, {});
            } else if (step.kind == Kind::BOX) {
                blit(whole, box, {0, 0, box.width, box.height}, step.area, {});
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
            if (step.kind == Kind::PICTURE) {
                frame.show_picture(picture, step.area);
            } else if (step.kind == Kind::LAY) {
                const Rect at = step.area;
                frame.lay(test_laid({round(at.width), round(at.height)}), pixels_of(at));
            } else if (step.kind == Kind::BUTTON) {
                const Rect at = step.area;
                frame.lay(test_button({round(at.width), round(at.height)}), pixels_of(at));
            } else if (step.kind == Kind::BOX) {
                blit(onto, box, {0, 0, box.width, box.height}, step.area, {});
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
            ASSERT_EQ(display[y * pitch + x], swapped_red_blue(expected.row(y)[x])) << x << ", " << y;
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
    testing::Values(
        Case{"black", {}}, Case{"letterboxed", {{Kind::PICTURE, {12.5, 7, 170.5, 96}}}},
        Case{"whole_window", {{Kind::PICTURE, {0, 0, 200, 120}}}},
        Case{"drawn_over_in_several_places",
             {{Kind::PICTURE, {12.5, 7, 170.5, 96}},
              {Kind::FILL, {3, 4, 20, 10}},
              {Kind::FILL, {60.5, 50, 90, 30.5}},
              {Kind::FILL, {150, 100, 60, 40}},
              {Kind::FILL, {70, 55, 10, 10}}}},
        Case{"drawn_before_the_picture", {{Kind::FILL, {0, 0, 200, 20}}, {Kind::PICTURE, {20, 10, 160, 90}}}},
        Case{"two_pictures",
             {{Kind::PICTURE, {0, 0, 200, 120}}, {Kind::FILL, {30, 30, 40, 40}}, {Kind::PICTURE, {50, 20, 80, 45}}}},
        Case{"laid_over_the_picture_and_under_a_rectangle",
             {{Kind::PICTURE, {12.5, 7, 170.5, 96}},
              {Kind::LAY, {4, 60, 40, 50}},
              {Kind::LAY, {150, 64, 36, 36}},
              {Kind::FILL, {160, 90, 30, 20}}}},
        // The second reaches the first piece shown, the first only through the strips they share.
        Case{"laid_over_each_other_across_strips",
             {{Kind::PICTURE, {0, 0, 200, 120}},
              {Kind::LAY, {40, 65, 50, 25}},
              {Kind::LAY, {80, 50, 40, 30}},
              {Kind::LAY, {115, 75, 30, 20}}}},
        // Laid on rows and strips that are drawn on already, inside and across their edge, and beside them.
        Case{"laid_over_what_is_drawn",
             {{Kind::PICTURE, {12.5, 7, 170.5, 96}},
              {Kind::FILL, {30, 30, 60, 40}},
              {Kind::BUTTON, {40, 40, 37, 20}},
              {Kind::LAY, {80, 55, 50, 30}},
              {Kind::BUTTON, {140, 30, 29, 29}}}},
        Case{"laid_before_the_picture", {{Kind::LAY, {10, 10, 60, 20}}, {Kind::PICTURE, {0, 0, 200, 120}}}},
        // Buttons alone in their strips go straight onto the enlarged picture, one of them across two pieces shown.
        Case{"laid_alone_in_the_same_strips_on_other_rows",
             {{Kind::PICTURE, {12.5, 7, 170.5, 96}},
              {Kind::LAY, {6, 8, 30, 20}},
              {Kind::LAY, {14, 50, 30, 20}},
              {Kind::LAY, {60, 30, 20, 20}},
              {Kind::FILL, {150, 5, 20, 20}}}},
        // Where the picture and a button repeat a row at once, where only one does, where a button begins or ends,
        // and over others that do not.
        Case{"buttons_over_the_picture",
             {{Kind::PICTURE, {20, 15, 160, 90}},
              {Kind::BUTTON, {40, 35, 37, 30}},
              {Kind::LAY, {90, 58, 20, 12}},
              {Kind::BUTTON, {100, 55, 29, 29}},
              {Kind::BUTTON, {110, 65, 31, 20}},
              {Kind::BUTTON, {5, 90, 40, 25}},
              {Kind::FILL, {160, 90, 30, 20}}}},
        // Over each other, where their rows repeat on different rows of the window, and across the picture's edges
        // onto black.
        Case{"buttons_over_each_other",
             {{Kind::PICTURE, {20, 15, 160, 90}},
              {Kind::BUTTON, {40, 35, 37, 30}},
              {Kind::BUTTON, {52, 38, 33, 30}},
              {Kind::BUTTON, {60, 50, 30, 29}}}},
        Case{"buttons_across_the_edges_of_the_picture",
             {{Kind::PICTURE, {12.5, 30, 170.5, 60}},
              {Kind::BUTTON, {60, 10, 37, 40}},
              {Kind::BUTTON, {120, 75, 37, 40}},
              {Kind::BUTTON, {2, 40, 30, 29}}}},
        Case{"buttons_over_a_picture_enlarged_by_a_fraction",
             {{Kind::PICTURE, {12.5, 7, 170.5, 96}},
              {Kind::BUTTON, {40, 35, 37, 30}},
              {Kind::BUTTON, {60, 50, 30, 29}}}},
        Case{"laid_under_a_second_picture",
             {{Kind::PICTURE, {0, 0, 200, 120}}, {Kind::LAY, {40, 20, 60, 40}}, {Kind::PICTURE, {50, 20, 80, 45}}}},
        Case{"past_the_edges", {{Kind::PICTURE, {-40, -20, 280, 160}}, {Kind::FILL, {-10, 110, 300, 50}}}},
        // A whole number of pixels for each of the picture's, as a window a whole size of it has.
        Case{"whole_scales",
             {{Kind::PICTURE, {-37, -20, 320, 180}},
              {Kind::PICTURE, {4, 6, 80, 45}},
              {Kind::FILL, {30, 20, 20, 20}},
              {Kind::PICTURE, {120.5, 60, 64, 36}},
              {Kind::PICTURE, {101, 3, 16, 9}},
              {Kind::PICTURE, {150, 100, 32, 18}}}},
        // Under the box's solid rows only the strips it covers in part are enlarged; across strips, at their edges,
        // from the window's edge to past it, over a button, and over another box.
        Case{"box_over_the_picture",
             {{Kind::PICTURE, {12.5, 7, 170.5, 96}},
              {Kind::BOX, {10, 70, 180, 45}},
              {Kind::BOX, {64, 8, 64.5, 24}},
              {Kind::LAY, {150, 20, 36, 36}},
              {Kind::BOX, {-5, 30, 230, 30}},
              {Kind::BOX, {20, 76, 96, 30}}}},
        Case{"shrunk", {{Kind::PICTURE, {0, 0, 200, 120}}, {Kind::PICTURE, {10, 10, 8, 5}}}},
        Case{"whole_scale_shown_alone", {{Kind::PICTURE, {4, 6, 192, 108}}}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

/// Where the buttons below go, over the picture shown at `BUTTONS_PICTURE_AT`.
constexpr PixelArea BUTTON_AT{40, 35, 77, 65};
constexpr Rect BUTTONS_PICTURE_AT{20, 15, 160, 90};

/// The window as blitting draws the picture and the button over it.
Image blitted_with_button(const Image& picture, const Image& button) {
    Image expected(WINDOW, BLACK | OPAQUE);
    const Paintable whole{&expected, {0, 0, WINDOW.width, WINDOW.height}};
    stretch_opaque(whole, picture, BUTTONS_PICTURE_AT);
    blit(whole, button, {0, 0, BUTTON_AT.width(), BUTTON_AT.height()},
         {1.0 * BUTTON_AT.left, 1.0 * BUTTON_AT.top, 1.0 * BUTTON_AT.width(), 1.0 * BUTTON_AT.height()}, {});
    return expected;
}

/// What the frame puts onto a display of the window's size, showing the picture with the button laid over it.
std::vector<Pixel> shown_with_button(WindowFrame& frame, const Image& picture, std::shared_ptr<const Image> button,
                                     bool swap_red_blue) {
    frame.begin(WINDOW);
    frame.show_picture(picture, BUTTONS_PICTURE_AT);
    frame.lay(std::move(button), BUTTON_AT);
    std::vector<Pixel> display(static_cast<std::size_t>(WINDOW.width) * WINDOW.height);
    frame.copy_to(display.data(), WINDOW.width, swap_red_blue);
    return display;
}

// What is kept of laid pixels from frame to frame belongs to those pixels alone, and goes with them.
TEST(WindowFrameButtons, ShowOtherPixelsLaidInTheirPlace) {
    const Image picture = solid_picture({16, 9});
    WindowFrame frame;
    for (const int scale : {7, 3, 7, 4, 9, 4}) {
        const auto button = test_button({BUTTON_AT.width(), BUTTON_AT.height()}, scale);
        const Image expected = blitted_with_button(picture, *button);
        const std::vector<Pixel> display = shown_with_button(frame, picture, button, false);
        ASSERT_EQ(display, expected.pixels) << scale;
    }
}

// Over a pixel of the picture that is clear, a laid one goes as it is, weight and all, as blitting puts it there.
TEST(WindowFrameButtons, GoOntoClearPixelsOfThePictureAsTheyAre) {
    Image picture = solid_picture({16, 9});
    for (int y = 3; y < 6; ++y) {
        for (int x = 4; x < 10; x += 2) picture.row(y)[x] &= WHITE;
    }
    const auto button = test_button({BUTTON_AT.width(), BUTTON_AT.height()});
    const Image expected = blitted_with_button(picture, *button);
    for (const bool swap_red_blue : {false, true}) {
        WindowFrame frame;
        const std::vector<Pixel> display = shown_with_button(frame, picture, button, swap_red_blue);
        for (int y = BUTTON_AT.top; y < BUTTON_AT.bottom; ++y) {
            for (int x = BUTTON_AT.left; x < BUTTON_AT.right; ++x) {
                const Pixel shown = display[y * WINDOW.width + x];
                ASSERT_EQ(swap_red_blue ? swapped_red_blue(shown) : shown, expected.row(y)[x]) << x << ", " << y;
            }
        }
    }
}

// What is worked out once for laid pixels holds only while frames lay them alike: over other rows of the picture, in
// the other order of red and blue, in another order, or after a frame that laid nothing, they must show as if new.
TEST(WindowFrameButtons, ShowAsIfNewWhenTheFrameAroundThemChanges) {
    const Image picture = solid_picture({16, 9});
    const std::vector<std::pair<std::shared_ptr<const Image>, PixelArea>> buttons{
        {test_button({37, 30}), {40, 35, 77, 65}}, {test_button({29, 29}, 4), {60, 50, 89, 79}}};
    struct Shown {
        Rect picture;
        bool swap_red_blue = true;
        std::vector<int> laid{0, 1};
    };
    const Rect whole_scale{20, 15, 160, 90}, by_a_fraction{12.5, 7, 170.5, 96};
    const std::vector<Shown> frames{
        {whole_scale},   {by_a_fraction}, {by_a_fraction, false}, {by_a_fraction, true, {1, 0}},
        {by_a_fraction}, {{}, true, {}},  {by_a_fraction}};
    WindowFrame frame;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const Shown& shown = frames[index];
        Image expected(WINDOW, BLACK | OPAQUE);
        frame.begin(WINDOW);
        if (shown.laid.empty()) {
            // Painted everywhere, so that nothing goes onto the enlarged picture.
            frame.show_image(expected);
        } else {
            const Paintable whole{&expected, {0, 0, WINDOW.width, WINDOW.height}};
            stretch_opaque(whole, picture, shown.picture);
            frame.show_picture(picture, shown.picture);
            for (const int laid : shown.laid) {
                const auto& [pixels, at] = buttons[laid];
                blit(whole, *pixels, {0, 0, pixels->width, pixels->height},
                     {1.0 * at.left, 1.0 * at.top, 1.0 * at.width(), 1.0 * at.height()}, {});
                frame.lay(pixels, at);
            }
        }
        std::vector<Pixel> display(static_cast<std::size_t>(WINDOW.width) * WINDOW.height);
        frame.copy_to(display.data(), WINDOW.width, shown.swap_red_blue);
        for (Pixel& pixel : expected.pixels) pixel = shown.swap_red_blue ? swapped_red_blue(pixel) : pixel;
        ASSERT_EQ(display, expected.pixels) << "frame " << index;
    }
}

}  // namespace
}  // namespace vorlani
