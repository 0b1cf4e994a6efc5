#include "runtime/sdl/sound_stream.h"

#include <AL/alext.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace vorlani {
namespace {

/// About a tenth of a second of stereo.
constexpr int BUFFER_BYTES = 16384;
constexpr double NANOSECONDS = 1e9;

}  // namespace

SoundStream::SoundStream(const std::string& path, bool loop) : loop_(loop) {
    open_ = ov_fopen(path.c_str(), &file_) == 0;
    if (!open_) return;
    rate_ = ov_info(&file_, -1)->rate;
    length_ = static_cast<double>(std::max<ogg_int64_t>(ov_pcm_total(&file_, -1), 0));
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
    queued_.push_back(filled / static_cast<long>(sizeof(std::int16_t) * info.channels));
}

double SoundStream::heard_position() const {
    const double heard = first_queued_ + source_value(AL_SAMPLE_OFFSET);
    return loop_ && length_ > 0 ? std::fmod(heard, length_) : heard;
}

void SoundStream::fall_silent(double pitch, bool paused, std::int64_t clock) {
    position_ = heard_position();
    clock_ = clock;
    silent_pitch_ = pitch;
    silent_paused_ = paused;
    // Back to the start, where none of the buffers queued next counts as heard.
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, 0);
    queued_.clear();
    silent_ = true;
}

bool SoundStream::go_on_silently(double pitch, bool paused, std::int64_t clock) {
    // Since the last look it went on as it was then: it may have been long ago, and what is asked now counts from now.
    if (!silent_paused_) {
        position_ += static_cast<double>(clock - clock_) / NANOSECONDS * static_cast<double>(rate_) * silent_pitch_;
    }
    clock_ = clock;
    silent_pitch_ = pitch;
    silent_paused_ = paused;
    if (position_ < length_) return true;
    if (!loop_ || length_ <= 0) return false;
    position_ = std::fmod(position_, length_);
    return true;
}

void SoundStream::wake() {
    silent_ = false;
    // The clock counts whole nanoseconds, which leave a frame's worth of samples a hair short of whole.
    first_queued_ = std::round(position_);
    if (loop_ && first_queued_ >= length_) first_queued_ = 0;
    if (ov_pcm_seek(&file_, static_cast<ogg_int64_t>(first_queued_)) != 0) return;
    for (ALuint buffer : buffers_) queue_next_part(buffer);
}

bool SoundStream::update(double gain, double pitch, bool paused, std::int64_t clock) {
    if (!open_) return false;
    if (silent_ && gain <= 0) return go_on_silently(pitch, paused, clock);
    // Heard again from where it has got to by now, not where it was at the last silent look.
    if (silent_ && !go_on_silently(pitch, paused, clock)) return false;
    if (silent_) wake();
    // Asked first: a source that stops later still holds heard buffers, and starting it would play them again.
    const bool playing = source_value(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint heard = source_value(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        first_queued_ += static_cast<double>(queued_.front());
        if (loop_ && first_queued_ >= length_ && length_ > 0) first_queued_ = std::fmod(first_queued_, length_);
        queued_.pop_front();
        queue_next_part(buffer);
    }
    if (source_value(AL_BUFFERS_QUEUED) == 0) return false;
    // A file whose length is unknown cannot tell where its silence has got to.
    if (gain <= 0 && length_ > 0) {
        fall_silent(pitch, paused, clock);
        return true;
    }

    // Each change has the mixer work out the source's levels anew.
    if (const auto wanted = static_cast<ALfloat>(gain); wanted != gain_) alSourcef(source_, AL_GAIN, gain_ = wanted);
    if (const auto wanted = static_cast<ALfloat>(pitch); wanted != pitch_)
        alSourcef(source_, AL_PITCH, pitch_ = wanted);
    if (paused && playing) alSourcePause(source_);
    if (!paused && !playing) alSourcePlay(source_);
    paused_ = paused;
    return true;
}

std::chrono::nanoseconds SoundStream::next_buffer_heard() const {
    if (!open_ || silent_ || paused_ || queued_.empty() || pitch_ <= 0 || rate_ <= 0)
        return std::chrono::nanoseconds::max();
    const double left = static_cast<double>(queued_.front() - source_value(AL_SAMPLE_OFFSET));
    // A little after, so that the device has surely moved on to the next buffer.
    constexpr std::chrono::milliseconds MARGIN{2};
    return std::chrono::nanoseconds(
               static_cast<std::int64_t>(std::max(0.0, left) / (static_cast<double>(rate_) * pitch_) * NANOSECONDS)) +
           MARGIN;
}

}  // namespace vorlani
