#pragma once

#include <AL/al.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <string>

namespace vorlani {

/// An Ogg Vorbis file playing on one OpenAL source, decoded a little ahead of what is heard.
class SoundStream {
public:
    /// A file that cannot be read gives a stream that has already ended.
    SoundStream(const std::string& path, bool loop);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// Tops up the queue and applies the settings. False once the sound has been heard to its end.
    bool update(double gain, double pitch, bool paused);

private:
    static constexpr int BUFFER_COUNT = 6;

    void queue_next_part(ALuint buffer);
    ALint source_value(ALenum name) const;

    OggVorbis_File file_{};
    bool open_ = false;
    bool loop_;
    ALuint source_ = 0;
    std::array<ALuint, BUFFER_COUNT> buffers_{};
};

}  // namespace vorlani
