#include "runtime/sdl/openal_speakers.h"

#include <AL/alext.h>

#include <chrono>
#include <utility>

namespace vorlani {
namespace {

constexpr std::chrono::milliseconds PUMP_INTERVAL{10};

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

OpenAlSpeakers::OpenAlSpeakers(ALCcontext* context) : context_(context) { alcMakeContextCurrent(context); }

OpenAlSpeakers::~OpenAlSpeakers() {
    pump_thread_ = {};
    streams_.clear();
    ALCdevice* device = alcGetContextsDevice(context_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device);
}

void OpenAlSpeakers::start(int voice, const std::string& path, bool loop) {
    const std::lock_guard lock(mutex_);
    wishes_[voice] = {.path = path, .loop = loop};
}

void OpenAlSpeakers::adjust(int voice, double gain, double pitch, bool paused) {
    const std::lock_guard lock(mutex_);
    const auto found = wishes_.find(voice);
    if (found == wishes_.end()) return;
    Wish& wish = found->second;
    wish.gain = gain;
    wish.pitch = pitch;
    wish.paused = paused;
    if (!std::exchange(wish.adjusted, true)) voice_added_.notify_one();
}

void OpenAlSpeakers::stop(int voice) {
    const std::lock_guard lock(mutex_);
    wishes_.erase(voice);
}

void OpenAlSpeakers::pump() {
    std::unique_lock lock(mutex_);
    const std::map<int, Wish> wishes = wishes_;
    lock.unlock();

    std::erase_if(streams_, [&](const auto& stream) { return !wishes.contains(stream.first); });
    const std::int64_t clock = device_clock(alcGetContextsDevice(context_));
    for (const auto& [voice, wish] : wishes) {
        if (!wish.adjusted) continue;
        SoundStream& stream = streams_.try_emplace(voice, wish.path, wish.loop).first->second;
        if (!stream.update(wish.gain, wish.pitch, wish.paused, clock)) stop(voice);
    }
}

void OpenAlSpeakers::pump_in_background() {
    pump_thread_ = std::jthread([this](const std::stop_token& token) {
        while (!token.stop_requested()) {
            pump();
            std::unique_lock lock(mutex_);
            voice_added_.wait_for(lock, PUMP_INTERVAL);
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
