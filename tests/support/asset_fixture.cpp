/*
 * Writes a test's sprites and sounds as files into a temporary asset folder, to which the
 * constructor points the platform. A sprite becomes a text description and a row of PNG bands, a
 * tone becomes an Ogg file.
 */
#include "support/asset_fixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "bake/sounds/ogg.h"

namespace vorlani {
namespace {

/// Few and odd, so that frames lie across bands.
constexpr int BAND_ROWS = 3;

}  // namespace

AssetFixture::AssetFixture() {
    std::filesystem::create_directory(assets_.path() / "sprites");
    // Opening a file for writing does not create its folder, so both must exist before anything is
    // added.
    std::filesystem::create_directory(assets_.path() / "sounds");
    std::filesystem::create_directory_symlink(program_folder() / "assets" / "fonts", assets_.path() / "fonts");
    platform.assets = assets_.path();
}

void AssetFixture::add_sprite(Sprite sprite, const Image& sheet, int frames, std::string_view settings) {
    const std::string stem = assets_.path() / "sprites" / sprite.name();
    // The stream is a temporary, so the file is closed and complete when this statement ends.
    std::ofstream(stem + ".sprite") << fmt::format("size {} {}\nframes {}\nband {}\n{}\n", sheet.width,
                                                   sheet.height / frames, frames, BAND_ROWS, settings);
    for (int top = 0; top < sheet.height; top += BAND_ROWS) {
        // The last band may be shorter: a sheet of 8 rows gives bands 0, 1 and 2 with 3, 3 and 2
        // rows.
        Image band({sheet.width, std::min(BAND_ROWS, sheet.height - top)});
        // One copy fills the band, since it is as wide as the sheet and rows follow each other
        // without gaps.
        std::copy_n(sheet.row(top), band.pixels.size(), band.row(0));
        std::ofstream(fmt::format("{}.{}.png", stem, top / BAND_ROWS), std::ios::binary) << encode_png(band);
    }
}

void AssetFixture::add_tone(Sound sound, double hertz, double seconds, int channels) {
    bake::Audio tone(channels, bake::to_frames(seconds));
    for (std::size_t frame = 0; frame < tone.frames(); ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / bake::SAMPLE_RATE;
        for (int channel = 0; channel < channels; ++channel)
            tone.at(frame, channel) = static_cast<float>(std::sin(phase) / 2);
    }
    bake::write_ogg(assets_.path() / "sounds" / fmt::format("{}.ogg", sound.name()), tone);
}

}  // namespace vorlani
