#include "runtime/sdl/sound_stream.h"

#include <AL/alext.h>

#include <bit>
#include <cstdint>

namespace vorlani {
namespace {

/// About a tenth of a second of stereo.
constexpr int BUFFER_BYTES = 16384;

}  // namespace

SoundStream::SoundStream(const std::string& path, bool loop) : loop_(loop) {
    open_ = ov_fopen(path.c_str(), &file_) == 0;
    if (!open_) return;
    alGenSources(1, &source_);
    alGenBuffers(BUFFER_COUNT, buffers_.data());
    // Our stereo is already mixed, and is not to be placed in a room.
    if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    for (ALuint buffer : buffers_) queue_next_part(buffer);
}

SoundStream::~SoundStream() {
    if (!open_) return;
    alDeleteSources(1, &source_);
    alDeleteBuffers(BUFFER_COUNT, buffers_.data());
    ov_clear(&file_);
}

ALint SoundStream::source_value(ALenum name) const {
    ALint value = 0;
    alGetSourcei(source_, name, &value);
    return value;
}

void SoundStream::queue_next_part(ALuint buffer) {
    constexpr bool BIG_ENDIAN_SAMPLES = std::endian::native == std::endian::big;
    constexpr bool SIGNED_SAMPLES = true;
    std::array<char, BUFFER_BYTES> bytes;
    int filled = 0;
    bool just_rewound = false;
    while (filled < BUFFER_BYTES) {
        const long got = ov_read(&file_, bytes.data() + filled, BUFFER_BYTES - filled, BIG_ENDIAN_SAMPLES,
                                 sizeof(std::int16_t), SIGNED_SAMPLES, nullptr);
        if (got > 0) {
            filled += static_cast<int>(got);
        } else if (!loop_ || just_rewound || ov_pcm_seek(&file_, 0) != 0) {
            break;
        }
        just_rewound = got <= 0;
    }
    if (filled == 0) return;
    const vorbis_info& info = *ov_info(&file_, -1);
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, bytes.data(), filled,
                 static_cast<ALsizei>(info.rate));
    alSourceQueueBuffers(source_, 1, &buffer);
}

bool SoundStream::update(double gain, double pitch, bool paused) {
    if (!open_) return false;
    // Asked first: a source that stops later still holds heard buffers, and starting it would play them again.
    const bool playing = source_value(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint heard = source_value(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queue_next_part(buffer);
    }
    if (source_value(AL_BUFFERS_QUEUED) == 0) return false;

    alSourcef(source_, AL_GAIN, static_cast<ALfloat>(gain));
    alSourcef(source_, AL_PITCH, static_cast<ALfloat>(pitch));
    if (paused && playing) alSourcePause(source_);
    if (!paused && !playing) alSourcePlay(source_);
    return true;
}

}  // namespace vorlani
