#include "runtime/sdl/openal_speakers.h"

#include <AL/alext.h>

#include <pthread.h>

#include <algorithm>
#include <chrono>

namespace vorlani {
namespace {

/// How much sound the device has played, in nanoseconds; by the wall clock where it cannot say.
std::int64_t device_clock(ALCdevice* device) {
    static const auto get =
        alcIsExtensionPresent(device, "ALC_SOFT_device_clock")
            ? reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device, "alcGetInteger64vSOFT"))
            : nullptr;
    ALCint64SOFT clock = 0;
    if (get) {
        get(device, ALC_DEVICE_CLOCK_SOFT, 1, &clock);
        return clock;
    }
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

OpenAlSpeakers::OpenAlSpeakers(ALCcontext* context, std::size_t kept_bytes) : context_(context), cache_(kept_bytes) {
    alcMakeContextCurrent(context);
}

OpenAlSpeakers::~OpenAlSpeakers() {
    pump_thread_ = {};
    streams_.clear();
    cache_.clear();
    ALCdevice* device = alcGetContextsDevice(context_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device);
}

void OpenAlSpeakers::start(int voice, const std::string& path, bool loop) {
    const std::lock_guard lock(mutex_);
    // Not heard until its first adjust().
    wishes_[voice] = {.path = path, .loop = loop};
}

void OpenAlSpeakers::adjust(int voice, double gain, double pitch, bool paused) {
    const std::lock_guard lock(mutex_);
    const auto found = wishes_.find(voice);
    if (found == wishes_.end()) return;
    Wish& wish = found->second;
    if (wish.adjusted && wish.gain == gain && wish.pitch == pitch && wish.paused == paused) return;
    wish.adjusted = true;
    wish.gain = gain;
    wish.pitch = pitch;
    wish.paused = paused;
    changed_ = true;
    changed_wishes_.notify_one();
}

void OpenAlSpeakers::stop(int voice) {
    const std::lock_guard lock(mutex_);
    if (wishes_.erase(voice) == 0) return;
    changed_ = true;
    changed_wishes_.notify_one();
}

std::chrono::nanoseconds OpenAlSpeakers::pump() {
    std::unique_lock lock(mutex_);
    const std::map<int, Wish> wishes = wishes_;
    changed_ = false;
    lock.unlock();

    std::erase_if(streams_, [&](const auto& stream) { return !wishes.contains(stream.first); });
    const std::int64_t clock = device_clock(alcGetContextsDevice(context_));
    // With nothing heard there is nothing to do until the game changes its wishes: a sound that is silent or paused
    // goes on by the device's clock, read when it is next looked at.
    std::chrono::nanoseconds due = std::chrono::nanoseconds::max();
    for (const auto& [voice, wish] : wishes) {
        if (!wish.adjusted) continue;
        SoundStream& stream = streams_.try_emplace(voice, wish.path, wish.loop, cache_).first->second;
        if (stream.update(wish.gain, wish.pitch, wish.paused, clock)) {
            // Before the next sound starts, which may then be this one played from what is kept.
            stream.decode_rest();
            due = std::min(due, stream.next_buffer_heard());
        } else {
            // Heard to its end; the game has already forgotten it or will by itself.
            lock.lock();
            wishes_.erase(voice);
            lock.unlock();
        }
    }
    return due;
}

void OpenAlSpeakers::pump_in_background() {
    pump_thread_ = std::jthread([this](const std::stop_token& token) {
        pthread_setname_np(pthread_self(), "vorlani-sound");
        while (!token.stop_requested()) {
            const std::chrono::nanoseconds due = pump();
            std::unique_lock lock(mutex_);
            const auto changed = [this] { return changed_; };
            if (due == std::chrono::nanoseconds::max()) {
                changed_wishes_.wait(lock, token, changed);
            } else {
                changed_wishes_.wait_for(lock, token, due, changed);
            }
        }
    });
}

std::unique_ptr<Speakers> open_speakers() {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context) {
        if (device) alcCloseDevice(device);
        return std::make_unique<Speakers>();
    }
    auto speakers = std::make_unique<OpenAlSpeakers>(context);
    speakers->pump_in_background();
    return speakers;
}

}  // namespace vorlani
