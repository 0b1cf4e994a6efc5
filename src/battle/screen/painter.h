#pragma once

#include <string_view>

#include "battle/battle.h"
#include "foundation/shortcuts.h"

namespace vorlani {

constexpr Color INK_HIGHLIGHT = hex(0xFFD447);

struct Lettering {
    int font = FONT_MAIN;
    Color ink = INK;
    HAlign align = ALIGN_LEFT;
    /// In this font whatever the language, where the language's own would not fit.
    bool in_every_language = false;
};

/// Draws from a corner of its own: that of the battle's screen, which on the map is not the room's, or of a part.
class Painter {
public:
    explicit Painter(const Battle& battle) : corner_{battle.x, battle.y} {}
    Painter at(Point offset) const { return Painter({corner_.x + offset.x, corner_.y + offset.y}); }

    void sprite(double x, double y, Sprite sprite, int frame = 0, const Look& look = {}) const;
    void panel(Rect area, PanelStyle style) const;
    void bar(double x, double y, Sprite sprite, int frame, double fraction, int width) const;
    /// A cell of an index sheet. It stays centred when mirrored, which paint_from_index() does not.
    void cell(Point centre, Sprite sheet, int index, int frame, const Look& look = {}) const;
    /// A creature's large picture, which faces left, from the sheet for the chosen resolution.
    void creature(Point centre, int species, int variant, Look look = {}) const;

    /// One line. It is placed by its baseline, so that any font can stand in for another.
    void write(double x, double baseline, std::string_view words, Lettering style) const;
    /// Wrapped to the area's width and centred in it.
    void write_centred(Rect area, std::string_view words, Color ink) const;

private:
    explicit Painter(Point corner) : corner_(corner) {}

    Point corner_;
};

/// Sets that font, or the one that the language needs in its place.
void use_font(int wanted);

}  // namespace vorlani
