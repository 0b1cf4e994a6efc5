#pragma once

#include <AL/al.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "runtime/sdl/sound_cache.h"

namespace vorlani {

/// An Ogg Vorbis file playing on one OpenAL source. A long one is decoded a little ahead of what is heard. A short one
/// is decoded whole the first time, its first part before it is heard, and kept, and every later playing of it is
/// played from the buffers kept; heard again after some time at no gain, it goes back to its file. At no gain it goes
/// on by the device's clock alone, with nothing decoded or mixed, and is heard again from where it has got to.
class SoundStream {
public:
    /// A file that cannot be read gives a stream that has already ended.
    SoundStream(const std::string& path, bool loop, SoundCache& cache);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// Tops up the queue and applies the settings. False once the sound has been heard to its end. `clock` is the
    /// device's, in nanoseconds of sound played.
    bool update(double gain, double pitch, bool paused, std::int64_t clock);
    /// After the first update of a short sound that is heard: decodes the rest of it, queues it behind what is
    /// queued, and keeps the whole.
    void decode_rest();
    /// How soon, after an update, the buffers queued first will have been heard and can be decoded again, or a
    /// decoded sound will have ended; a long time while nothing is heard.
    std::chrono::nanoseconds next_buffer_heard() const;

private:
    static constexpr int BUFFER_COUNT = 6;
    /// How many buffers are heard before they are decoded again, together: waking for each part, the decoder starts
    /// cold every time, and half of them queued still hold over a second of a long sound.
    static constexpr int REFILLED_TOGETHER = BUFFER_COUNT / 2;

    /// Sets out to stream the file; false when it cannot be read.
    bool open_file(bool may_keep);
    void close_file();
    /// Decodes up to that many bytes into the buffer.
    void queue_next_part(ALuint buffer, int size);
    ALint source_value(ALenum name) const;
    /// Where in the file the sound is heard now, in samples.
    double heard_position() const;
    void fall_silent(double pitch, bool paused, std::int64_t clock);
    /// False once it has gone past its end.
    bool go_on_silently(double pitch, bool paused, std::int64_t clock);
    /// False when it is found to have ended.
    bool wake();

    SoundCache& cache_;
    std::string path_;
    /// The whole sound, queued once: from the cache, or decoded by this stream.
    std::shared_ptr<const DecodedSound> decoded_;
    OggVorbis_File file_{};
    bool file_open_ = false;
    /// With a source.
    bool open_ = false;
    bool loop_;
    /// Short enough to keep, and not yet decoded to its end: the file is read only once through.
    bool keep_ = false;
    ALuint source_ = 0;
    std::array<ALuint, BUFFER_COUNT> buffers_{};
    long rate_ = 0;
    int channels_ = 0;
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
