#include "runtime/sdl/surface_repaint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "runtime/canvas.h"

namespace vorlani {
namespace {

constexpr Size WINDOW{256, 144};
constexpr Size PICTURE{16, 9};
constexpr Uint32 OURS = 7, ANOTHER = 8;

using Strips = WindowFrame::Strips;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface new_surface(void* pixels = nullptr) {
    constexpr int pitch = WINDOW.width * static_cast<int>(sizeof(Pixel));
    SDL_Surface* made =
        pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, WINDOW.width, WINDOW.height, 32, pitch,
                                                    SDL_PIXELFORMAT_XRGB8888)
               : SDL_CreateRGBSurfaceWithFormat(0, WINDOW.width, WINDOW.height, 32, SDL_PIXELFORMAT_XRGB8888);
    return {made, SDL_FreeSurface};
}

SDL_Event window_event(Uint32 window, SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .windowID = window, .event = static_cast<Uint8>(what)}};
}

/// The picture fills the window, each of its rows 16 of the window's. As on the canvas, the next picture is drawn on
/// the other of two, while the one on show stays as it is.
struct Painting {
    std::array<Image, 2> pictures{Image{PICTURE, 0xFF102030}, Image{PICTURE, 0xFF102030}};
    int shown = 0;
    Surface surface = new_surface();
    SurfaceRepaint repaint;

    /// The picture on show, changed by `change`, becomes the next.
    void draw_next(const std::function<void(Image&)>& change) {
        pictures[1 - shown] = pictures[shown];
        change(pictures[1 - shown]);
        shown = 1 - shown;
    }
    WindowFrame frame() const {
        WindowFrame made;
        made.begin(WINDOW);
        made.show_picture(pictures[shown], {0, 0, 1.0 * WINDOW.width, 1.0 * WINDOW.height});
        return made;
    }
    std::vector<Strips> next_frame() {
        const WindowFrame next = frame();
        std::vector<Strips> chosen = repaint.choose(next, *surface);
        repaint.painted(next, *surface);
        return chosen;
    }
};

/// Per row of the window, all of it where `rows` says so and nothing elsewhere.
std::vector<Strips> whole_rows(const std::function<bool(int)>& rows) {
    WindowFrame frame;
    frame.begin(WINDOW);
    std::vector<Strips> strips(WINDOW.height);
    for (int row = 0; row < WINDOW.height; ++row) strips[row] = rows(row) ? frame.all_strips() : 0;
    return strips;
}

const std::vector<Strips> WHOLE = whole_rows([](int) { return true; });
const std::vector<Strips> NOTHING = whole_rows([](int) { return false; });

struct Case {
    const char* name;
    std::function<void(Painting&)> between;
    std::vector<Strips> repainted;
};

void PrintTo(const Case& one, std::ostream* out) { *out << one.name; }

class SurfaceRepaintTest : public testing::TestWithParam<Case> {};

TEST_P(SurfaceRepaintTest, RepaintsWhatTheWindowMayNoLongerShow) {
    Painting painting;
    ASSERT_EQ(painting.next_frame(), WHOLE) << "the first frame";
    GetParam().between(painting);
    EXPECT_EQ(painting.next_frame(), GetParam().repainted);
    EXPECT_EQ(painting.next_frame(), NOTHING) << "the frame after";
}

Case on_event(const char* name, Uint32 window, SDL_WindowEventID what, bool loses) {
    return {name, [=](Painting& painting) { painting.repaint.notice(window_event(window, what), OURS); },
            loses ? WHOLE : NOTHING};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceRepaintTest,
    testing::Values(
        Case{"TheSameFrame", [](Painting&) {}, NOTHING},
        Case{"TheSamePictureDrawnAgain", [](Painting& painting) { painting.draw_next([](Image&) {}); }, NOTHING},
        Case{"ARowOfThePictureChanged",
             [](Painting& painting) { painting.draw_next([](Image& picture) { picture.row(2)[5] = 0xFFFFFFFF; }); },
             whole_rows([](int row) { return row / 16 == 2; })},
        on_event("Uncovered", OURS, SDL_WINDOWEVENT_EXPOSED, true),
        on_event("ShownAgain", OURS, SDL_WINDOWEVENT_SHOWN, true),
        on_event("Restored", OURS, SDL_WINDOWEVENT_RESTORED, true),
        on_event("Maximised", OURS, SDL_WINDOWEVENT_MAXIMIZED, true),
        on_event("Resized", OURS, SDL_WINDOWEVENT_RESIZED, true),
        on_event("SizeChanged", OURS, SDL_WINDOWEVENT_SIZE_CHANGED, true),
        on_event("OnAnotherDisplay", OURS, SDL_WINDOWEVENT_DISPLAY_CHANGED, true),
        on_event("Moved", OURS, SDL_WINDOWEVENT_MOVED, false), on_event("Hidden", OURS, SDL_WINDOWEVENT_HIDDEN, false),
        on_event("FocusLost", OURS, SDL_WINDOWEVENT_FOCUS_LOST, false),
        on_event("AnotherWindowUncovered", ANOTHER, SDL_WINDOWEVENT_EXPOSED, false),
        Case{"ANewSurfaceOnTheOldPixels",
             [](Painting& painting) {
                 Surface old = std::move(painting.surface);
                 painting.surface = new_surface(old->pixels);
             },
             WHOLE},
        // As SDL makes one anew: the same size, and all but the pixels' address cleared.
        Case{"ANewSurfaceWhereTheOldOneWas", [](Painting& painting) { painting.surface->userdata = nullptr; }, WHOLE}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(SurfaceRepaint, KeepsAnEventThatComesWhileAFrameIsPainted) {
    // SDL tells of an event on the thread that sees it, which need not be the one that paints.
    Painting painting;
    painting.next_frame();
    const WindowFrame frame = painting.frame();
    EXPECT_EQ(painting.repaint.choose(frame, *painting.surface), NOTHING);
    painting.repaint.notice(window_event(OURS, SDL_WINDOWEVENT_EXPOSED), OURS);
    painting.repaint.painted(frame, *painting.surface);
    EXPECT_EQ(painting.next_frame(), WHOLE);
}

TEST(SurfaceRepaint, AStillPictureGoesUpOnlyOnce) {
    // The display tells of whatever it loses; a 1280 x 720 window sent again each second would be 3.7 MB a second
    // over a remote display.
    Painting painting;
    ASSERT_EQ(painting.next_frame(), WHOLE);
    for (int frame = 1; frame < 3 * FRAMES_PER_SECOND; ++frame) ASSERT_EQ(painting.next_frame(), NOTHING) << frame;
}

TEST(SurfaceRepaint, ComparesWithThePictureLastPainted) {
    Painting painting;
    painting.next_frame();
    painting.draw_next([](Image& picture) { picture.row(2)[5] = 0xFFFFFFFF; });
    painting.next_frame();
    // Against the picture before that one, row 2 would have changed as well.
    painting.draw_next([](Image& picture) { picture.row(5)[0] = 0xFFFFFFFF; });
    EXPECT_EQ(painting.next_frame(), whole_rows([](int row) { return row / 16 == 5; }));
}

TEST(SurfaceRepaint, TheCanvasKeepsThePictureOnShowAsItIsUntilTheNextIsShown) {
    // What the window compares with: the canvas draws each frame on its other picture, finished or not.
    Canvas canvas;
    const auto draw = [&](Color background, bool finished, double angle = 0) {
        canvas.view_angle = angle;
        canvas.begin_picture(background, true);
        canvas.lay_background(false);
        canvas.begin_window(WINDOW);
        canvas.begin_gui();
        canvas.end_frame(finished);
    };
    const auto shows = [&](Color background) {
        const Image* picture = canvas.shown_frame().picture();
        return picture &&
               std::ranges::all_of(picture->pixels, [&](Pixel pixel) { return pixel == (background | OPAQUE); });
    };
    draw(0x102030, true);
    const Image* first = canvas.shown_frame().picture();
    ASSERT_TRUE(shows(0x102030));
    draw(0x405060, false);
    EXPECT_TRUE(shows(0x102030)) << "after a frame left unfinished";
    EXPECT_EQ(canvas.shown_frame().picture(), first);
    draw(0x405060, true);
    EXPECT_TRUE(shows(0x405060));
    EXPECT_NE(canvas.shown_frame().picture(), first);
    draw(0x708090, false, 90);
    EXPECT_TRUE(shows(0x405060)) << "after a turned frame left unfinished";
}

}  // namespace
}  // namespace vorlani
