#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/blit.h"
#include "runtime/sprite.h"

namespace vorlani {

/// The baked sprites. A sprite's frames are stacked into one tall picture that is stored in bands of rows, and a
/// band is read when first drawn: the creature sheets in every size and colouring would be half a gigabyte.
class SpriteStore {
public:
    /// Good until the next call.
    struct Source {
        const Image& image;
        PixelArea part;
    };

    SpriteStore() = default;
    // It keeps pointers into itself.
    SpriteStore(const SpriteStore&) = delete;
    SpriteStore& operator=(const SpriteStore&) = delete;

    SpriteInfo& info(Sprite sprite) { return entry(sprite).info; }
    /// Logs a missing sprite, once.
    bool check(Sprite sprite);
    /// The part must lie inside the frame.
    Source pixels(Sprite sprite, int frame, PixelArea part);
    /// Drops the bands that have gone undrawn for longest, until the rest fit the budget.
    void end_frame();

private:
    struct Band {
        Image image;
        std::int64_t last_drawn = 0;
    };
    struct Entry {
        SpriteInfo info;
        int band_rows = 0;
        std::vector<Band> bands;
        bool reported = false;
    };

    Entry& entry(Sprite sprite);
    const Image& band(Sprite sprite, Entry& entry, int index);

    std::unordered_map<std::uint64_t, Entry> entries_;
    /// The entries asked for lately, each in the place that the last bits of its name's hash give: a frame asks for a
    /// few dozen sprites many times over, a room's tiles for the same sheet hundreds of times in a row.
    struct Recent {
        std::uint64_t hash = 0;
        Entry* entry = nullptr;
    };
    std::array<Recent, 64> recent_{};
    std::vector<Band*> loaded_;
    std::size_t loaded_pixels_ = 0;
    std::int64_t frame_ = 0;
    Image joined_;
};

}  // namespace vorlani
