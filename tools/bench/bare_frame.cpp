// The least that showing a frame costs: a changing 256 x 144 picture, enlarged by a whole factor straight into the
// window's own surface and handed to the display, 60 times a second. The game's frames are measured against it.
//
//     vorlani-bare-frame [--fullscreen] [--seconds N]

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <thread>
#include <vector>

#include "runtime/geometry.h"

namespace {

using vorlani::FIRST_WINDOW_SIZE, vorlani::FRAMES_PER_SECOND;
constexpr int WIDTH = vorlani::SCREEN_WIDTH, HEIGHT = vorlani::SCREEN_HEIGHT;

// Red follows the column and green the row, both moved on by the frame number and wrapped at 256.
// Every pixel therefore differs from the frame before: the top left one is 0x000000 in frame 0 and
// 0x010100 in frame 1.
void paint_picture(std::vector<std::uint32_t>& picture, int frame) {
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) picture[y * WIDTH + x] = ((x + frame) & 0xFF) << 16 | ((y + frame) & 0xFF) << 8;
    }
}

// Takes the largest whole factor that fits both ways and centres the result. A 1920 x 1080 window
// allows 7 across and 7 down, so the picture covers 1792 x 1008 with margins of 64 and 36.
void enlarge(const std::vector<std::uint32_t>& picture, SDL_Surface& window) {
    const int scale = std::max(std::min(window.w / WIDTH, window.h / HEIGHT), 1);
    const int left = (window.w - WIDTH * scale) / 2, top = (window.h - HEIGHT * scale) / 2;
    auto* const pixels = static_cast<std::uint8_t*>(window.pixels);
    // The pitch counts bytes and may include padding, so rows are stepped in bytes before the
    // cast, and left is added in pixels after it.
    const auto row = [&](int y) { return reinterpret_cast<std::uint32_t*>(pixels + y * window.pitch) + left; };
    for (int y = 0; y < HEIGHT; ++y) {
        std::uint32_t* onto = row(top + y * scale);
        for (int x = 0; x < WIDTH; ++x) std::fill_n(onto + x * scale, scale, picture[y * WIDTH + x]);
        // Only the first row of each block is stretched from the picture; the other scale - 1 rows
        // are copies of it.
        for (int copy = 1; copy < scale; ++copy) std::copy_n(onto, WIDTH * scale, row(top + y * scale + copy));
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool fullscreen = false;
    // About 31 years, so without --seconds the loop runs until the window is closed.
    double seconds = 1e9;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--fullscreen") fullscreen = true;
        if (std::string_view(argv[i]) == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
    }
    // Otherwise SDL may put the window's surface on an OpenGL texture, which without a graphics card is emulated.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    // The window the game opens.
    const int first_width = FIRST_WINDOW_SIZE.width, first_height = FIRST_WINDOW_SIZE.height;
    SDL_Rect room{0, 0, first_width, first_height};
    SDL_GetDisplayUsableBounds(0, &room);
    // Shrinks the window to fit the display but never enlarges it. Using the smallest ratio for
    // both sides keeps the proportions: room for the full width but half the height gives 0.5 for
    // both.
    const double factor = std::min({1.0, 1.0 * room.w / first_width, 1.0 * room.h / first_height});
    SDL_Window* window =
        SDL_CreateWindow("Bare frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(first_width * factor + 0.5), static_cast<int>(first_height * factor + 0.5),
                         fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    if (!window) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;

    std::vector<std::uint32_t> picture(WIDTH * HEIGHT);
    const auto step = std::chrono::steady_clock::duration(std::chrono::seconds(1)) / FRAMES_PER_SECOND;
    const auto start = std::chrono::steady_clock::now();
    auto next = start;
    long frames = 0;
    for (bool open = true; open && std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds);) {
        // Empties the queue each frame; once a quit event has been seen, later events cannot set
        // open back to true.
        for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
        // Fetched anew each frame because SDL invalidates the window's surface when the window is
        // resized.
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface) break;
        paint_picture(picture, static_cast<int>(frames));
        SDL_LockSurface(surface);
        enlarge(picture, *surface);
        SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurface(window);
        ++frames;
        // The deadline advances from the previous deadline, not from the current time, so
        // oversleeping does not add up. After a slow frame the deadline may have passed, and the
        // sleep returns at once until the loop has caught up.
        next += step;
        std::this_thread::sleep_until(next);
    }
    // Asked after the loop, so the report gives the size after any resizing or switch to
    // fullscreen.
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    std::printf("%ld frames in a %d x %d window\n", frames, width, height);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
