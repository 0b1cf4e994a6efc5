#include "runtime/window_frame.h"

#include <algorithm>

namespace vorlani {

void WindowFrame::begin(Size size) {
    size_ = {std::max(size.width, 0), std::max(size.height, 0)};
    // Strips narrow enough that a button on the picture is painted with little around it.
    strip_width_ = std::max(32, (size_.width + MOST_STRIPS - 1) / MOST_STRIPS);
    strip_count_ = (size_.width + strip_width_ - 1) / strip_width_;
    painted_.assign(size_.height, 0);
    has_picture_ = false;
}

void WindowFrame::show_picture(const Image& picture, Rect to) {
    if (has_picture_) {
        // A second picture goes over the first, which is then painted everywhere.
        image();
        stretch_opaque({&window_, {0, 0, size_.width, size_.height}}, picture, to);
        return;
    }
    picture_ = picture;
    to_ = to;
    has_picture_ = true;
    each_part([&](PixelArea part, bool painted) {
        if (painted) stretch_opaque({&window_, part}, picture_, to_);
    });
}

void WindowFrame::show_image(const Image& image) {
    begin(image.size());
    window_ = image;
    std::ranges::fill(painted_, strips(0, size_.width));
}

WindowFrame::Strips WindowFrame::strips(int left, int right) const {
    left = std::max(left, 0);
    right = std::min(right, size_.width);
    if (right <= left) return 0;
    const int first = left / strip_width_, last = (right - 1) / strip_width_;
    const Strips up_to_last = last + 1 >= MOST_STRIPS ? ~Strips{0} : (Strips{1} << (last + 1)) - 1;
    return up_to_last & ~((Strips{1} << first) - 1);
}

void WindowFrame::make_pixels(PixelArea area) {
    paint_strips(std::max(area.top, 0), std::min(area.bottom, size_.height), strips(area.left, area.right));
}

const Image& WindowFrame::image() const {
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
}

std::optional<int> WindowFrame::picture_row(int row) const {
    if (!has_picture_) return std::nullopt;
    const PixelArea area = covered_pixels(to_, {0, 0, size_.width, size_.height});
    if (area.empty() || row < area.top || row >= area.bottom) return std::nullopt;
    return std::clamp(static_cast<int>((row + 0.5 - to_.y) * picture_.height / to_.height), 0, picture_.height - 1);
}

void WindowFrame::copy_to(Pixel* onto, std::ptrdiff_t pitch, bool swap_red_blue, PixelArea area) const {
    const auto of_row = [this](int row) { return painted_[row]; };
    each_part(std::max(area.top, 0), std::min(area.bottom, size_.height), of_row, [&](PixelArea part, bool painted) {
        part.left = std::max(part.left, area.left);
        part.right = std::min(part.right, area.right);
        if (part.empty()) return;
        Pixel* corner = onto + part.top * pitch + part.left;
        if (!painted) return paint_enlarged(corner, pitch, part, picture(), to_, swap_red_blue);
        for (int row = part.top; row < part.bottom; ++row, corner += pitch) {
            copy_pixels(corner, window_.row(row) + part.left, part.width(), swap_red_blue);
        }
    });
}

}  // namespace vorlani
