#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/image.h"
#include "runtime/sdl/surface_repaint.h"
#include "runtime/system.h"
#include "runtime/window_frame.h"

namespace vorlani {

/// The window, and the way our finished frames reach it: with a graphics card the game picture and the rows drawn over
/// it go up as textures, and the card enlarges them; without one, they are painted straight into the window's surface.
class SdlWindow : public Window {
public:
    /// Throws when there is no display.
    explicit SdlWindow(const std::string& title);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    Size size() const override { return size_; }
    /// Keeps the shape, but never outgrows the display.
    void resize(Size size) override;
    Size display_size() const override;
    void center() override;
    bool fullscreen() const override;
    void set_fullscreen(bool on) override;
    bool bordered() const override;
    void set_bordered(bool on) override;
    void set_vsync(bool on) override;

    /// Takes note of the size that the window now has. Between two calls size() stays the same.
    void measure();
    /// From the coordinates of SDL's events to the pixels of size().
    Point to_pixels(Point point) const;
    void present(const WindowFrame& frame);

private:
    struct Video {
        Video();
        ~Video();
    };
    struct Destroy {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    int display() const;
    void paint_surface(const WindowFrame& frame);
    void paint_surface_scaled(const WindowFrame& frame, SDL_Surface& surface);
    /// Sees SDL's events as they come, for those that cost the window its pixels.
    static int watch(void* window, SDL_Event* event);
    void render(const WindowFrame& frame);
    /// One that holds pixels of that size, made anew when the size changes.
    SDL_Texture* texture(std::unique_ptr<SDL_Texture, Destroy>& texture, Size& made, Size size);

    Video video_;
    std::unique_ptr<SDL_Window, Destroy> window_;
    std::unique_ptr<SDL_Renderer, Destroy> renderer_;
    std::unique_ptr<SDL_Texture, Destroy> picture_texture_, window_texture_;
    Size size_, picture_texture_size_, window_texture_size_;
    SurfaceRepaint repaint_;
};

}  // namespace vorlani
