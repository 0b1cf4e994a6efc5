#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/blit.h"
#include "runtime/image.h"

namespace vorlani {

/// A frame of the window: the game picture enlarged onto black, with whatever is drawn over it. Only the parts that
/// something is drawn on are painted here, in strips of a row; the rest goes from the picture straight to the display.
class WindowFrame : public PaintedOnDemand {
public:
    /// Black, with nothing painted.
    void begin(Size size);
    /// The picture lies over `to`, in window pixels, on top of what is there. The first is not copied: it must stay as
    /// it is for as long as the frame is painted or shown.
    void show_picture(const Image& picture, Rect to);
    /// A finished picture of the window's size.
    void show_image(const Image& image);

    /// Pixels made by laid_pixels() go on the corner of `area`, which is their size and inside the window. They are
    /// put there only when something else is drawn on the same strips, or when the frame is shown, so that a display
    /// may leave alone what they showed in the last frame just the same.
    void lay(std::shared_ptr<const Image> pixels, PixelArea area);
    /// Alike when they share their pixels, which nobody changes once laid, and their place.
    struct Laid {
        std::shared_ptr<const Image> pixels;
        PixelArea area;
        bool operator==(const Laid& other) const { return pixels == other.pixels && area == other.area; }
    };
    /// All that was laid in this frame, in order.
    std::vector<Laid> laid() const;
    /// Puts what is laid on the strips of each row that `wanted(row)` gives, and whatever overlaps that in turn.
    template <typename Wanted>
    void put_laid(Wanted wanted) const {
        put_laid_where([&](int row) { return wanted(row); });
    }
    void put_all_laid() const {
        put_laid_where([this](int) { return all_strips(); });
    }

    void make_pixels(PixelArea area) override;

    Size size() const { return size_; }
    /// The image to draw on. Its pixels are right only where they are painted.
    Image& canvas() { return window_; }
    /// The whole frame, painted in full.
    const Image& image() const;

    /// Puts the area of the frame on rows of `pitch` pixels from `onto`, which is the frame's first row, with blue in
    /// the low byte when `swap_red_blue`.
    void copy_to(Pixel* onto, std::ptrdiff_t pitch, bool swap_red_blue, PixelArea area) const;
    void copy_to(Pixel* onto, std::ptrdiff_t pitch, bool swap_red_blue) const {
        copy_to(onto, pitch, swap_red_blue, {0, 0, size_.width, size_.height});
    }

    /// The window is cut into upright strips; each bit of these stands for one, from the left.
    using Strips = std::uint64_t;
    static constexpr int MOST_STRIPS = 64;
    Strips all_strips() const { return strips(0, size_.width); }
    /// Those that the columns from `left` up to `right` lie in.
    Strips strips(int left, int right) const;
    /// Those that something is drawn on in that row.
    Strips drawn_over(int row) const { return painted_[row]; }
    /// The row of the picture that a row of the window shows, if any.
    std::optional<int> picture_row(int row) const {
        if (!picture_ || picture_rows_[row] < 0) return std::nullopt;
        return picture_rows_[row];
    }

    /// For a display that enlarges by itself: the picture, where it goes, and the painted parts.
    const Image* picture() const { return picture_; }
    Rect picture_to() const { return to_; }
    const Pixel* painted_pixel(int x, int y) const { return window_.row(y) + x; }
    /// Calls `visit(area, painted)` for parts that together cover the frame once.
    template <typename Visit>
    void each_part(Visit visit) const {
        each_part(
            0, size_.height, [this](int row) { return painted_[row]; }, visit);
    }
    /// Calls `visit(area, set)` for parts that together cover the rows from `top` up to `bottom` once, `set` where the
    /// part lies in the strips that `strips_of(row)` gives. Rows that have the same strips are visited together.
    template <typename Of, typename Visit>
    void each_part(int top, int bottom, Of strips_of, Visit visit) const {
        while (top < bottom) {
            const Strips row = strips_of(top);
            int end = top + 1;
            while (end < bottom && strips_of(end) == row) ++end;
            for (int strip = 0; strip < strip_count_;) {
                const bool set = row >> strip & 1;
                int last = strip + 1;
                while (last < strip_count_ && (row >> last & 1) == set) ++last;
                visit(PixelArea{strip * strip_width_, top, std::min(last * strip_width_, size_.width), end}, set);
                strip = last;
            }
            top = end;
        }
    }

private:
    void put_laid_where(const std::function<Strips(int)>& wanted) const;
    /// What is laid on the strips of the area's rows.
    void put_laid_over(PixelArea area) const;
    void paint_strips(int top, int bottom, Strips wanted) const;
    /// What is laid and not yet put, over a part of the display that shows the enlarged picture.
    void lay_onto(Pixel* onto, std::ptrdiff_t pitch, bool swap_red_blue, PixelArea part) const;

    Size size_;
    int strip_width_ = 1, strip_count_ = 0;
    mutable Image window_;
    /// Per row, the strips that are painted.
    mutable std::vector<Strips> painted_;
    /// Whether any strip of any row is.
    mutable bool painted_any_ = false;
    struct Waiting : Laid {
        bool put = false;
        bool operator==(const Waiting& other) const = default;
    };
    mutable std::vector<Waiting> laid_;
    /// What lay_onto() needs to know of laid pixels, made once for as long as they are laid in every frame.
    struct Rows {
        std::shared_ptr<const Image> pixels;
        /// Per row, whether it is the row above it again, as in a sprite that is enlarged.
        std::vector<char> repeated;
        /// Per row, the columns from the first that is not clear up to the last.
        std::vector<std::pair<int, int>> seen;
        /// For a display that keeps blue in the low byte, those columns of each row that is not repeated, one after
        /// the other, and where each row's are.
        std::vector<Pixel> swapped;
        std::vector<std::size_t> swapped_at;
        bool used = true;
        /// A row's pixels in the display's order, from the first column that it sees; made the first time they are
        /// wanted.
        const Pixel* swapped_row(int row);
    };
    Rows& rows_of(const std::shared_ptr<const Image>& pixels) const;
    mutable std::vector<Rows> rows_;
    /// What lay_onto() does over the whole window, worked out once for as long as the same is laid in the same places
    /// over the picture's rows: for each laid and not yet put, in order, a step for each of its rows.
    struct Step {
        /// The columns of the window from the first that is not clear up to the last, and their pixels in the
        /// display's order.
        int left = 0, right = 0;
        const Pixel* pixels = nullptr;
        /// Whether the picture and all that is laid over these columns show here what they show in the row above.
        bool as_above = false;
    };
    struct Plan {
        std::vector<Waiting> laid;
        std::vector<int> picture_rows;
        bool swap_red_blue = false;
        /// Per laid, its first step.
        std::vector<std::size_t> first_step;
        std::vector<Step> steps;
    };
    const Plan& plan(bool swap_red_blue) const;
    mutable Plan plan_;
    const Image* picture_ = nullptr;
    Rect to_;
    /// The window's pixels that the picture covers.
    PixelArea covered_;
    /// Per row of the window, the picture's row that it shows, or -1.
    std::vector<int> picture_rows_;
};

}  // namespace vorlani
