#pragma once

#include <AL/alc.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "runtime/platform.h"
#include "runtime/sdl/sound_stream.h"

namespace vorlani {

/// Speakers on an OpenAL device. The game only leaves word of what it wants to hear; files are opened and decoded
/// in pump(), on another thread, so that no sound costs a frame.
class OpenAlSpeakers : public Speakers {
public:
    /// Takes over the context and its device.
    explicit OpenAlSpeakers(ALCcontext* context);
    ~OpenAlSpeakers() override;

    void start(int voice, const std::string& path, bool loop) override;
    void adjust(int voice, double gain, double pitch, bool paused) override;
    void stop(int voice) override;

    /// Brings what is playing into line with what is wanted.
    void pump();
    void pump_in_background();

private:
    struct Wish {
        std::string path;
        bool loop = false;
        bool adjusted = false;
        double gain = 1, pitch = 1;
        bool paused = false;
    };

    ALCcontext* context_;
    std::map<int, SoundStream> streams_;

    std::mutex mutex_;
    std::map<int, Wish> wishes_;
    std::condition_variable voice_added_;
    std::jthread pump_thread_;
};

/// On the default device; silent ones when there is none.
std::unique_ptr<Speakers> open_speakers();

}  // namespace vorlani
