#include "runtime/window_frame.h"

#include <algorithm>

#include "runtime/enlarge.h"

namespace vorlani {

void WindowFrame::begin(Size size) {
    size_ = {std::max(size.width, 0), std::max(size.height, 0)};
    // Strips narrow enough that a button on the picture is painted with little around it.
    strip_width_ = std::max(32, (size_.width + MOST_STRIPS - 1) / MOST_STRIPS);
    strip_count_ = (size_.width + strip_width_ - 1) / strip_width_;
    painted_.assign(size_.height, 0);
    painted_any_ = false;
    laid_.clear();
    picture_ = nullptr;
    picture_rows_.assign(size_.height, -1);
    // The plan points into what is kept of laid pixels.
    if (std::erase_if(rows_, [](const Rows& rows) { return !rows.used; }) > 0) plan_ = {};
    for (Rows& rows : rows_) rows.used = false;
}

void WindowFrame::lay(std::shared_ptr<const Image> pixels, PixelArea area) {
    if (area.empty() || !pixels) return;
    laid_.push_back({{std::move(pixels), area}});
}

std::vector<WindowFrame::Laid> WindowFrame::laid() const { return {laid_.begin(), laid_.end()}; }

void WindowFrame::put_laid_where(const std::function<Strips(int)>& wanted) const {
    // Painting a strip for one laid there paints it for all that share it, so those are put too, in the order laid.
    const auto by_strips = [this](PixelArea area) {
        return PixelArea{area.left / strip_width_ * strip_width_, area.top,
                         (area.right + strip_width_ - 1) / strip_width_ * strip_width_, area.bottom};
    };
    std::vector<char> taken(laid_.size(), 0);
    const auto touches = [&](std::size_t index) {
        const PixelArea area = laid_[index].area;
        const Strips across = strips(area.left, area.right);
        for (int row = area.top; row < area.bottom; ++row) {
            if ((wanted(row) | painted_[row]) & across) return true;
        }
        const PixelArea mine = by_strips(area);
        for (std::size_t other = 0; other < laid_.size(); ++other) {
            const PixelArea theirs = by_strips(laid_[other].area);
            if (taken[other] && mine.overlaps(theirs)) return true;
        }
        return false;
    };
    bool any = false;
    for (bool more = true; more;) {
        more = false;
        for (std::size_t index = 0; index < laid_.size(); ++index) {
            if (laid_[index].put || taken[index] || !touches(index)) continue;
            taken[index] = 1;
            more = any = true;
        }
    }
    if (!any) return;
    const Paintable onto{&window_, {0, 0, size_.width, size_.height}};
    for (std::size_t index = 0; index < laid_.size(); ++index) {
        if (!taken[index]) continue;
        Waiting& laid = laid_[index];
        const PixelArea area = laid.area;
        paint_strips(area.top, area.bottom, strips(area.left, area.right));
        const Image& pixels = *laid.pixels;
        blit(onto, pixels, {0, 0, pixels.width, pixels.height},
             {1.0 * area.left, 1.0 * area.top, 1.0 * area.width(), 1.0 * area.height()}, {});
        laid.put = true;
    }
}

void WindowFrame::show_picture(const Image& picture, Rect to) {
    if (picture_) {
        // A second picture goes over the first, which is then painted everywhere.
        image();
        stretch_opaque({&window_, {0, 0, size_.width, size_.height}}, picture, to);
        return;
    }
    // What was laid before goes under the picture.
    put_all_laid();
    picture_ = &picture;
    to_ = to;
    covered_ = covered_pixels(to_, {0, 0, size_.width, size_.height});
    picture_rows_.assign(size_.height, -1);
    for (int row = covered_.top; row < covered_.bottom; ++row) {
        picture_rows_[row] = source_at(row, to_.y, to_.height, picture.height);
    }
    each_part([&](PixelArea part, bool painted) {
        if (painted) stretch_opaque({&window_, part}, picture, to_);
    });
}

void WindowFrame::show_image(const Image& image) {
    begin(image.size());
    window_ = image;
    std::ranges::fill(painted_, strips(0, size_.width));
    painted_any_ = true;
}

WindowFrame::Strips WindowFrame::strips(int left, int right) const {
    left = std::max(left, 0);
    right = std::min(right, size_.width);
    if (right <= left) return 0;
    const int first = left / strip_width_, last = (right - 1) / strip_width_;
    const Strips up_to_last = last + 1 >= MOST_STRIPS ? ~Strips{0} : (Strips{1} << (last + 1)) - 1;
    return up_to_last & ~((Strips{1} << first) - 1);
}

void WindowFrame::put_laid_over(PixelArea area) const {
    const Strips across = strips(area.left, area.right);
    put_laid_where([&](int row) { return row >= area.top && row < area.bottom ? across : 0; });
}

void WindowFrame::make_pixels(PixelArea area) {
    put_laid_over(area);
    paint_strips(std::max(area.top, 0), std::min(area.bottom, size_.height), strips(area.left, area.right));
}

const Image& WindowFrame::image() const {
    put_all_laid();
    paint_strips(0, size_.height, strips(0, size_.width));
    return window_;
}

void WindowFrame::paint_strips(int top, int bottom, Strips wanted) const {
    if (window_.size() != size_) window_ = Image(size_);
    each_part(
        top, bottom, [&](int row) { return wanted & ~painted_[row]; },
        [&](PixelArea part, bool missing) {
            if (missing) paint_enlarged(window_.row(part.top) + part.left, size_.width, part, picture(), to_, false);
        });
    for (int row = top; row < bottom; ++row) painted_[row] |= wanted;
    painted_any_ = painted_any_ || (wanted != 0 && top < bottom);
}

void WindowFrame::copy_to(Pixel* onto, std::ptrdiff_t pitch, bool swap_red_blue, PixelArea area) const {
    // What is laid where nothing else is drawn goes straight onto the enlarged picture there, with no copy between;
    // when nothing is, as in most frames, there is nothing to look for.
    if (painted_any_) put_laid_where([](int) { return Strips{0}; });
    const auto of_row = [this](int row) { return painted_[row]; };
    each_part(std::max(area.top, 0), std::min(area.bottom, size_.height), of_row, [&](PixelArea part, bool painted) {
        part.left = std::max(part.left, area.left);
        part.right = std::min(part.right, area.right);
        if (part.empty()) return;
        Pixel* const corner = onto + part.top * pitch + part.left;
        if (!painted) {
            paint_enlarged(corner, pitch, part, picture(), to_, swap_red_blue);
            return lay_onto(onto, pitch, swap_red_blue, part);
        }
        // Each row's own pointer, as one stepped on past the last row would point outside the window.
        for (int row = 0; row < part.height(); ++row) {
            copy_pixels(corner + row * pitch, window_.row(part.top + row) + part.left, part.width(), swap_red_blue);
        }
    });
}

WindowFrame::Rows& WindowFrame::rows_of(const std::shared_ptr<const Image>& pixels) const {
    const auto found = std::ranges::find(rows_, pixels, &Rows::pixels);
    if (found != rows_.end()) {
        found->used = true;
        return *found;
    }
    Rows& rows = rows_.emplace_back(Rows{pixels});
    const Image& image = *pixels;
    for (int y = 0; y < image.height; ++y) {
        const Pixel* row = image.row(y);
        rows.repeated.push_back(y > 0 && std::equal(row, row + image.width, image.row(y - 1)));
        const auto seen = [](Pixel pixel) { return pixel >> 24 != 0; };
        const Pixel* first = std::find_if(row, row + image.width, seen);
        const auto last =
            std::find_if(std::make_reverse_iterator(row + image.width), std::make_reverse_iterator(first), seen).base();
        rows.seen.emplace_back(first - row, last - row);
    }
    return rows;
}

const Pixel* WindowFrame::Rows::swapped_row(int row) {
    if (swapped_at.empty()) {
        const Image& image = *pixels;
        for (int y = 0; y < image.height; ++y) {
            // A row repeated is the one above again, and so are its pixels in this order.
            swapped_at.push_back(repeated[y] ? swapped_at.back() : swapped.size());
            if (repeated[y]) continue;
            swapped.resize(swapped.size() + seen[y].second - seen[y].first);
            copy_pixels(swapped.data() + swapped_at[y], image.row(y) + seen[y].first, seen[y].second - seen[y].first,
                        true);
        }
    }
    return swapped.data() + swapped_at[row];
}

const WindowFrame::Plan& WindowFrame::plan(bool swap_red_blue) const {
    // What is laid is kept from frame to frame as long as it is laid, whether or not the plan made of it is new.
    for (const Waiting& laid : laid_) rows_of(laid.pixels);
    if (plan_.laid == laid_ && plan_.picture_rows == picture_rows_ && plan_.swap_red_blue == swap_red_blue) {
        return plan_;
    }
    plan_.laid = laid_;
    plan_.picture_rows = picture_rows_;
    plan_.swap_red_blue = swap_red_blue;
    plan_.first_step.clear();
    plan_.steps.clear();
    std::vector<Rows*> rows;
    for (const Waiting& laid : laid_) rows.push_back(&rows_of(laid.pixels));
    // The enlarged picture shows a row of its own several times, and an enlarged button does too. A row of the window
    // where the picture, what is laid and all that was laid under it are as in the row above is that row again.
    const auto as_above = [&](std::size_t upto, int row, int left, int right) {
        if (row == 0 || picture_rows_[row] != picture_rows_[row - 1]) return false;
        for (std::size_t index = 0; index <= upto; ++index) {
            const Waiting& laid = laid_[index];
            const PixelArea area = laid.area;
            if (laid.put || area.right <= left || area.left >= right) continue;
            const bool here = row >= area.top && row < area.bottom,
                       above = row - 1 >= area.top && row - 1 < area.bottom;
            if (here != above || (here && !rows[index]->repeated[row - area.top])) return false;
        }
        return true;
    };
    for (std::size_t index = 0; index < laid_.size(); ++index) {
        plan_.first_step.push_back(plan_.steps.size());
        const Waiting& laid = laid_[index];
        if (laid.put) continue;
        const PixelArea area = laid.area;
        for (int row = area.top; row < area.bottom; ++row) {
            const auto [first, last] = rows[index]->seen[row - area.top];
            Step& step = plan_.steps.emplace_back();
            if (last <= first) continue;
            step.left = area.left + first;
            step.right = area.left + last;
            step.pixels =
                swap_red_blue ? rows[index]->swapped_row(row - area.top) : laid.pixels->row(row - area.top) + first;
            step.as_above = as_above(index, row, step.left, step.right);
        }
    }
    return plan_;
}

void WindowFrame::lay_onto(Pixel* onto, std::ptrdiff_t pitch, bool swap_red_blue, PixelArea part) const {
    const Plan& plan = this->plan(swap_red_blue);
    for (std::size_t index = 0; index < laid_.size(); ++index) {
        const Waiting& laid = laid_[index];
        const PixelArea area = laid.area;
        const int top = std::max(area.top, part.top), bottom = std::min(area.bottom, part.bottom);
        if (laid.put || top >= bottom || area.right <= part.left || area.left >= part.right) continue;
        for (int row = top; row < bottom; ++row) {
            const Step& step = plan.steps[plan.first_step[index] + (row - area.top)];
            const int left = std::max(step.left, part.left), right = std::min(step.right, part.right);
            if (right <= left) continue;
            Pixel* const target = onto + row * pitch;
            // The row above is in this part and has had all laid under these columns.
            if (row > top && step.as_above) {
                std::copy_n(target - pitch + left, right - left, target + left);
                continue;
            }
            blend_pixels(target + left, step.pixels + (left - step.left), right - left);
        }
    }
}

}  // namespace vorlani
