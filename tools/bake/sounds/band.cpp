/*
 * Renders a score instrument by instrument and mixes the results into stereo. The notes of a voice
 * are split by program, turned into timed key events and played alone through one shared
 * synthesiser. The mono stem that comes back is measured, scaled to its role's level, panned into
 * the mix and fed to a common reverb send. The hall is added once, after the last voice.
 */
#include "bake/sounds/band.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>

#include "bake/sounds/mastering.h"

namespace vorlani::bake {
namespace {

struct Seat {
    double decibels;  // against the lead
    float pan;        // from -1 (left) to 1
    float reverb;     // share of the score's reverb
};

/// By role. Every instrument is measured and brought to its seat's level, however loud the soundfont made it.
constexpr std::array SEATS = {
    Seat{0, -0.05f, 1},       // lead
    Seat{-6, 0.35f, 1.1f},    // second
    Seat{-7.5, -0.35f, 1},    // chords
    Seat{-11, 0.2f, 1.6f},    // pad
    Seat{-5.5, 0, 0.2f},      // bass
    Seat{-8.5, 0.05f, 0.4f},  // drums
};

constexpr double TAIL_SECONDS = 4;
constexpr int CHANNEL = 0;
constexpr int MELODIC_BANK = 0;
// SoundFonts keep their drum kits in bank 128.
constexpr int DRUM_BANK = 128;

// The order of the fields is the order of sorting. Within a frame velocity 0 comes first, so a key
// is released before it is struck again; the other way round, the release would cut off the new
// note.
struct KeyEvent {
    size_t frame;
    int velocity;  // 0 lets the key go
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> key_events(const std::vector<Note>& notes, double tick_seconds) {
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        events.push_back({to_frames(note.start * tick_seconds), note.velocity, note.key});
        events.push_back({to_frames(note.end * tick_seconds), 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

class Sampler {
public:
    Sampler() {
        // FluidSynth fills global tables when its first synthesiser is made.
        static std::mutex setting_up;
        // Held until the constructor ends, so loading the soundfont is covered too.
        const std::scoped_lock lock(setting_up);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", SAMPLE_RATE);
        // The synthesiser's own effects stay off, so stems are measured dry and add_reverb makes
        // the only hall.
        fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        // Unpacking the whole soundfont takes seconds, and a score needs only a handful of its instruments.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        synth_.reset(new_fluid_synth(settings_.get()));
        // A synthesiser that could not be made counts as a failed load, so one check catches both.
        font_ = synth_ ? fluid_synth_sfload(synth_.get(), VORLANI_SOUNDFONT, false) : FLUID_FAILED;
        if (font_ == FLUID_FAILED) throw std::runtime_error("cannot load the soundfont " VORLANI_SOUNDFONT);
    }

    /// One instrument alone, in mono.
    Audio play(int bank, int program, const std::vector<KeyEvent>& events, size_t frames) {
        if (fluid_synth_program_select(synth_.get(), CHANNEL, font_, bank, program) == FLUID_FAILED) {
            throw std::runtime_error(fmt::format("the soundfont has no program {}", program));
        }
        // Starts as silence, which matters because rendering adds to what the buffer holds.
        Audio stem(1, frames);
        size_t done = 0;
        for (const KeyEvent& event : events) {
            // Renders up to the event before the key changes, so `done` marks where the sound is
            // finished. The events must be sorted and lie within `frames`, or the unsigned
            // difference in render() would wrap.
            render(stem, done, event.frame);
            done = event.frame;
            fluid_synth_noteon(synth_.get(), CHANNEL, event.key, event.velocity);
        }
        render(stem, done, frames);
        // Cuts what still rings, or it would leak into the next instrument's stem.
        fluid_synth_all_sounds_off(synth_.get(), CHANNEL);
        return stem;
    }

private:
    void render(Audio& stem, size_t from, size_t to) {
        // FluidSynth adds to its buffers, so giving it one for both sides mixes them down.
        std::array sides = {stem.samples.data() + from, stem.samples.data() + from};
        fluid_synth_process(synth_.get(), static_cast<int>(to - from), 0, nullptr, sides.size(), sides.data());
    }

    // Declared before synth_ so that it is destroyed after it, as the synthesiser uses these
    // settings while it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    int font_ = FLUID_FAILED;
};

// A voice can switch instruments. Grouping gives each one a stem, and so a level, of its own.
std::map<int, std::vector<Note>> by_program(const std::vector<Note>& notes) {
    std::map<int, std::vector<Note>> groups;
    for (const Note& note : notes) groups[note.program].push_back(note);
    return groups;
}

}  // namespace

Audio perform(const Score& score) {
    const size_t frames = to_frames(score.seconds() + TAIL_SECONDS);
    Audio mix(2, frames);
    Audio send(1, frames);
    Sampler sampler;
    for (const Voice& voice : score.voices) {
        // The rows of SEATS must stay in the order of Role, whose value is the index.
        const Seat& seat = SEATS.at(static_cast<size_t>(voice.role));
        const int bank = voice.role == Role::DRUMS ? DRUM_BANK : MELODIC_BANK;
        for (const auto& [program, notes] : by_program(voice.notes)) {
            Audio stem = sampler.play(bank, program, key_events(notes, score.tick_seconds), frames);
            const double loudness = average_loudness(stem);
            // Silence measures minus infinity, which would make the gain below infinite.
            if (!std::isfinite(loudness)) {
                throw std::runtime_error(fmt::format("program {} is silent in this range", program));
            }
            // A stem at -20 LUFS for a seat at -6 is raised by 14 dB, about 5 times. Samples may
            // pass full scale here, so the mix still has to be brought to its final level.
            stem.scale(from_decibels(seat.decibels + voice.decibels - loudness));
            const float wet = seat.reverb * static_cast<float>(score.reverb);
            for (size_t frame = 0; frame < frames; ++frame) {
                const float sample = stem.samples[frame];
                // The two factors add up to 2: a pan of 0.35 gives 0.65 on the left and 1.35 on
                // the right, and the centre gives 1 on both.
                mix.at(frame, 0) += sample * (1 - seat.pan);
                mix.at(frame, 1) += sample * (1 + seat.pan);
                send.samples[frame] += sample * wet;
            }
        }
    }
    // Works because `mix` and `send` were made with the same number of frames.
    add_reverb(mix, send);
    return mix;
}

}  // namespace vorlani::bake
