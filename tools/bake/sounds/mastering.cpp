#include "bake/sounds/mastering.h"

#include <ebur128.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace vorlani::bake {
namespace {

// Half of the 3 dB by which two sounds of a kind may differ.
constexpr double LOUDNESS_TOLERANCE = 1.5;
// Compression moves the peaks a little, so they are kept well below full scale.
constexpr float CEILING = 0.8f;
constexpr float CLIPPING = 0.99f;
constexpr double DUCK_SECONDS = 0.004;
constexpr double RECOVER_SECONDS = 0.12;

constexpr double MOMENT_STEP_SECONDS = 0.02;
constexpr float SILENCE = 0.002f;
constexpr double LONGEST_PAUSE_SECONDS = 0.5;
constexpr size_t SEAM_FRAMES = 128;
constexpr float SEAM_STEP_FACTOR = 2;
constexpr float INAUDIBLE_STEP = 0.02f;

auto make_meter(const Audio& audio, int mode) {
    const auto destroy = [](ebur128_state* meter) { ebur128_destroy(&meter); };
    return std::unique_ptr<ebur128_state, decltype(destroy)>(ebur128_init(audio.channels, SAMPLE_RATE, mode));
}

double loudest_moment(const Audio& audio) {
    const auto meter = make_meter(audio, EBUR128_MODE_M);
    const size_t step = to_frames(MOMENT_STEP_SECONDS);
    double loudest = -HUGE_VAL;
    for (size_t frame = 0; frame < audio.frames(); frame += step) {
        const size_t count = std::min(step, audio.frames() - frame);
        ebur128_add_frames_float(meter.get(), &audio.samples[frame * audio.channels], count);
        double moment = -HUGE_VAL;
        ebur128_loudness_momentary(meter.get(), &moment);
        loudest = std::max(loudest, moment);
    }
    return loudest;
}

float frame_peak(const Audio& audio, size_t frame) {
    float peak = 0;
    for (int channel = 0; channel < audio.channels; ++channel)
        peak = std::max(peak, std::abs(audio.at(frame, channel)));
    return peak;
}

/// Lets the gain rise by no more than a full swing in `seconds`. A loop goes round twice, to carry over its seam.
template <typename Iterator>
void slow_rises(Iterator begin, Iterator end, double seconds, bool loops) {
    const float rise = 1.0f / to_frames(seconds);
    float previous = 1;
    for (int round = 0; round < (loops ? 2 : 1); ++round) {
        for (Iterator gain = begin; gain != end; ++gain) previous = *gain = std::min(*gain, previous + rise);
    }
}

void limit(Audio& audio, bool loops) {
    std::vector<float> gains(audio.frames());
    for (size_t frame = 0; frame < gains.size(); ++frame) {
        gains[frame] = CEILING / std::max(CEILING, frame_peak(audio, frame));
    }
    slow_rises(gains.rbegin(), gains.rend(), DUCK_SECONDS, loops);
    slow_rises(gains.begin(), gains.end(), RECOVER_SECONDS, loops);
    for (size_t frame = 0; frame < gains.size(); ++frame) {
        for (int channel = 0; channel < audio.channels; ++channel) audio.at(frame, channel) *= gains[frame];
    }
}

/// Counts a pause that spans the seam as one.
double longest_pause(const Audio& loop) {
    size_t longest = 0;
    size_t current = 0;
    for (int round = 0; round < 2; ++round) {
        for (size_t frame = 0; frame < loop.frames(); ++frame) {
            current = frame_peak(loop, frame) < SILENCE ? current + 1 : 0;
            longest = std::max(longest, current);
        }
    }
    return static_cast<double>(longest) / SAMPLE_RATE;
}

/// A click is a step from the last frame to the first that is far larger than the steps around it.
bool seam_clicks(const Audio& loop, int channel) {
    const size_t last = loop.frames() - 1;
    const auto step = [&](size_t from, size_t to) { return std::abs(loop.at(to, channel) - loop.at(from, channel)); };
    float usual = 0;
    for (size_t i = 0; i < std::min(SEAM_FRAMES, last); ++i) {
        usual = std::max({usual, step(i, i + 1), step(last - i - 1, last - i)});
    }
    return step(last, 0) > std::max(INAUDIBLE_STEP, usual * SEAM_STEP_FACTOR);
}

void check_loop(const Audio& loop) {
    if (const double pause = longest_pause(loop); pause > LONGEST_PAUSE_SECONDS) {
        throw std::runtime_error(fmt::format("falls silent for {:.1f} seconds", pause));
    }
    for (int channel = 0; channel < loop.channels; ++channel) {
        if (seam_clicks(loop, channel)) throw std::runtime_error("clicks where it loops");
    }
}

}  // namespace

double average_loudness(const Audio& audio) {
    const auto meter = make_meter(audio, EBUR128_MODE_I);
    ebur128_add_frames_float(meter.get(), audio.samples.data(), audio.frames());
    double average = -HUGE_VAL;
    ebur128_loudness_global(meter.get(), &average);
    return average;
}

double loudness(const Audio& audio, Standard standard) {
    // A mono sound comes out of both speakers.
    constexpr double BOTH_SPEAKERS = 3;
    return (standard.loops ? average_loudness(audio) : loudest_moment(audio)) +
           (audio.channels == 1 ? BOTH_SPEAKERS : 0);
}

void master(Audio& audio, Standard standard) {
    // Ducking peaks costs some loudness, which the second pass makes up.
    for (int pass = 0; pass < 2; ++pass) {
        const double measured = loudness(audio, standard);
        if (!std::isfinite(measured)) throw std::runtime_error("is silent");
        audio.scale(from_decibels(standard.loudness - measured));
        if (audio.peak() <= CEILING) return;
        limit(audio, standard.loops);
    }
}

void check_sound(const Audio& audio, Standard standard) {
    if (audio.peak() < SILENCE) throw std::runtime_error("is silent");
    if (audio.peak() > CLIPPING) throw std::runtime_error("clips");
    if (const double level = loudness(audio, standard); std::abs(level - standard.loudness) > LOUDNESS_TOLERANCE) {
        throw std::runtime_error(fmt::format("measures {:.1f} LUFS, not {}", level, standard.loudness));
    }
    if (standard.loops) check_loop(audio);
}

}  // namespace vorlani::bake
