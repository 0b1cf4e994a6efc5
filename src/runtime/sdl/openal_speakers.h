#pragma once

#include <AL/alc.h>

#include <chrono>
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
    /// Takes over the context and its device. Short sounds are kept decoded up to that many bytes.
    explicit OpenAlSpeakers(ALCcontext* context, std::size_t kept_bytes = SoundCache::DEFAULT_BOUND);
    ~OpenAlSpeakers() override;

    void start(int voice, const std::string& path, bool loop) override;
    void adjust(int voice, double gain, double pitch, bool paused) override;
    void stop(int voice) override;

    /// Brings what is playing into line with what is wanted. Says how soon it is needed again, unless the game
    /// changes its wishes first: when the first of the buffers queued will have been heard, or nanoseconds::max()
    /// while nothing is heard.
    std::chrono::nanoseconds pump();
    /// Pumps whenever the game changes its wishes, and otherwise only when a buffer is due.
    void pump_in_background();
    /// Of the short sounds kept decoded.
    std::size_t kept_bytes() const { return cache_.bytes(); }

private:
    struct Wish {
        std::string path;
        bool loop = false;
        bool adjusted = false;
        double gain = 1, pitch = 1;
        bool paused = false;
    };

    ALCcontext* context_;
    SoundCache cache_;
    std::map<int, SoundStream> streams_;

    std::mutex mutex_;
    std::map<int, Wish> wishes_;
    /// Set by each change to the wishes, cleared when pump() takes them.
    bool changed_ = false;
    std::condition_variable_any changed_wishes_;
    std::jthread pump_thread_;
};

/// On the default device; silent ones when there is none.
std::unique_ptr<Speakers> open_speakers();

}  // namespace vorlani
