#include "runtime/sdl/surface_repaint.h"

#include <algorithm>
#include <optional>

namespace vorlani {

void SurfaceRepaint::notice(const SDL_Event& event, Uint32 window) {
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != window) return;
    switch (event.window.event) {
        // Uncovered or shown again: the display shows whatever it had there, often black.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        // A new size brings a new surface, which may well have the old one's addresses.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: lost_ = true; break;
        default: break;
    }
}

SurfaceRepaint::Identity SurfaceRepaint::identity(const SDL_Surface& surface) {
    return {&surface, surface.w, surface.h, surface.pitch, surface.format ? surface.format->format : 0};
}

const std::vector<WindowFrame::Strips>& SurfaceRepaint::choose(const WindowFrame& frame, const SDL_Surface& surface) {
    // Taken at once, so that an event that comes while this frame is painted counts for the next.
    const bool lost = lost_.exchange(false);
    const bool comparable =
        !lost && surface.userdata == this && identity(surface) == shown_.surface && shows_alike(frame);
    // What is laid only now to be shown is not drawn over: the same laid again needs nothing done.
    drawn_over_.resize(frame.size().height);
    for (int row = 0; row < frame.size().height; ++row) drawn_over_[row] = frame.drawn_over(row);
    laid_ = frame.laid();
    changed_rows_.clear();
    if (comparable) {
        // The same picture again, as when a frame is shown once more, has not changed.
        const Image& picture = *frame.picture();
        changed_rows_.resize(picture.height);
        if (&picture != shown_.picture) {
            // Rows far apart in memory that differ near their start: the next ones are asked for ahead.
            constexpr int AHEAD = 8;
            for (int row = 0; row < picture.height; ++row) {
                if (row + AHEAD < picture.height) {
                    __builtin_prefetch(picture.row(row + AHEAD));
                    __builtin_prefetch(shown_.picture->row(row + AHEAD));
                }
                const Pixel* from = picture.row(row);
                changed_rows_[row] = !std::equal(from, from + picture.width, shown_.picture->row(row));
            }
        }
    }
    choose_strips(frame);
    return chosen_;
}

bool SurfaceRepaint::shows_alike(const WindowFrame& frame) const {
    const Image* picture = frame.picture();
    return picture && shown_.picture && shown_.size == frame.size() && shown_.picture->size() == picture->size() &&
           shown_.to == frame.picture_to();
}

void SurfaceRepaint::choose_strips(const WindowFrame& frame) {
    // Per row, the strips to repaint: where something is or was drawn over the picture, or all when it has changed.
    const Size size = frame.size();
    chosen_.assign(size.height, frame.all_strips());
    if (changed_rows_.empty()) return;
    for (int row = 0; row < size.height; ++row) {
        const std::optional<int> from = frame.picture_row(row);
        if (!from || !changed_rows_[*from]) chosen_[row] = frame.drawn_over(row) | shown_.drawn_over[row];
    }
    // What is laid the same as last time, such as the touch buttons, counts only where it goes over such a change.
    if (laid_ == shown_.laid) return;
    for (const auto* list : {&laid_, &shown_.laid}) {
        for (const WindowFrame::Laid& one : *list) {
            const WindowFrame::Strips across = frame.strips(one.area.left, one.area.right);
            for (int row = one.area.top; row < std::min(one.area.bottom, size.height); ++row) chosen_[row] |= across;
        }
    }
}

void SurfaceRepaint::painted(const WindowFrame& frame, SDL_Surface& surface) {
    surface.userdata = this;
    shown_.surface = identity(surface);
    shown_.size = frame.size();
    shown_.to = frame.picture_to();
    shown_.picture = frame.picture();
    // The room of what the frame before had is used again for the next.
    std::swap(shown_.drawn_over, drawn_over_);
    std::swap(shown_.laid, laid_);
}

}  // namespace vorlani
