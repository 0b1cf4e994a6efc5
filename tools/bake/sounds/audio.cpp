/*
 * Works directly on float samples: it measures and scales them, adds a hall, and folds or trims
 * what rings on at the end. The hall takes a mono signal, strips its low notes, runs it through
 * parallel echo lines and then through smearing filters in series, separately for the channels of
 * the mix. Note names are also turned into key numbers here.
 */
#include "bake/sounds/audio.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorlani::bake {
namespace {

constexpr std::array ECHO_FRAMES = {1201, 1327, 1453, 1583, 1699, 1831};  // primes, so the echoes never line up
constexpr std::array SMEAR_FRAMES = {601, 397, 211};
// The second channel's delays are this many frames longer, such as 1237 against 1201, so the two
// sides differ and the hall sounds wide.
constexpr int STEREO_SPREAD = 36;
// Must stay below 1, or the echoes would never die away.
constexpr float ECHO_FEEDBACK = 0.86f;
constexpr float ECHO_DAMPING = 0.35f;
constexpr float SMEAR_FEEDBACK = 0.6f;
constexpr float HALL_GAIN = 0.3f;
constexpr float RUMBLE_CUT = 0.025f;
// Decaying echoes would otherwise sink into denormal numbers, which are very slow.
constexpr float HUM = 1e-12f;

constexpr double DIED_AWAY_DECIBELS = -48;
constexpr double CLOSING_SECONDS = 0.008;

/// Low notes turn a hall to mud, so they are kept out of it.
std::vector<float> without_rumble(const std::vector<float>& input) {
    std::vector<float> output(input.size());
    float rumble = 0;
    for (size_t i = 0; i < input.size(); ++i) {
        // On silence rumble settles at HUM / RUMBLE_CUT = 4e-11, so the output rests near -3.9e-11
        // instead of reaching zero.
        rumble += RUMBLE_CUT * (input[i] - rumble) + HUM;
        output[i] = input[i] - rumble + HUM;
    }
    return output;
}

// The slot is read before it is overwritten, so it holds what went in `delay` frames ago. A lone 1
// comes out as 1 after one delay and as 0.65 * 0.86 = 0.559 after two, duller on each trip.
void add_echoes(std::vector<float>& output, const std::vector<float>& input, size_t delay) {
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t i = 0, slot = 0; i < input.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        output[i] += line[slot];
        dulled = line[slot] * (1 - ECHO_DAMPING) + dulled * ECHO_DAMPING;
        line[slot] = input[i] + dulled * ECHO_FEEDBACK;
    }
}

/// An all-pass filter: it thickens the echoes without colouring them.
void smear(std::vector<float>& signal, size_t delay) {
    std::vector<float> line(delay);
    for (size_t i = 0, slot = 0; i < signal.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        const float fed = signal[i] + line[slot] * SMEAR_FEEDBACK;
        signal[i] = line[slot] - fed * SMEAR_FEEDBACK;
        line[slot] = fed;
    }
}

}  // namespace

float Audio::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

void Audio::scale(double gain) {
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

size_t to_frames(double seconds) { return std::lround(seconds * SAMPLE_RATE); }

double from_decibels(double decibels) { return std::pow(10, decibels / 20); }

std::optional<int> take_pitch_class(std::string_view& text) {
    constexpr std::string_view SEMITONES = "C D EF G A B";
    // A letter's position in SEMITONES is its semitone, so F gives 5. Text that fails here is left
    // untouched.
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int semitone = static_cast<int>(SEMITONES.find(text[0]));
    text.remove_prefix(1);
    if (text.starts_with('#') || text.starts_with('b')) {
        // The result can leave the octave: Cb gives -1 and B# gives 12, so callers must allow for
        // both.
        semitone += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return semitone;
}

std::optional<int> parse_key(std::string_view text) {
    const std::optional<int> semitone = take_pitch_class(text);
    if (!semitone || text.size() != 1 || text[0] < '0' || text[0] > '9') return std::nullopt;
    return (text[0] - '0' + 1) * OCTAVE + *semitone;
}

// `send` needs at least as many frames as `mix`, since the last loop reads the hall at each of the
// mix's frames.
void add_reverb(Audio& mix, const Audio& send) {
    const std::vector<float> input = without_rumble(send.samples);
    for (int channel = 0; channel < mix.channels; ++channel) {
        std::vector<float> hall(input.size());
        for (const int delay : ECHO_FRAMES) add_echoes(hall, input, delay + channel * STEREO_SPREAD);
        for (const int delay : SMEAR_FRAMES) smear(hall, delay + channel * STEREO_SPREAD);
        for (size_t frame = 0; frame < mix.frames(); ++frame) mix.at(frame, channel) += hall[frame] * HALL_GAIN;
    }
}

void fold_tail(Audio& audio, size_t frames) {
    const size_t kept = frames * audio.channels;
    // The modulo wraps a tail longer than the whole loop more than once. As `kept` is a multiple
    // of the channels, samples stay on their own side. `frames` must not be 0 if there is sound to
    // fold.
    for (size_t i = kept; i < audio.samples.size(); ++i) audio.samples[i % kept] += audio.samples[i];
    audio.resize(frames);
}

void trim_tail(Audio& audio) {
    const double floor = audio.peak() * from_decibels(DIED_AWAY_DECIBELS);
    size_t end = audio.samples.size();
    while (end > 0 && std::abs(audio.samples[end - 1]) <= floor) --end;
    const size_t closing = to_frames(CLOSING_SECONDS);
    // Adds 353 frames after the last loud one for a fade that ends at exactly 0. Pure silence
    // shrinks to just these.
    audio.resize(end / audio.channels + closing);
    for (size_t left = 0; left < closing; ++left) {
        for (int channel = 0; channel < audio.channels; ++channel) {
            audio.at(audio.frames() - 1 - left, channel) *= static_cast<float>(left) / closing;
        }
    }
}

}  // namespace vorlani::bake
