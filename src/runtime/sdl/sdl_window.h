#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "runtime/image.h"
#include "runtime/system.h"

namespace vorlani {

/// The window, and the texture through which our finished frames reach it.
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
    void present(const Image& frame);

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

    Video video_;
    std::unique_ptr<SDL_Window, Destroy> window_;
    std::unique_ptr<SDL_Renderer, Destroy> renderer_;
    std::unique_ptr<SDL_Texture, Destroy> texture_;
    Size size_, texture_size_;
};

}  // namespace vorlani
