/*
 * Builds a frame by pointing the bottom target in turn at the game picture, the window and the
 * window clipped to the picture area, so begin_picture(), begin_window(), begin_gui() and
 * end_frame() must run in that order. Surfaces are pushed above that target and popped again. Two
 * pictures and two window frames take turns, so the frame on show stays intact while the next is
 * made. Sprites and text boxes drawn the same way as in the last frame are laid again from kept
 * pixels.
 */
#include "runtime/canvas.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "runtime/runtime.h"

namespace vorlani {
namespace {

Target whole(Image& image) { return {{&image, {0, 0, image.width, image.height}}}; }

// Old pixels are not cleared and land in other places when the width changes, so the whole image
// has to be painted afterwards.
void resize(Image& image, Size size) {
    image.width = size.width;
    image.height = size.height;
    image.pixels.resize(static_cast<std::size_t>(size.width) * size.height);
}

void fill(Image& image, Color color) {
    fill_pixels(image.pixels.data(), static_cast<int>(image.pixels.size()), color | OPAQUE);
}

// Leaves out the image and on_demand: the two windows take turns, so on_demand differs from one
// finished frame to the next even when the place is the same.
bool same_place(const Target& one, const Target& other) {
    return one.clip == other.clip && one.offset == other.offset && one.xscale == other.xscale &&
           one.yscale == other.yscale;
}

bool same_settings(const DrawState& one, const DrawState& other) {
    return one.color == other.color && one.alpha == other.alpha && one.font == other.font &&
           one.halign == other.halign && one.valign == other.valign;
}

}  // namespace

void Canvas::reset_view() {
    view = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    view_angle = 0;
    detail = 1;
}

void Canvas::begin_picture(Color background, bool with_pixels) {
    with_pixels_ = with_pixels;
    texts_so_far.clear();
    background_due_.reset();
    // The bottom target stays empty then, so painting() is false unless a surface is pushed.
    if (!with_pixels) return;
    // Until now the picture is the one on show, which readers of the picture between frames expect.
    if (std::exchange(turn_over_, false)) drawing_ = 1 - drawing_;
    const Size size{std::max(round(view.width), SCREEN_WIDTH) * detail,
                    std::max(round(view.height), SCREEN_HEIGHT) * detail};
    resize(drawn(), size);
    background_due_ = background;
    Target& target = targets_.front() = whole(drawn());
    // With a view half as wide as the screen and a detail of 2, the picture is two screens wide
    // and xscale is 4.
    target.xscale = size.width / view.width;
    target.yscale = size.height / view.height;
    // A view between two pixels would make neighbouring things shimmer against each other.
    target.offset = {-1.0 * round(view.x * target.xscale), -1.0 * round(view.y * target.yscale)};
}

void Canvas::lay_background(bool covered) {
    if (!background_due_) return;
    // What covered a surface drawn on in its place did not cover the picture.
    if (!covered || target().image != &drawn()) fill(drawn(), *background_due_);
    background_due_.reset();
}

void Canvas::begin_window(Size size) {
    if (automatic_picture) picture_area = fit_picture(size);
    if (!with_pixels_) return;
    // Has to come before show_picture(), because the turned picture is swapped into the place of
    // drawn().
    if (view_angle != 0) turn_picture();
    // Only what is drawn over the picture is painted here; the rest of the window is painted as it is shown.
    window_->begin(size);
    // The window given as on_demand is also the mark by which lay_on_window(), draw_kept() and
    // stretch_picture() tell that they draw on the window.
    targets_.front() = {{&window_->canvas(), {0, 0, size.width, size.height}, window_.get()}};
    if (automatic_picture) window_->show_picture(drawn(), picture_area);
}

void Canvas::turn_picture() {
    // What the turned corners uncover is left black.
    const Size size = drawn().size();
    resize(turned_, size);
    fill(turned_, BLACK);
    blit_turned(whole(turned_), drawn(), {0, 0, size.width, size.height}, {0, 0, 1.0 * size.width, 1.0 * size.height},
                {size.width / 2.0, size.height / 2.0}, view_angle, {});
    std::swap(drawn(), turned_);
}

void Canvas::begin_gui() {
    if (!with_pixels_) return;
    Target& target = targets_.front();
    target.clip = covered_pixels(picture_area, target.clip);
    // The scale is still 1 from begin_window(), so a GUI unit is one window pixel, counted from
    // the picture's corner.
    target.offset = {picture_area.x, picture_area.y};
}

void Canvas::end_frame(bool finished) {
    targets_.front() = {};
    // What was not drawn in this frame is forgotten.
    std::erase_if(laid_, [](const Laid& laid) { return !laid.used; });
    for (Laid& laid : laid_) laid.used = false;
    std::erase_if(kept_, [](const Kept& kept) { return !kept.used; });
    for (Kept& kept : kept_) kept.used = false;
    // Made again for the next drawing, which is no longer every frame once a page is typed out.
    if (!std::exchange(composed_, false)) composer_.drop();
    // After an unfinished frame with pixels, turn_over_ stays false, so the next one draws over
    // the same half-made picture and the one on show is left alone.
    if (!finished) return;
    std::swap(shown_texts_, texts_so_far);
    if (!with_pixels_) return;
    std::swap(shown_, window_);
    turn_over_ = true;
    sprites.end_frame();
}

bool Canvas::lay_on_window(Sprite sprite, int frame, PixelArea part, Rect to, const Ink& ink) {
    // The touch buttons and the like, at most.
    constexpr std::size_t MOST_KEPT = 32;
    // An area of 512 by 128 just fits; 300 by 220, at 66000 pixels, does not.
    constexpr int MOST_PIXELS = 256 * 256;
    const Target& onto = target();
    if (targets_.size() != 1 || onto.on_demand != window_.get()) return false;
    const PixelArea area = covered_pixels(to, onto.clip);
    const auto same = [&](const Laid& laid) {
        return laid.sprite == sprite && laid.frame == frame && laid.part == part && laid.to == to &&
               laid.clip == onto.clip && laid.ink == ink;
    };
    if (const auto found = std::ranges::find_if(laid_, same); found != laid_.end()) {
        found->used = true;
        window_->lay(found->pixels, area);
        return true;
    }
    // Checked after the search, so a full store still serves what it holds.
    if (laid_.size() >= MOST_KEPT || area.width() * area.height() > MOST_PIXELS) return false;
    const auto source = sprites.pixels(sprite, frame, part);
    laid_.push_back({sprite, frame, part, onto.clip, to, ink,
                     std::make_shared<const Image>(laid_pixels(source.image, source.part, to, area, ink))});
    window_->lay(laid_.back().pixels, area);
    return true;
}

// On a miss, `draw` runs once onto the composer and the pieces are stored; on a hit it does not
// run at all. Either way the stored pieces are then laid on the window.
void Canvas::draw_kept(std::string_view key, const std::function<void()>& draw) {
    // A copy, since push_back() below may move the targets that a reference would point to.
    const Target onto = target();
    // A draw_kept() called from within `draw` ends up here too, as the composer's target is then
    // the second.
    if (!with_pixels_ || targets_.size() != 1 || onto.on_demand != window_.get()) return draw();
    const auto same = [&](const Kept& kept) {
        return kept.key == key && same_place(kept.onto, onto) && kept.gui == picture_area &&
               same_settings(kept.before, state);
    };
    auto found = std::ranges::find_if(kept_, same);
    if (found == kept_.end()) {
        Kept made{std::string(key), onto, picture_area, state};
        Target composed = onto;
        composed.image = &composer_.begin(window_->size());
        composed.on_demand = &composer_;
        targets_.push_back(composed);
        composing_ = &made;
        draw();
        composing_ = nullptr;
        targets_.pop_back();
        made.after = state;
        made.pieces = composer_.finish();
        composed_ = true;
        kept_.push_back(std::move(made));
        found = std::prev(kept_.end());
    } else {
        for (const std::string& text : found->texts) note_drawn_text(text);
        // `draw` may have changed the colour or font, and later drawing must find them as if it
        // had run.
        state = found->after;
    }
    found->used = true;
    for (const Composer::Piece& piece : found->pieces) window_->lay(piece.pixels, piece.area);
}

void Canvas::stretch_picture(Rect to) {
    const Target& onto = target();
    const Size window = window_->size();
    const bool whole_window =
        onto.on_demand == window_.get() && onto.clip == PixelArea{0, 0, window.width, window.height};
    if (whole_window) {
        window_->show_picture(drawn(), onto.place(to));
    } else {
        stretch_opaque(onto, drawn(), onto.place(to));
    }
}

void Canvas::push_surface(Image& surface) { targets_.push_back(whole(surface)); }

// The surface must outlive this object and keep its size, as the target holds a pointer to it and
// its bounds.
DrawOnto::DrawOnto(Image& surface) { runtime().canvas().push_surface(surface); }
DrawOnto::~DrawOnto() { runtime().canvas().pop_surface(); }

DrawState& draw_state() { return runtime().canvas().state; }
Rect view() { return runtime().canvas().view; }
double view_angle() { return runtime().canvas().view_angle; }
void set_view_angle(double degrees) { runtime().canvas().view_angle = degrees; }
void set_view(Rect area) {
    // At least 1 each way, because begin_picture() divides by the view's size.
    runtime().canvas().view = {area.x, area.y, std::max(area.width, 1.0), std::max(area.height, 1.0)};
}
const Image& game_picture() { return runtime().canvas().picture(); }
void set_picture_detail(int factor) { runtime().canvas().detail = std::max(factor, 1); }
void set_automatic_picture(bool automatic) { runtime().canvas().automatic_picture = automatic; }
Rect picture_area() { return runtime().canvas().picture_area; }
void set_picture_area(Rect area) { runtime().canvas().picture_area = area; }

Rect fit_picture(Size screen) {
    // The smaller scale wins so that the whole picture fits: a screen twice as wide and three
    // times as high gives 2, leaving bars of half a SCREEN_HEIGHT above and below.
    const double scale = std::min(1.0 * screen.width / SCREEN_WIDTH, 1.0 * screen.height / SCREEN_HEIGHT);
    const double width = SCREEN_WIDTH * scale, height = SCREEN_HEIGHT * scale;
    return {1.0 * round((screen.width - width) / 2), 1.0 * round((screen.height - height) / 2), width, height};
}

}  // namespace vorlani
