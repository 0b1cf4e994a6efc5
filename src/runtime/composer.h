#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "runtime/blit.h"
#include "runtime/image.h"

namespace vorlani {

/// Keeps what a row of draws paints on an empty image as layers that, laid in order, paint what the draws would have:
/// where a draw lands on what is solid, or on nothing, it is merged into the first layer; where it is half seen through
/// over something half seen through, it goes on a further layer, as blending it in one go would mix it differently.
class Composer final : public PaintedOnDemand {
public:
    struct Piece {
        std::shared_ptr<const Image> pixels;
        PixelArea area;
    };

    /// The image to draw on, empty.
    Image& begin(Size size);
    /// Every draw says what it paints before it paints it, onto pixels that are empty by then.
    void make_pixels(PixelArea area) override;
    /// Cut to what shows, in bands of rows; the image is left empty again.
    std::vector<Piece> finish();
    /// Gives back the memory while nothing is drawn.
    void drop() {
        drawn_ = {};
        under_ = {};
    }

private:
    void merge_layer();

    Image drawn_;
    PixelArea layer_, bounds_;
    /// Whether the layer may lie over something drawn before it, which is then kept here.
    bool covers_ = false;
    std::vector<Pixel> under_;
    /// What goes on the further layers, by pixel index.
    std::map<std::size_t, std::vector<Pixel>> above_;
};

}  // namespace vorlani
