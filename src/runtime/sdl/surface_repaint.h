#pragma once

#include <SDL.h>

#include <atomic>
#include <vector>

#include "runtime/image.h"
#include "runtime/window_frame.h"

namespace vorlani {

/// Which strips of the window's own surface a frame paints: where it differs from the frame that surface shows, or
/// all of it when the surface may show something else. A display without a compositor keeps no copy of a window, so
/// what was covered, hidden or resized is gone; and SDL may hand back a new blank surface at the old addresses. The
/// display tells of every such loss, so a picture that holds still is sent only once.
class SurfaceRepaint {
public:
    /// Takes note of an event that may have cost the window `window` its pixels.
    void notice(const SDL_Event& event, Uint32 window);
    /// Per row of the frame, the strips to paint onto `surface`, which has the frame's size. Call painted() once they
    /// are painted, or forget() when they could not be. The picture of the frame last painted is compared with, not
    /// a copy: it must stay as it is until the next frame is chosen for, and every frame shown is to be painted, as
    /// the canvas draws the next frame on its other picture and keeps the one on show until that is shown.
    const std::vector<WindowFrame::Strips>& choose(const WindowFrame& frame, const SDL_Surface& surface);
    /// The frame last chosen for is on `surface` now, which is marked as ours.
    void painted(const WindowFrame& frame, SDL_Surface& surface);
    /// The surface was painted some other way.
    void forget() { shown_ = {}; }

private:
    /// What tells one surface from another besides our mark, which a new surface lacks.
    struct Identity {
        const SDL_Surface* surface = nullptr;
        int width = 0, height = 0, pitch = 0;
        Uint32 format = 0;
        bool operator==(const Identity&) const = default;
    };
    static Identity identity(const SDL_Surface& surface);
    /// Whether the surface shows the frame's picture at its place, so that rows can be compared.
    bool shows_alike(const WindowFrame& frame) const;
    void choose_strips(const WindowFrame& frame);

    /// Set by an event until a frame is chosen, which is then painted whole. SDL tells of an event on the thread that
    /// sees it, which on some systems is not the one that paints.
    std::atomic<bool> lost_ = false;
    /// The strips that the frame chosen for had drawn over before anything laid was put, and what it laid.
    std::vector<WindowFrame::Strips> drawn_over_;
    std::vector<WindowFrame::Laid> laid_;
    /// What was chosen, kept from frame to frame for its room.
    std::vector<WindowFrame::Strips> chosen_;
    /// Per row of the picture chosen for, whether it differs from the one on show; empty when that cannot be told.
    std::vector<char> changed_rows_;
    /// What the surface shows, so that the next frame only repaints what has changed.
    struct Shown {
        Identity surface;
        Size size;
        /// Not ours, and unchanged while it is on show.
        const Image* picture = nullptr;
        Rect to;
        std::vector<WindowFrame::Strips> drawn_over;
        std::vector<WindowFrame::Laid> laid;
    } shown_;
};

}  // namespace vorlani
