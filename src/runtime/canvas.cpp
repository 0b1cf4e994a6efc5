#include "runtime/canvas.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "runtime/runtime.h"

namespace vorlani {
namespace {

Target whole(Image& image) { return {{&image, {0, 0, image.width, image.height}}}; }

void clear(Image& image, Size size, Color color) {
    image.width = size.width;
    image.height = size.height;
    image.pixels.resize(static_cast<std::size_t>(size.width) * size.height);
    fill_pixels(image.pixels.data(), static_cast<int>(image.pixels.size()), color | OPAQUE);
}

/// Rows of the window that go in one piece, cut to the columns that show in them.
constexpr int BAND_ROWS = 16;
/// Clear columns across a band that part it in two.
constexpr int PARTING_COLUMNS = 32;

bool same_place(const Target& one, const Target& other) {
    return one.clip == other.clip && one.offset == other.offset && one.xscale == other.xscale &&
           one.yscale == other.yscale;
}

bool same_settings(const DrawState& one, const DrawState& other) {
    return one.color == other.color && one.alpha == other.alpha && one.font == other.font &&
           one.halign == other.halign && one.valign == other.valign;
}

PixelArea joined(PixelArea one, PixelArea other) {
    if (one.empty()) return other;
    if (other.empty()) return one;
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

std::shared_ptr<const Image> cut(const Image& image, PixelArea area) {
    auto part = std::make_shared<Image>(Size{area.width(), area.height()});
    for (int y = area.top; y < area.bottom; ++y) {
        std::copy_n(image.row(y) + area.left, area.width(), part->row(y - area.top));
    }
    return part;
}

}  // namespace

Image& Composer::begin(Size size) {
    if (drawn_.size() != size) drawn_ = Image(size);
    layer_ = bounds_ = {};
    above_.clear();
    return drawn_;
}

void Composer::make_pixels(PixelArea area) {
    merge_layer();
    layer_ = {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, drawn_.width),
              std::min(area.bottom, drawn_.height)};
    if (layer_.empty()) return;
    // The draw paints on nothing, so that each of its pixels comes out as what it blends in. What was there is put
    // back under it after; where nothing was drawn before, such as under the first draw, that is nothing again.
    covers_ = layer_.overlaps(bounds_);
    bounds_ = joined(bounds_, layer_);
    if (!covers_) return;
    under_.resize(static_cast<std::size_t>(layer_.width()) * layer_.height());
    Pixel* under = under_.data();
    for (int y = layer_.top; y < layer_.bottom; ++y, under += layer_.width()) {
        Pixel* row = drawn_.row(y) + layer_.left;
        std::copy_n(row, layer_.width(), under);
        std::fill_n(row, layer_.width(), Pixel{0});
    }
}

void Composer::merge_layer() {
    const PixelArea area = std::exchange(layer_, {});
    if (area.empty() || !covers_) return;
    const Pixel* under = under_.data();
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* row = drawn_.row(y);
        for (int x = area.left; x < area.right; ++x, ++under) {
            const Pixel below = *under, over = row[x];
            const unsigned weight = over >> 24;
            const std::size_t index = static_cast<std::size_t>(y) * drawn_.width + x;
            if (weight == 0) {
                row[x] = below;
            } else if (weight == 0xFF) {
                // A solid pixel hides all that was under it.
                above_.erase(index);
            } else if (below >> 24 == 0) {
                // Nothing under it: it is what it blends in.
            } else if (const auto found = above_.find(index); found != above_.end()) {
                row[x] = below;
                found->second.push_back(over);
            } else if (below >> 24 == 0xFF) {
                row[x] = below;
                blend_pixels(&row[x], &over, 1);
            } else {
                row[x] = below;
                above_[index].push_back(over);
            }
        }
    }
}

std::vector<Composer::Piece> Composer::finish() {
    merge_layer();
    std::vector<Piece> pieces;
    std::vector<char> shows;
    for (int top = bounds_.top; top < bounds_.bottom; top += BAND_ROWS) {
        const int bottom = std::min(top + BAND_ROWS, bounds_.bottom);
        shows.assign(bounds_.width(), 0);
        for (int y = top; y < bottom; ++y) {
            const Pixel* row = drawn_.row(y) + bounds_.left;
            for (int x = 0; x < bounds_.width(); ++x) shows[x] |= row[x] != 0;
        }
        for (int left = 0; left < bounds_.width();) {
            if (!shows[left]) {
                ++left;
                continue;
            }
            int right = left + 1, clear = 0;
            for (int x = left + 1; x < bounds_.width() && clear < PARTING_COLUMNS; ++x) {
                clear = shows[x] ? 0 : clear + 1;
                if (shows[x]) right = x + 1;
            }
            const PixelArea area{bounds_.left + left, top, bounds_.left + right, bottom};
            pieces.push_back({cut(drawn_, area), area});
            left = right;
        }
    }
    for (int y = bounds_.top; y < bounds_.bottom; ++y) std::fill_n(drawn_.row(y) + bounds_.left, bounds_.width(), 0);
    // Each further layer in one piece over all of its pixels.
    for (std::size_t level = 0;; ++level) {
        PixelArea area;
        for (const auto& [index, pixels] : above_) {
            if (pixels.size() <= level) continue;
            const int x = static_cast<int>(index % drawn_.width), y = static_cast<int>(index / drawn_.width);
            area = joined(area, {x, y, x + 1, y + 1});
        }
        if (area.empty()) break;
        auto pixels = std::make_shared<Image>(Size{area.width(), area.height()});
        for (const auto& [index, over] : above_) {
            if (over.size() <= level) continue;
            const int x = static_cast<int>(index % drawn_.width), y = static_cast<int>(index / drawn_.width);
            pixels->row(y - area.top)[x - area.left] = over[level];
        }
        pieces.push_back({std::move(pixels), area});
    }
    above_.clear();
    bounds_ = {};
    return pieces;
}

void Canvas::reset_view() {
    view = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    view_angle = 0;
    detail = 1;
}

void Canvas::begin_picture(Color background, bool with_pixels) {
    with_pixels_ = with_pixels;
    texts_so_far.clear();
    if (!with_pixels) return;
    // Until now the picture is the one on show, which readers of the picture between frames expect.
    if (std::exchange(turn_over_, false)) drawing_ = 1 - drawing_;
    const Size size{std::max(round(view.width), SCREEN_WIDTH) * detail,
                    std::max(round(view.height), SCREEN_HEIGHT) * detail};
    clear(drawn(), size, background);
    Target& target = targets_.front() = whole(drawn());
    target.xscale = size.width / view.width;
    target.yscale = size.height / view.height;
    // A view between two pixels would make neighbouring things shimmer against each other.
    target.offset = {-1.0 * round(view.x * target.xscale), -1.0 * round(view.y * target.yscale)};
}

void Canvas::begin_window(Size size) {
    if (automatic_picture) picture_area = fit_picture(size);
    if (!with_pixels_) return;
    if (view_angle != 0) turn_picture();
    // Only what is drawn over the picture is painted here; the rest of the window is painted as it is shown.
    window_->begin(size);
    targets_.front() = {{&window_->canvas(), {0, 0, size.width, size.height}, window_.get()}};
    if (automatic_picture) window_->show_picture(drawn(), picture_area);
}

void Canvas::turn_picture() {
    // What the turned corners uncover is left black.
    const Size size = drawn().size();
    clear(turned_, size, BLACK);
    blit_turned(whole(turned_), drawn(), {0, 0, size.width, size.height}, {0, 0, 1.0 * size.width, 1.0 * size.height},
                {size.width / 2.0, size.height / 2.0}, view_angle, {});
    std::swap(drawn(), turned_);
}

void Canvas::begin_gui() {
    if (!with_pixels_) return;
    Target& target = targets_.front();
    target.clip = covered_pixels(picture_area, target.clip);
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
    if (laid_.size() >= MOST_KEPT || area.width() * area.height() > MOST_PIXELS) return false;
    const auto source = sprites.pixels(sprite, frame, part);
    laid_.push_back({sprite, frame, part, onto.clip, to, ink,
                     std::make_shared<const Image>(laid_pixels(source.image, source.part, to, area, ink))});
    window_->lay(laid_.back().pixels, area);
    return true;
}

void Canvas::draw_kept(std::string_view key, const std::function<void()>& draw) {
    const Target onto = target();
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

DrawOnto::DrawOnto(Image& surface) { runtime().canvas().push_surface(surface); }
DrawOnto::~DrawOnto() { runtime().canvas().pop_surface(); }

DrawState& draw_state() { return runtime().canvas().state; }
Rect view() { return runtime().canvas().view; }
double view_angle() { return runtime().canvas().view_angle; }
void set_view_angle(double degrees) { runtime().canvas().view_angle = degrees; }
void set_view(Rect area) {
    runtime().canvas().view = {area.x, area.y, std::max(area.width, 1.0), std::max(area.height, 1.0)};
}
const Image& game_picture() { return runtime().canvas().picture(); }
void set_picture_detail(int factor) { runtime().canvas().detail = std::max(factor, 1); }
void set_automatic_picture(bool automatic) { runtime().canvas().automatic_picture = automatic; }
Rect picture_area() { return runtime().canvas().picture_area; }
void set_picture_area(Rect area) { runtime().canvas().picture_area = area; }

Rect fit_picture(Size screen) {
    const double scale = std::min(1.0 * screen.width / SCREEN_WIDTH, 1.0 * screen.height / SCREEN_HEIGHT);
    const double width = SCREEN_WIDTH * scale, height = SCREEN_HEIGHT * scale;
    return {1.0 * round((screen.width - width) / 2), 1.0 * round((screen.height - height) / 2), width, height};
}

}  // namespace vorlani
