#pragma once

#include <string_view>

#include "support/folders.h"
#include "support/runtime_fixture.h"

namespace vorlani {

/// A runtime whose only sprites and sounds are the ones that the test makes. The fonts are the game's.
class AssetFixture : public RuntimeFixture {
public:
    AssetFixture();

    /// The sheet holds the frames one below the other. `settings` are further lines of the sprite's description.
    void add_sprite(Sprite sprite, const Image& sheet, int frames = 1, std::string_view settings = "");
    /// A sine wave at half of full scale, the same in each channel.
    void add_tone(Sound sound, double hertz, double seconds, int channels = 2);

private:
    TemporaryFolder assets_;
};

}  // namespace vorlani
