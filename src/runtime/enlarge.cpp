/*
 * Paints a stretched picture on black, or copies ready pixels, exchanging their red and blue on
 * request. paint_enlarged() works out once which source column each target column shows and
 * gathers equal neighbours into runs, which the painted rows then share. Where the runs are
 * regular, the middle of a row goes to widen(), which has loops for fixed scales; otherwise each
 * run is filled by itself. A row that shows the same source row as the one above is copied from
 * it.
 */
#include "runtime/enlarge.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/wider_loops.h"

namespace vorlani {
namespace {

constexpr Pixel RED_AND_BLUE = 0x00FF00FF, LOW_BYTE = 0xFF;

// The other two bytes stay in place: 0xAABBCCDD becomes 0xAADDCCBB. A second exchange restores the
// pixel.
Pixel swapped_red_blue(Pixel pixel) {
    return (pixel & ~RED_AND_BLUE) | (pixel >> 16 & LOW_BYTE) | (pixel & LOW_BYTE) << 16;
}

/// Each of `count` pixels `SCALE` times side by side.
template <int SCALE, bool SWAP>
[[gnu::always_inline]] inline void widen_by(Pixel* __restrict onto, const Pixel* __restrict from, int count) {
    for (int x = 0; x < count; ++x) {
        const Pixel pixel = SWAP ? swapped_red_blue(from[x]) : from[x];
        for (int copy = 0; copy < SCALE; ++copy) onto[x * SCALE + copy] = pixel;
    }
}

template <int SCALE>
[[gnu::always_inline]] inline void widen_by(Pixel* onto, const Pixel* from, int count, bool swap_red_blue) {
    swap_red_blue ? widen_by<SCALE, true>(onto, from, count) : widen_by<SCALE, false>(onto, from, count);
}

// The switch turns the scale into a template argument, which gives the inner loop a constant
// length that the compiler can unroll. Larger scales take the default, with one fill for each
// source pixel.
WIDER_WHERE_IT_CAN void widen(Pixel* onto, const Pixel* from, int count, int scale, bool swap_red_blue) {
    switch (scale) {
        case 1: return widen_by<1>(onto, from, count, swap_red_blue);
        case 2: return widen_by<2>(onto, from, count, swap_red_blue);
        case 3: return widen_by<3>(onto, from, count, swap_red_blue);
        case 4: return widen_by<4>(onto, from, count, swap_red_blue);
        case 5: return widen_by<5>(onto, from, count, swap_red_blue);
        case 6: return widen_by<6>(onto, from, count, swap_red_blue);
        case 7: return widen_by<7>(onto, from, count, swap_red_blue);
        case 8: return widen_by<8>(onto, from, count, swap_red_blue);
        default:
            for (int x = 0; x < count; ++x) {
                std::fill_n(onto + x * scale, scale, swap_red_blue ? swapped_red_blue(from[x]) : from[x]);
            }
    }
}

WIDER_WHERE_IT_CAN void copy_swapping(Pixel* __restrict onto, const Pixel* __restrict from, int count) {
    for (int x = 0; x < count; ++x) onto[x] = swapped_red_blue(from[x]);
}

}  // namespace

void paint_enlarged(Pixel* onto, std::ptrdiff_t pitch, PixelArea part, const Image* source, Rect to,
                    bool swap_red_blue) {
    const Pixel black = BLACK | OPAQUE;
    const int width = part.width();
    // Without a source or its pixels the area stays empty, so each row below takes the black
    // branch and `source` is not read there.
    const PixelArea area = source && !source->pixels.empty() ? covered_pixels(to, part) : PixelArea{};
    const std::vector<int>& columns = source_columns(area, to, source ? source->width : 1);
    // Enlarged, each source pixel covers several in a row, which are filled at once.
    static std::vector<std::pair<int, int>> runs;
    // The vector is static and keeps its contents from call to call, so it must be emptied here,
    // and two calls must not run at once.
    runs.clear();
    // Columns 4 4 4 5 5 6 become the runs (4, 3), (5, 2), (6, 1).
    for (std::size_t x = 0; x < columns.size(); ++x) {
        if (runs.empty() || runs.back().first != columns[x]) {
            runs.emplace_back(columns[x], 1);
        } else {
            ++runs.back().second;
        }
    }
    // At a whole scale the runs between the first and the last are alike, and each source pixel between them goes
    // to that many pixels side by side.
    std::size_t first_whole = std::min<std::size_t>(runs.size(), 1), last_whole = runs.size() - first_whole;
    // The part's edges may cut the outer runs short: lengths 2, 3, 3, 1 still count as scale 3.
    // With fewer than three runs there is no middle, and each run is filled by itself.
    const int scale = last_whole > first_whole ? runs[first_whole].second : 0;
    bool whole = last_whole > first_whole;
    for (std::size_t run = first_whole; whole && run < last_whole; ++run) {
        // Equal lengths are not enough, as widen() reads consecutive source pixels: columns 0, 2,
        // 4, 6 of a shrunk picture make runs of one pixel each, yet skip some.
        whole = runs[run].second == scale &&
                runs[run].first == runs[first_whole].first + static_cast<int>(run - first_whole);
    }
    const int left = area.left - part.left, right = area.right - part.left;
    int previous = -1;
    for (int y = part.top; y < part.bottom; ++y) {
        // Each row's own pointer, as one stepped on past the last row would point outside the window.
        Pixel* const onto_row = onto + (y - part.top) * pitch;
        if (area.empty() || y < area.top || y >= area.bottom) {
            fill_pixels(onto_row, width, black);
            previous = -1;
            continue;
        }
        const int source_row = source_at(y, to.y, to.height, source->height);
        // A match means that this call painted the row above, so one pitch back is still inside
        // the part. The copy brings the black margins and the exchanged colours along.
        if (source_row == previous) {
            std::copy_n(onto_row - pitch, width, onto_row);
            continue;
        }
        previous = source_row;
        fill_pixels(onto_row, left, black);
        fill_pixels(onto_row + right, width - right, black);
        const Pixel* from = source->row(source_row);
        Pixel* pixel = onto_row + left;
        const auto fill_run = [&](const std::pair<int, int>& run) {
            pixel = std::fill_n(pixel, run.second, swap_red_blue ? swapped_red_blue(from[run.first]) : from[run.first]);
        };
        if (!whole) {
            std::ranges::for_each(runs, fill_run);
            continue;
        }
        std::for_each(runs.begin(), runs.begin() + first_whole, fill_run);
        const int middle = static_cast<int>(last_whole - first_whole);
        widen(pixel, from + runs[first_whole].first, middle, scale, swap_red_blue);
        pixel += middle * scale;
        std::for_each(runs.begin() + last_whole, runs.end(), fill_run);
    }
}

// With the exchange the two buffers must not overlap, as copy_swapping() declares them __restrict.
void copy_pixels(Pixel* onto, const Pixel* from, int count, bool swap_red_blue) {
    if (!swap_red_blue) return void(std::copy_n(from, count, onto));
    copy_swapping(onto, from, count);
}

}  // namespace vorlani
