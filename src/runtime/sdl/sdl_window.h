#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/image.h"
#include "runtime/system.h"
#include "runtime/window_frame.h"

namespace vorlani {

/// The window, and the way our finished frames reach it: with a graphics card the game picture and the rows drawn over
/// it go up as textures, and the card enlarges them; without one, they are painted straight into the window's surface.
class SdlWindow : public Window {
public:
    /// Throws when there is no display.
    explicit SdlWindow(const std::string& title);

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
    /// Whether the window's surface shows the frame's picture at its place, so that rows can be compared.
    bool shows_alike(const WindowFrame& frame);
    std::vector<WindowFrame::Strips> strips_to_repaint(const WindowFrame& frame, bool comparable,
                                                       const std::vector<char>& changed_rows) const;
    /// With the strips that were drawn over before anything laid was put. Given the rows of the picture that changed,
    /// it takes only those from a picture of the same size.
    void remember_shown(const WindowFrame& frame, const void* pixels, std::vector<WindowFrame::Strips> drawn_over,
                        const std::vector<char>* changed_rows);
    void render(const WindowFrame& frame);
    /// One that holds pixels of that size, made anew when the size changes.
    SDL_Texture* texture(std::unique_ptr<SDL_Texture, Destroy>& texture, Size& made, Size size);

    Video video_;
    std::unique_ptr<SDL_Window, Destroy> window_;
    std::unique_ptr<SDL_Renderer, Destroy> renderer_;
    std::unique_ptr<SDL_Texture, Destroy> picture_texture_, window_texture_;
    Size size_, picture_texture_size_, window_texture_size_;
    /// What the window's surface shows, so that the next frame only repaints what has changed.
    struct Shown {
        const void* pixels = nullptr;
        Size size;
        Image picture;
        Rect to;
        std::vector<WindowFrame::Strips> drawn_over;
        std::vector<WindowFrame::Laid> laid;
        int frames_since_whole = 0;
    } shown_;
};

}  // namespace vorlani
