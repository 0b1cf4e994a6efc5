/*
 * Reads sprites from the asset files as they are asked for and holds their pixels near a fixed
 * budget. The first lookup of a sprite parses its description and keeps it, while its picture
 * bands wait until something draws from them. Drawing stamps a band with the frame counter, and
 * the end of a frame uses those stamps to drop the bands longest unused before it moves the
 * counter on.
 */
#include "runtime/sprite_store.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "runtime/canvas.h"
#include "runtime/files.h"
#include "runtime/runtime.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr std::size_t BUDGET_PIXELS = 4'000'000;

std::string sprite_path(Sprite sprite, const std::string& ending) {
    return asset_path("sprites/" + std::string(sprite.name()) + ending);
}

}  // namespace

const SpriteInfo& sprite_info(Sprite sprite) { return runtime().canvas().sprites.info(sprite); }
void set_sprite_origin(Sprite sprite, Point origin) { runtime().canvas().sprites.info(sprite).origin = origin; }

SpriteStore::Entry& SpriteStore::entry(Sprite sprite) {
    // Sprites whose hashes share a place only displace each other here: the map below still holds
    // both.
    Recent& recent = recent_[sprite.hash() % recent_.size()];
    if (recent.entry && recent.hash == sprite.hash()) return *recent.entry;
    const auto [found, is_new] = entries_.try_emplace(sprite.hash());
    Entry& entry = found->second;
    // Elements of the map stay where they are as it grows.
    recent = {sprite.hash(), &entry};
    // A missing sprite keeps its entry too, with no frames, so its file is not looked for again.
    if (!is_new || !sprite) return entry;

    SpriteInfo& info = entry.info;
    std::ifstream file(sprite_path(sprite, ".sprite"));
    for (std::string word; file >> word;) {
        if (word == "size") file >> info.width >> info.height;
        if (word == "frames") file >> info.frames;
        if (word == "origin") file >> info.origin.x >> info.origin.y;
        if (word == "box") file >> info.box.left >> info.box.top >> info.box.right >> info.box.bottom;
        if (word == "fps") file >> info.fps;
        if (word == "band") file >> entry.band_rows;
    }
    if (info.width <= 0 || info.height <= 0 || info.frames <= 0 || entry.band_rows <= 0) return entry = {};
    // Rounded up for a shorter last band: 4 frames of 100 rows in bands of 256 give 655 / 256 = 2.
    entry.bands.resize((info.height * info.frames + entry.band_rows - 1) / entry.band_rows);
    return entry;
}

bool SpriteStore::check(Sprite sprite) {
    Entry& found = entry(sprite);
    if (found.info.frames > 0) return true;
    if (!std::exchange(found.reported, true)) debug_log("Sprite " + std::string(sprite.name()) + " was not found.");
    return false;
}

const Image& SpriteStore::band(Sprite sprite, Entry& entry, int index) {
    Band& band = entry.bands[index];
    // Stamped before the early return, or end_frame() could drop a band that is still drawn every
    // frame.
    band.last_drawn = frame_;
    if (!band.image.pixels.empty()) return band.image;

    const int rows_left = entry.info.height * entry.info.frames - index * entry.band_rows;
    const Size size{entry.info.width, std::min(entry.band_rows, rows_left)};
    const std::string path = sprite_path(sprite, "." + std::to_string(index) + ".png");
    std::optional<Image> read = read_png(path);
    if (!read || read->size() != size) {
        debug_log("Picture " + path + " was not found or is damaged.");
        // Kept like a picture that was read, so the file is not tried again while this one stays
        // loaded.
        read = Image(size);
    }
    band.image = std::move(*read);
    loaded_.push_back(&band);
    loaded_pixels_ += band.image.pixels.size();
    return band.image;
}

SpriteStore::Source SpriteStore::pixels(Sprite sprite, int frame, PixelArea part) {
    Entry& found = entry(sprite);
    const int rows = found.band_rows;
    const int top = frame * found.info.height + part.top;
    if (top % rows + part.height() <= rows) {
        return {band(sprite, found, top / rows), {part.left, top % rows, part.right, top % rows + part.height()}};
    }
    // The part crosses a band's edge. With bands of 256 and frames of 100 rows, frame 2 starts at
    // row 200: its first 56 rows come from band 0, the other 44 from band 1.
    joined_ = Image({part.width(), part.height()});
    for (int y = 0; y < joined_.height; ++y) {
        const Pixel* from = band(sprite, found, (top + y) / rows).row((top + y) % rows);
        std::copy_n(from + part.left, joined_.width, joined_.row(y));
    }
    return {joined_, {0, 0, joined_.width, joined_.height}};
}

void SpriteStore::end_frame() {
    if (loaded_pixels_ > BUDGET_PIXELS) std::ranges::sort(loaded_, std::greater<>(), &Band::last_drawn);
    // The oldest are at the back. Bands drawn in this frame carry its number and stay, even over
    // the budget.
    while (loaded_pixels_ > BUDGET_PIXELS && loaded_.back()->last_drawn < frame_) {
        loaded_pixels_ -= loaded_.back()->image.pixels.size();
        loaded_.back()->image = {};
        loaded_.pop_back();
    }
    ++frame_;
}

}  // namespace vorlani
