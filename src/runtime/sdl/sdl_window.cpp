#include "runtime/sdl/sdl_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "runtime/platform.h"

namespace vorlani {
namespace {

/// A larger window is painted at a whole fraction of its size, and the graphics card enlarges that.
constexpr int MOST_PAINTED_PIXELS = 1920 * 1200;

[[noreturn]] void fail_to_open() {
    throw std::runtime_error(fmt::format("cannot open a window; is there a display? ({})", SDL_GetError()));
}

/// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
std::string visible_video_drivers() {
    std::string drivers;
    if (std::getenv("DISPLAY")) drivers += "x11,";
    if (std::getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    return drivers + "kmsdrm";
}

Size shrink_to_display(Size size, int display) {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(display, &room) != 0 || room.w <= 0 || room.h <= 0) return size;
    const double factor = std::min({1.0, 1.0 * room.w / size.width, 1.0 * room.h / size.height});
    return {round(size.width * factor), round(size.height * factor)};
}

/// Without a graphics card OpenGL runs on the processor, at five times the cost of SDL's own software renderer.
bool emulates_opengl(SDL_Renderer* renderer) {
    constexpr unsigned RENDERER_NAME = 0x1F01;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return false;
    const auto get_string = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = get_string ? get_string(RENDERER_NAME) : nullptr;
    return name && std::string_view(name).starts_with("llvmpipe");
}

bool has_graphics_card() {
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidia0", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

/// None where a frame is shown more cheaply through the window's own surface.
SDL_Renderer* create_renderer(SDL_Window* window) {
    // Only X11 can show a frame without OpenGL.
    const bool on_x11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    // Merely loading OpenGL takes 50 MB, so it is not tried where it is sure to be emulated.
    if (!on_x11 || has_graphics_card()) {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
        if (!renderer || !on_x11 || !emulates_opengl(renderer)) return renderer;
        SDL_DestroyRenderer(renderer);
    }
    return nullptr;
}

/// Whether the display keeps blue in the low byte, as against our red; nothing for an order we do not write.
std::optional<bool> swaps_red_blue(const SDL_Surface& surface) {
    switch (surface.format->format) {
        case SDL_PIXELFORMAT_XRGB8888:
        case SDL_PIXELFORMAT_ARGB8888: return true;
        case SDL_PIXELFORMAT_XBGR8888:
        case SDL_PIXELFORMAT_ABGR8888: return false;
        default: return std::nullopt;
    }
}

}  // namespace

SdlWindow::Video::Video() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visible_video_drivers().c_str());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail_to_open();
}

SdlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlWindow::SdlWindow(const std::string& title) {
    const Size size = shrink_to_display(FIRST_WINDOW_SIZE, 0);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail_to_open();
    SDL_SetWindowMinimumSize(window_.get(), SCREEN_WIDTH, SCREEN_HEIGHT);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(create_renderer(window_.get()));
    if (!renderer_ && !SDL_GetWindowSurface(window_.get())) fail_to_open();
    // Only now, because choosing a renderer may close the window and open another.
    SDL_ShowWindow(window_.get());
    // An input method would swallow the keys that steer the game.
    SDL_StopTextInput();
    SDL_AddEventWatch(&SdlWindow::watch, this);
    measure();
}

SdlWindow::~SdlWindow() { SDL_DelEventWatch(&SdlWindow::watch, this); }

int SdlWindow::watch(void* window, SDL_Event* event) {
    auto& self = *static_cast<SdlWindow*>(window);
    self.repaint_.notice(*event, SDL_GetWindowID(self.window_.get()));
    return 0;
}

int SdlWindow::display() const { return std::max(SDL_GetWindowDisplayIndex(window_.get()), 0); }

void SdlWindow::resize(Size size) {
    size = shrink_to_display({std::max(size.width, SCREEN_WIDTH), std::max(size.height, SCREEN_HEIGHT)}, display());
    SDL_RestoreWindow(window_.get());
    SDL_SetWindowSize(window_.get(), size.width, size.height);
    measure();
}

Size SdlWindow::display_size() const {
    SDL_Rect bounds{};
    if (fullscreen() || SDL_GetDisplayBounds(display(), &bounds) != 0) return size_;
    return {bounds.w, bounds.h};
}

void SdlWindow::center() {
    const auto middle = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display()));
    SDL_SetWindowPosition(window_.get(), middle, middle);
}

bool SdlWindow::fullscreen() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN; }

void SdlWindow::set_fullscreen(bool on) {
    SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    measure();
}

bool SdlWindow::bordered() const { return !(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_BORDERLESS); }
void SdlWindow::set_bordered(bool on) { SDL_SetWindowBordered(window_.get(), on ? SDL_TRUE : SDL_FALSE); }
void SdlWindow::set_vsync(bool on) {
    if (renderer_) SDL_RenderSetVSync(renderer_.get(), on);
}

void SdlWindow::measure() {
    Size real;
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_.get(), &real.width, &real.height);
    } else {
        SDL_GetWindowSizeInPixels(window_.get(), &real.width, &real.height);
    }
    int divisor = 1;
    while ((real.width / divisor) * (real.height / divisor) > MOST_PAINTED_PIXELS) ++divisor;
    size_ = {std::max(real.width / divisor, 1), std::max(real.height / divisor, 1)};
}

Point SdlWindow::to_pixels(Point point) const {
    Size extent;
    SDL_GetWindowSize(window_.get(), &extent.width, &extent.height);
    return {point.x * size_.width / std::max(extent.width, 1), point.y * size_.height / std::max(extent.height, 1)};
}

void SdlWindow::present(const WindowFrame& frame) {
    if (renderer_) return render(frame);
    paint_surface(frame);
}

void SdlWindow::paint_surface(const WindowFrame& frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    // The picture last painted may be drawn over now that another frame is on show.
    if (!surface) return repaint_.forget();
    const Size size = frame.size();
    const std::optional<bool> swap = swaps_red_blue(*surface);
    if (!swap || surface->w != size.width || surface->h != size.height) return paint_surface_scaled(frame, *surface);

    const std::vector<WindowFrame::Strips>& repaint = repaint_.choose(frame, *surface);
    if (SDL_LockSurface(surface) != 0) return repaint_.forget();
    std::vector<SDL_Rect> parts;
    auto* const onto = static_cast<Pixel*>(surface->pixels);
    const int pitch = surface->pitch / static_cast<int>(sizeof(Pixel));
    frame.each_part(
        0, size.height, [&](int row) { return repaint[row]; },
        [&](PixelArea part, bool wanted) {
            if (!wanted) return;
            frame.copy_to(onto, pitch, *swap, part);
            parts.push_back({part.left, part.top, part.width(), part.height()});
        });
    SDL_UnlockSurface(surface);

    repaint_.painted(frame, *surface);
    // What did not reach the display is sent again with the rest on the next frame.
    if (!parts.empty() &&
        SDL_UpdateWindowSurfaceRects(window_.get(), parts.data(), static_cast<int>(parts.size())) != 0) {
        repaint_.forget();
    }
}

void SdlWindow::paint_surface_scaled(const WindowFrame& frame, SDL_Surface& surface) {
    // A window larger than what we paint, or a display of another pixel order.
    repaint_.forget();
    const Image& image = frame.image();
    SDL_Surface* from =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width, image.height, 32,
                                           image.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_XBGR8888);
    if (!from) return;
    SDL_BlitScaled(from, nullptr, &surface, nullptr);
    SDL_FreeSurface(from);
    SDL_UpdateWindowSurface(window_.get());
}

SDL_Texture* SdlWindow::texture(std::unique_ptr<SDL_Texture, Destroy>& texture, Size& made, Size size) {
    if (!texture || made != size) {
        texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING,
                                        size.width, size.height));
        made = size;
    }
    return texture.get();
}

void SdlWindow::render(const WindowFrame& frame) {
    frame.put_all_laid();
    SDL_Renderer* renderer = renderer_.get();
    const Size size = frame.size();
    Size output;
    SDL_GetRendererOutputSize(renderer, &output.width, &output.height);
    SDL_RenderSetScale(renderer, 1.0F * output.width / size.width, 1.0F * output.height / size.height);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    // A texture can be lost with the graphics device; the next frame then makes a new one.
    if (const Image* picture = frame.picture()) {
        SDL_Texture* shown = texture(picture_texture_, picture_texture_size_, picture->size());
        const int pitch = picture->width * static_cast<int>(sizeof(Pixel));
        if (!shown || SDL_UpdateTexture(shown, nullptr, picture->pixels.data(), pitch) != 0) {
            return picture_texture_.reset();
        }
        const Rect to = frame.picture_to();
        const SDL_FRect onto{static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.width),
                             static_cast<float>(to.height)};
        SDL_RenderCopyF(renderer, shown, nullptr, &onto);
    }
    // Only the parts that something was drawn on go up from here.
    bool lost = false;
    frame.each_part([&](PixelArea part, bool painted) {
        if (!painted || lost) return;
        SDL_Texture* parts = texture(window_texture_, window_texture_size_, size);
        const SDL_Rect area{part.left, part.top, part.width(), part.height()};
        const int pitch = size.width * static_cast<int>(sizeof(Pixel));
        lost = !parts || SDL_UpdateTexture(parts, &area, frame.painted_pixel(part.left, part.top), pitch) != 0;
        if (!lost) SDL_RenderCopy(renderer, parts, &area, &area);
    });
    if (lost) return window_texture_.reset();
    SDL_RenderPresent(renderer);
}

}  // namespace vorlani
