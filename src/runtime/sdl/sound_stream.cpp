#include "runtime/sdl/sound_stream.h"

#include <AL/alext.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace vorlani {
namespace {

/// About a tenth of a second of stereo: what is decoded into each buffer before a sound is heard.
constexpr int FIRST_PART_BYTES = 16384;
/// Each buffer decoded while it plays: fewer and larger parts cost less to decode.
constexpr int PART_BYTES = 65536;
/// Each further buffer of a short sound decoded whole: less than the C library's least size to map memory for, which
/// it raises on freeing such a block and then keeps far more memory in hand.
constexpr std::size_t DECODED_PART_BYTES = 98304;
constexpr double NANOSECONDS = 1e9;
constexpr auto SAMPLE_BYTES = static_cast<long>(sizeof(std::int16_t));
constexpr bool BIG_ENDIAN_SAMPLES = std::endian::native == std::endian::big;
constexpr bool SIGNED_SAMPLES = true;

ALenum sample_format(int channels) { return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

}  // namespace

SoundStream::SoundStream(const std::string& path, bool loop, SoundCache& cache)
    : cache_(cache), path_(path), loop_(loop) {
    decoded_ = cache.find(path);
    if (decoded_) {
        rate_ = decoded_->rate();
        length_ = decoded_->length();
    } else if (!open_file(true)) {
        return;
    }
    open_ = true;
    alGenSources(1, &source_);
    // Our stereo is already mixed, and is not to be placed in a room.
    if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    if (decoded_) {
        const std::vector<ALuint>& parts = decoded_->parts();
        alSourceQueueBuffers(source_, static_cast<ALsizei>(parts.size()), parts.data());
        alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        return;
    }
    for (ALuint buffer : buffers_) queue_next_part(buffer, FIRST_PART_BYTES);
}

bool SoundStream::open_file(bool may_keep) {
    file_open_ = ov_fopen(path_.c_str(), &file_) == 0;
    if (!file_open_) return false;
    const vorbis_info& info = *ov_info(&file_, -1);
    rate_ = info.rate;
    channels_ = info.channels;
    length_ = static_cast<double>(std::max<ogg_int64_t>(ov_pcm_total(&file_, -1), 0));
    const auto bytes = static_cast<std::size_t>(length_) * static_cast<std::size_t>(SAMPLE_BYTES * channels_);
    keep_ = may_keep && bytes > 0 && cache_.keeps(bytes);
    alGenBuffers(BUFFER_COUNT, buffers_.data());
    return true;
}

void SoundStream::close_file() {
    if (!file_open_) return;
    alDeleteBuffers(BUFFER_COUNT, buffers_.data());
    ov_clear(&file_);
    file_open_ = false;
}

SoundStream::~SoundStream() {
    if (!open_) return;
    alDeleteSources(1, &source_);
    close_file();
}

ALint SoundStream::source_value(ALenum name) const {
    ALint value = 0;
    alGetSourcei(source_, name, &value);
    return value;
}

void SoundStream::queue_next_part(ALuint buffer, int size) {
    std::array<char, PART_BYTES> bytes;
    int filled = 0;
    bool just_rewound = false;
    while (filled < size) {
        const long got = ov_read(&file_, bytes.data() + filled, size - filled, BIG_ENDIAN_SAMPLES, SAMPLE_BYTES,
                                 SIGNED_SAMPLES, nullptr);
        if (got > 0) {
            filled += static_cast<int>(got);
        } else if (!loop_ || keep_ || just_rewound || ov_pcm_seek(&file_, 0) != 0) {
            break;
        }
        just_rewound = got <= 0;
    }
    if (filled == 0) return;
    alBufferData(buffer, sample_format(channels_), bytes.data(), filled, static_cast<ALsizei>(rate_));
    alSourceQueueBuffers(source_, 1, &buffer);
    queued_.push_back(filled / (SAMPLE_BYTES * channels_));
}

void SoundStream::decode_rest() {
    if (!keep_) return;
    keep_ = false;
    // Fallen silent at once, it has let go of its buffers.
    if (silent_) return;
    const auto queued = static_cast<std::size_t>(queued_.size());
    std::vector<ALuint> parts(buffers_.begin(), buffers_.begin() + static_cast<std::ptrdiff_t>(queued));
    std::size_t bytes = std::accumulate(queued_.begin(), queued_.end(), std::size_t{0}) *
                        static_cast<std::size_t>(SAMPLE_BYTES * channels_);
    std::vector<char> part(DECODED_PART_BYTES);
    std::size_t filled = 0;
    const auto put_into_buffer = [&] {
        if (filled == 0) return;
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sample_format(channels_), part.data(), static_cast<ALsizei>(filled),
                     static_cast<ALsizei>(rate_));
        alSourceQueueBuffers(source_, 1, &buffer);
        parts.push_back(buffer);
        bytes += filled;
        filled = 0;
    };
    while (true) {
        const long got = ov_read(&file_, part.data() + filled, static_cast<int>(DECODED_PART_BYTES - filled),
                                 BIG_ENDIAN_SAMPLES, SAMPLE_BYTES, SIGNED_SAMPLES, nullptr);
        // A hole in the file is passed over, as it is when streamed.
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
        if (filled == DECODED_PART_BYTES) put_into_buffer();
    }
    put_into_buffer();
    alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);

    // The buffers queued so far now belong to the sound kept.
    alDeleteBuffers(static_cast<ALsizei>(BUFFER_COUNT - queued), buffers_.data() + queued);
    buffers_.fill(0);
    close_file();
    queued_.clear();
    decoded_ = std::make_shared<const DecodedSound>(
        std::move(parts), rate_, static_cast<double>(bytes) / static_cast<double>(SAMPLE_BYTES * channels_), bytes);
    if (std::cmp_equal(bytes, static_cast<long>(length_) * SAMPLE_BYTES * channels_)) cache_.keep(path_, decoded_);
}

double SoundStream::heard_position() const {
    if (decoded_) return source_value(AL_SAMPLE_OFFSET);
    const double heard = first_queued_ + source_value(AL_SAMPLE_OFFSET);
    return loop_ && length_ > 0 ? std::fmod(heard, length_) : heard;
}

void SoundStream::fall_silent(double pitch, bool paused, std::int64_t clock) {
    position_ = heard_position();
    clock_ = clock;
    silent_pitch_ = pitch;
    silent_paused_ = paused;
    // Back to the start, where none of the buffers queued next counts as heard. A decoded sound keeps its buffers,
    // to be heard again from its start.
    alSourceRewind(source_);
    if (!decoded_) alSourcei(source_, AL_BUFFER, 0);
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

bool SoundStream::wake() {
    silent_ = false;
    // The clock counts whole nanoseconds, which leave a frame's worth of samples a hair short of whole.
    first_queued_ = std::round(position_);
    if (loop_ && first_queued_ >= length_) first_queued_ = 0;
    // Started from a place in its buffers, OpenAL fades a sound in, which it does not for a stream that starts there.
    if (decoded_ && first_queued_ == 0) return true;
    if (decoded_) {
        alSourcei(source_, AL_BUFFER, 0);
        alSourcei(source_, AL_LOOPING, AL_FALSE);
        decoded_.reset();
        if (!open_file(false)) return false;
    }
    if (ov_pcm_seek(&file_, static_cast<ogg_int64_t>(first_queued_)) != 0) return true;
    for (ALuint buffer : buffers_) queue_next_part(buffer, FIRST_PART_BYTES);
    return true;
}

bool SoundStream::update(double gain, double pitch, bool paused, std::int64_t clock) {
    if (!open_) return false;
    if (silent_ && gain <= 0) return go_on_silently(pitch, paused, clock);
    // Heard again from where it has got to by now, not where it was at the last silent look.
    if (silent_ && !go_on_silently(pitch, paused, clock)) return false;
    if (silent_ && !wake()) return false;
    // Asked first: a source that stops later still holds heard buffers, and starting it would play them again.
    const ALint state = source_value(AL_SOURCE_STATE);
    const bool playing = state == AL_PLAYING;
    if (decoded_) {
        if (state == AL_STOPPED) return false;
    } else {
        ALint heard = source_value(AL_BUFFERS_PROCESSED);
        if (heard < std::min(REFILLED_TOGETHER, static_cast<int>(queued_.size()))) heard = 0;
        for (; heard > 0; --heard) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            first_queued_ += static_cast<double>(queued_.front());
            if (loop_ && first_queued_ >= length_ && length_ > 0) first_queued_ = std::fmod(first_queued_, length_);
            queued_.pop_front();
            queue_next_part(buffer, PART_BYTES);
        }
        if (source_value(AL_BUFFERS_QUEUED) == 0) return false;
    }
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
    if (!open_ || silent_ || paused_ || pitch_ <= 0 || rate_ <= 0) return std::chrono::nanoseconds::max();
    double left = 0;
    if (decoded_) {
        // Needed again only to let go of its source once it has ended.
        if (loop_) return std::chrono::nanoseconds::max();
        left = length_ - source_value(AL_SAMPLE_OFFSET);
    } else {
        if (queued_.empty()) return std::chrono::nanoseconds::max();
        const auto refilled = std::min(static_cast<std::size_t>(REFILLED_TOGETHER), queued_.size());
        left = static_cast<double>(
            std::accumulate(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(refilled), 0L) -
            source_value(AL_SAMPLE_OFFSET));
    }
    // A little after, so that the device has surely moved on to the next buffer.
    constexpr std::chrono::milliseconds MARGIN{2};
    return std::chrono::nanoseconds(
               static_cast<std::int64_t>(std::max(0.0, left) / (static_cast<double>(rate_) * pitch_) * NANOSECONDS)) +
           MARGIN;
}

}  // namespace vorlani
