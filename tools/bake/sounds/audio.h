// Sound in memory, and the few things both music and effects do with it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vorlani::bake {

constexpr int SAMPLE_RATE = 44100;
constexpr int OCTAVE = 12;

struct Audio {
    int channels = 1;
    std::vector<float> samples;  // interleaved, full scale is 1

    Audio() = default;
    Audio(int channels, size_t frames) : channels(channels), samples(channels * frames) {}

    size_t frames() const { return samples.size() / channels; }
    double seconds() const { return static_cast<double>(frames()) / SAMPLE_RATE; }
    float& at(size_t frame, int channel) { return samples[frame * channels + channel]; }
    float at(size_t frame, int channel) const { return samples[frame * channels + channel]; }
    void resize(size_t frames) { samples.resize(frames * channels); }

    float peak() const;
    void scale(double gain);
};

size_t to_frames(double seconds);
double from_decibels(double decibels);

/// Takes a note name such as "F#" or "Bb" off the front of `text`, and returns its semitones above C.
std::optional<int> take_pitch_class(std::string_view& text);
/// The MIDI key of a note such as "C4" (60) or "Bb2".
std::optional<int> parse_key(std::string_view text);

/// Adds to `mix` the sound of a hall in which the mono `send` is played.
void add_reverb(Audio& mix, const Audio& send);

/// Cuts `audio` to `frames`, mixing what rang on past that point into the start, as the next time round would hear it.
void fold_tail(Audio& audio, size_t frames);
/// Drops the end of a sound from where it has died away.
void trim_tail(Audio& audio);

}  // namespace vorlani::bake
