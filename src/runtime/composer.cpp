#include "runtime/composer.h"

#include <algorithm>
#include <utility>

namespace vorlani {
namespace {

/// Rows of the window that go in one piece, cut to the columns that show in them.
constexpr int BAND_ROWS = 16;
/// Clear columns across a band that part it in two.
constexpr int PARTING_COLUMNS = 32;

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

}  // namespace vorlani
