#pragma once

#include <AL/al.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

namespace vorlani {

/// An Ogg Vorbis file playing on one OpenAL source, decoded a little ahead of what is heard. At no gain it goes on by
/// the device's clock alone, with nothing decoded or mixed, and is heard again from where it has got to.
class SoundStream {
public:
    /// A file that cannot be read gives a stream that has already ended.
    SoundStream(const std::string& path, bool loop);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// Tops up the queue and applies the settings. False once the sound has been heard to its end. `clock` is the
    /// device's, in nanoseconds of sound played.
    bool update(double gain, double pitch, bool paused, std::int64_t clock);
    /// How soon, after an update, the first buffer queued will have been heard and another can be decoded; a long
    /// time while nothing is heard.
    std::chrono::nanoseconds next_buffer_heard() const;

private:
    static constexpr int BUFFER_COUNT = 6;

    void queue_next_part(ALuint buffer);
    ALint source_value(ALenum name) const;
    /// Where in the file the sound is heard now, in samples.
    double heard_position() const;
    void fall_silent(double pitch, bool paused, std::int64_t clock);
    /// False once it has gone past its end.
    bool go_on_silently(double pitch, bool paused, std::int64_t clock);
    void wake();

    OggVorbis_File file_{};
    bool open_ = false;
    bool loop_;
    ALuint source_ = 0;
    std::array<ALuint, BUFFER_COUNT> buffers_{};
    long rate_ = 0;
    double length_ = 0;
    /// The samples in each buffer queued, first to last, and where in the file the first begins.
    std::deque<long> queued_;
    double first_queued_ = 0;
    ALfloat gain_ = -1, pitch_ = -1;
    bool paused_ = false;
    bool silent_ = false;
    /// While silent: where it has got to, at that clock.
    double position_ = 0;
    std::int64_t clock_ = 0;
    /// While silent: how it has gone on since that clock.
    double silent_pitch_ = 1;
    bool silent_paused_ = false;
};

}  // namespace vorlani
