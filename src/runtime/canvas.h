#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/blit.h"
#include "runtime/composer.h"
#include "runtime/draw.h"
#include "runtime/sprite_store.h"
#include "runtime/window_frame.h"

namespace vorlani {

/// An image to paint on, and how the game's coordinates land on it.
struct Target : Paintable {
    double xscale = 1, yscale = 1;
    Point offset;

    Point place(Point point) const { return {point.x * xscale + offset.x, point.y * yscale + offset.y}; }
    Rect place(Rect area) const {
        const Point corner = place(Point{area.x, area.y});
        return {corner.x, corner.y, area.width * xscale, area.height * yscale};
    }
    /// All that can be painted, in the game's coordinates.
    Rect extent() const {
        return {(clip.left - offset.x) / xscale, (clip.top - offset.y) / yscale, clip.width() / xscale,
                clip.height() / yscale};
    }
};

/// The pictures of a frame in the making: first the game picture, then the window, then the GUI layer on it.
/// The game reaches it through draw.h.
class Canvas {
public:
    SpriteStore sprites;
    DrawState state;
    Rect view{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    /// Degrees, counter-clockwise.
    double view_angle = 0;
    int detail = 1;
    Rect picture_area{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    bool automatic_picture = true;
    std::vector<std::string> texts_so_far;

    void reset_view();

    /// Sizes the game picture and sets how the view lands on it. The background goes on it with lay_background().
    void begin_picture(Color background, bool with_pixels);
    /// Before the first drawing on the picture: fills it with the background unless that drawing, done already, has
    /// covered every pixel opaquely.
    void lay_background(bool covered);
    void begin_window(Size size);
    void begin_gui();
    /// Only a finished frame replaces the one on show.
    void end_frame(bool finished);

    /// Lays a sprite on the window with the pixels it laid there in the last frame when it was drawn the same way, or
    /// makes them now. False, with nothing done, when there are too many to keep.
    bool lay_on_window(Sprite sprite, int frame, PixelArea part, Rect to, const Ink& ink);

    /// Paints what `draw` draws on the window, which must follow from `key` alone, or lays what it painted there in the
    /// last frame under the same key with the same GUI layer. A frame that draws the same text box as the last one
    /// then costs no more than the pixels that change under it.
    void draw_kept(std::string_view key, const std::function<void()>& draw);
    /// Whether a drawing for draw_kept() is made. Its texts are noted here, to be noted again with its pixels.
    bool composing() const { return composing_ != nullptr; }
    void note_composed_text(std::string_view text) { composing_->texts.emplace_back(text); }

    /// The game picture over `to`, in the current target's coordinates.
    void stretch_picture(Rect to);

    void push_surface(Image& surface);
    void pop_surface() { targets_.pop_back(); }

    /// False outside the draw passes and in a frame without pixels, unless the target is a surface.
    bool painting() const { return targets_.back().image != nullptr; }
    const Target& target() const { return targets_.back(); }
    const Image& picture() const { return pictures_[drawing_]; }
    const WindowFrame& shown_frame() const { return *shown_; }
    const std::vector<std::string>& shown_texts() const { return shown_texts_; }

private:
    void turn_picture();
    Image& drawn() { return pictures_[drawing_]; }

    std::vector<Target> targets_{1};
    /// The frame on show keeps its picture, which is not copied, while the next is drawn on the other.
    std::array<Image, 2> pictures_{Image{{SCREEN_WIDTH, SCREEN_HEIGHT}, OPAQUE},
                                   Image{{SCREEN_WIDTH, SCREEN_HEIGHT}, OPAQUE}};
    int drawing_ = 0;
    bool turn_over_ = false;
    std::optional<Color> background_due_;
    Image turned_;
    std::unique_ptr<WindowFrame> window_ = std::make_unique<WindowFrame>(), shown_ = std::make_unique<WindowFrame>();
    std::vector<std::string> shown_texts_;
    struct Laid {
        Sprite sprite;
        int frame = 0;
        PixelArea part, clip;
        Rect to;
        Ink ink;
        std::shared_ptr<const Image> pixels;
        bool used = true;
    };
    std::vector<Laid> laid_;
    struct Kept {
        std::string key;
        Target onto;
        Rect gui;
        DrawState before, after;
        std::vector<Composer::Piece> pieces;
        std::vector<std::string> texts;
        bool used = true;
    };
    std::vector<Kept> kept_;
    Kept* composing_ = nullptr;
    Composer composer_;
    bool composed_ = false;
    bool with_pixels_ = false;
};

}  // namespace vorlani
