// Ogg Vorbis files.
#pragma once

#include "bake/sounds/audio.h"
#include "bake/source.h"

namespace vorlani::bake {

/// The file holds exactly the audio's frames, so a loop stays a loop.
void write_ogg(const Path& file, const Audio& audio);
Audio read_ogg(const Path& file);

}  // namespace vorlani::bake
