#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/image.h"
#include "runtime/names.h"

// Drawing goes to the current target: the game picture, in room coordinates, during draw and late draw; the window
// during post-draw; the GUI layer during the two GUI passes; or a surface while a DrawOnto lives.

namespace vorlani {

enum HAlign { ALIGN_LEFT, ALIGN_CENTER, ALIGN_RIGHT };
enum VAlign { ALIGN_TOP, ALIGN_MIDDLE, ALIGN_BOTTOM };

/// Texts and shapes use these settings. Nothing saves or restores them.
struct DrawState {
    Color color = WHITE;
    double alpha = 1;
    int font = 0;
    HAlign halign = ALIGN_LEFT;
    VAlign valign = ALIGN_TOP;
};
DrawState& draw_state();

struct Look {
    /// A negative scale mirrors.
    double xscale = 1, yscale = 1;
    /// Degrees, counter-clockwise.
    double angle = 0;
    Color tint = WHITE;
    double alpha = 1;
    /// Paints the shape in the tint instead of multiplying by it.
    bool silhouette = false;
};

/// Which of a sprite's `frames` frame number `frame` shows: they wrap round, and there is none but 0 to show when the
/// number is not finite or the sprite has no frames.
int wrapped_frame(double frame, int frames);
/// Puts the sprite's origin at (x, y). Frame numbers wrap round. A missing sprite is logged once and not drawn.
void draw_sprite(Sprite sprite, double frame, double x, double y, const Look& look = {});
/// Puts the top-left corner of that part of the frame at (x, y), whatever the origin.
void draw_sprite_part(Sprite sprite, double frame, Rect part, double x, double y, const Look& look = {});
void draw_sprite_stretched(Sprite sprite, double frame, Rect to, double alpha = 1);
/// Covers the whole target with copies, one of them at (x, y).
void draw_sprite_tiled(Sprite sprite, double frame, double x, double y, double alpha = 1);
/// Stretches the middle of the frame and keeps a border of that many pixels as it is, times the scale.
void draw_panel(Sprite sprite, double frame, Rect to, int border, double scale = 1);

/// Filled, in the current colour and alpha.
void draw_rectangle(Rect area);
/// Fills the whole target in the current colour and alpha.
void draw_cover();

/// Puts the image's point `origin` at (x, y).
void draw_image(const Image& image, double x, double y, const Look& look = {}, Point origin = {});
void draw_image_stretched(const Image& image, Rect to);

/// Makes an image the target for as long as it lives.
class DrawOnto {
public:
    explicit DrawOnto(Image& surface);
    ~DrawOnto();
    DrawOnto(const DrawOnto&) = delete;
    DrawOnto& operator=(const DrawOnto&) = delete;
};

/// Draws what `draw` draws, which must follow from `key` alone. On the window's GUI layer, the pixels it made are kept
/// and laid again in the next frame that draws the same key there, without drawing: what lies still, such as a text
/// box, then costs only the blending where the picture under it changes. Its texts are noted all the same.
void draw_kept(std::string_view key, const std::function<void()>& draw);

/// A key for draw_kept() of numbers and texts.
template <typename... Parts>
std::string kept_key(const Parts&... parts) {
    std::string key;
    const auto add = [&key]<typename Part>(const Part& part) {
        if constexpr (std::is_arithmetic_v<Part> || std::is_enum_v<Part>) {
            char bytes[sizeof part];
            std::memcpy(bytes, &part, sizeof part);
            key.append(bytes, sizeof part);
        } else {
            const std::string_view text(part);
            const std::size_t length = text.size();
            char bytes[sizeof length];
            std::memcpy(bytes, &length, sizeof length);
            key.append(bytes, sizeof length).append(text);
        }
    };
    (add(parts), ...);
    return key;
}

struct TextStyle {
    double xscale = 1, yscale = 1;
    /// From line to line and to wrap at, in the font's own pixels. Below zero: the font's height, and no wrapping.
    double separation = -1, wrap = -1;
};

/// In the current font, colour, alpha and alignment. Lines break at line breaks, and between words to fit the wrap
/// width; Japanese breaks between any two characters.
void draw_text(double x, double y, std::string_view text, const TextStyle& style = {});
/// One character with its top-left corner at (x, y), for text that is laid out by hand. It is not noted.
void draw_glyph(double x, double y, char32_t code, double scale = 1);
/// Adds to the list of texts drawn this frame, as draw_text does by itself.
void note_drawn_text(std::string_view text);

/// In the current font, unscaled.
int glyph_width(char32_t code);
int text_width(std::string_view text, double wrap = -1);
int text_height(std::string_view text, double separation = -1, double wrap = -1);
/// The lines as draw_text would break them.
std::vector<std::string_view> wrap_text(std::string_view text, double wrap);

/// The part of the room that the game picture shows. Every room starts with 256 x 144 at its top-left corner.
Rect view();
void set_view(Rect area);
/// The world is shown turned counter-clockwise about the middle of the picture, by degrees; the GUI layer is not.
/// Every room starts unturned.
double view_angle();
void set_view_angle(double degrees);

/// What the draw passes painted, to be put on the window in post-draw. It has the view's size in pixels, at least
/// 256 x 144, times the detail factor.
const Image& game_picture();
/// Pixels of the game picture to one pixel of the room; every room starts with 1.
void set_picture_detail(int factor);
/// Whether the runtime fits the game picture to the window by itself, as it does at first.
void set_automatic_picture(bool automatic);

/// Where the game picture lies on the window. That rectangle is the GUI layer, and the pointer is mapped through it.
Rect picture_area();
void set_picture_area(Rect area);
inline double gui_width() { return picture_area().width; }
inline double gui_height() { return picture_area().height; }
/// The largest rectangle of the picture's shape, centred on a screen of that size.
Rect fit_picture(Size screen);

/// The palette-swap kit is never initialised in the editions we ship, so sprites keep their own colours.
inline void set_palette_row(int /*row*/) {}
inline void reset_palette_row() {}

}  // namespace vorlani
