/*
 * Builds a sound effect from the lines of a recipe. Each line is parsed into a layer, which is
 * played as one or more strokes and added to a common mix; reverb comes last, over the whole. A
 * stroke runs frame by frame through oscillator, drive, filters and envelope, and is then brought
 * to full scale. Random numbers are seeded with the layer's number, so a recipe gives the same
 * noise each time.
 */
#include "bake/sounds/recipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace vorlani::bake {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double CONCERT_PITCH = 440;
constexpr int CONCERT_PITCH_KEY = 69;
constexpr double HIGHEST_HERTZ = 16000;
constexpr double LONGEST_SECONDS = 10;
constexpr int MOST_REPEATS = 64;
constexpr double RELEASE_SECONDS = 0.004;
constexpr double REVERB_SECONDS = 2;
constexpr double PULSE_WIDTH = 0.25;

enum class Wave { SINE, TRIANGLE, SAW, SQUARE, PULSE, NOISE };

const std::map<std::string, Wave> WAVES = {
    {"sine", Wave::SINE},     {"triangle", Wave::TRIANGLE}, {"saw", Wave::SAW},
    {"square", Wave::SQUARE}, {"pulse", Wave::PULSE},       {"noise", Wave::NOISE},
};

/// Frequencies to glide through, evenly spaced over a layer's length.
struct Glide {
    std::vector<double> hertz;

    bool empty() const { return hertz.empty(); }

    // Moves by equal ratios, which the ear hears as even. With 200>400>100, progress 0.25 is
    // position 0.5, so 200 * 2^0.5 = 283 hertz. Must not be called on an empty glide, whose size
    // minus 1 would wrap around.
    double at(double progress) const {
        const double position = progress * static_cast<double>(hertz.size() - 1);
        const size_t from = static_cast<size_t>(position);
        // At the very end there is no next point, so the last one is used twice.
        const size_t to = std::min(from + 1, hertz.size() - 1);
        return hertz[from] * std::pow(hertz[to] / hertz[from], position - static_cast<double>(from));
    }
};

// The units depend on the use. Vibrato has hertz and semitones; tremolo has hertz and the share of
// the level it takes away; fm has a multiple of the layer's own frequency and a phase shift in
// radians.
struct Modulation {
    double rate = 0;
    double depth = 0;
};

/// One line of a recipe.
struct Layer {
    Wave wave = Wave::SINE;
    double start = 0;
    double length = 0.1;
    double gain = 1;
    double attack = 0.002;
    double fade = 1.5;  // the power by which it dies away; 0 holds it
    double resonance = 0.8;
    double drive = 0;
    // Empty means not asked for: no filter, or for `pitch`, noise that changes at every frame.
    Glide pitch, low, high, band;
    Modulation vibrato, tremolo, fm;
    int repeats = 1;
    double repeat_gap = 0;
    double repeat_semitones = 0;
};

// The words a recipe may use, each tied to its field. A further option of one of these three kinds
// only needs an entry here.
const std::map<std::string, double Layer::*> NUMBERS = {
    {"at", &Layer::start},  {"for", &Layer::length},  {"gain", &Layer::gain},   {"attack", &Layer::attack},
    {"fade", &Layer::fade}, {"q", &Layer::resonance}, {"drive", &Layer::drive},
};
const std::map<std::string, Glide Layer::*> GLIDES = {
    {"pitch", &Layer::pitch}, {"low", &Layer::low}, {"high", &Layer::high}, {"band", &Layer::band}};
const std::map<std::string, Modulation Layer::*> MODULATIONS = {
    {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo}, {"fm", &Layer::fm}};

// Twelve semitones give 2, and minus twelve give 0.5.
double ratio_of(double semitones) { return std::exp2(semitones / OCTAVE); }

// Each point is a note name or a number of hertz. Key 69 gives 440, and key 57, an octave lower,
// 220. Zero is refused because Glide::at divides by these values.
Glide parse_glide(const std::string& text, const Line& line) {
    Glide glide;
    for (const std::string& point : split(text, '>')) {
        const std::optional<int> key = parse_key(point);
        const double hertz = key ? CONCERT_PITCH * ratio_of(*key - CONCERT_PITCH_KEY) : line.to_real(point);
        if (hertz <= 0 || hertz > HIGHEST_HERTZ) line.fail(point + " is out of earshot");
        glide.hertz.push_back(hertz);
    }
    return glide;
}

void set_option(Layer& layer, const std::string& key, const std::string& value, const Line& line) {
    const std::vector<std::string> list = split(value, ',');
    if (NUMBERS.contains(key)) {
        layer.*NUMBERS.at(key) = line.to_real(value);
        if (layer.*NUMBERS.at(key) < 0) line.fail(key + " cannot be negative");
    } else if (GLIDES.contains(key)) {
        layer.*GLIDES.at(key) = parse_glide(value, line);
    } else if (MODULATIONS.contains(key) && list.size() == 2) {
        layer.*MODULATIONS.at(key) = {line.to_real(list[0]), line.to_real(list[1])};
    } else if (key == "repeat" && list.size() == 3) {
        layer.repeats = line.to_integer(list[0]);
        layer.repeat_gap = line.to_real(list[1]);
        layer.repeat_semitones = line.to_real(list[2]);
        if (layer.repeats < 1 || layer.repeats > MOST_REPEATS || layer.repeat_gap < 0) line.fail("cannot repeat so");
    } else {
        line.fail(fmt::format("cannot make sense of {}={}", key, value));
    }
}

// The first word names the wave and the rest are options in any order; if one is repeated, the
// last wins. Rules that span several options can only be checked after the loop.
Layer parse_layer(const Line& line) {
    if (!WAVES.contains(line.words[0])) line.fail("unknown wave " + line.words[0]);
    Layer layer{.wave = WAVES.at(line.words[0])};
    for (size_t i = 1; i < line.words.size(); ++i) {
        const std::vector<std::string> halves = split(line.words[i], '=');
        if (halves.size() != 2) line.fail("expected key=value, not " + line.words[i]);
        set_option(layer, halves[0], halves[1], line);
    }
    if (layer.wave != Wave::NOISE && layer.pitch.empty()) line.fail("this wave needs a pitch");
    // The filter divides by q.
    if (layer.resonance == 0 || layer.attack == 0) line.fail("q and attack must be above 0");
    // Measured to the end of the last stroke: at=1 for=2 repeat=4,0.5,0 ends at 1 + 2 + 3 * 0.5 =
    // 4.5 seconds.
    if (layer.start + layer.length + (layer.repeats - 1) * layer.repeat_gap > LONGEST_SECONDS) {
        line.fail("is too long for an effect");
    }
    return layer;
}

// Keeps its phase and its random numbers between strokes, so repeated strokes of noise differ from
// each other.
class Oscillator {
public:
    explicit Oscillator(unsigned seed) : random_(seed) {}

    /// `step` is the share of a cycle that passes in one frame; `bend` shifts the phase of a sine.
    double next(Wave wave, double step, double bend) {
        phase_ += step;
        // Noise takes a new value once a cycle and holds it in between, so a pitch makes it
        // coarser. A step of 1 gives a new value at every frame.
        if (phase_ >= 1) {
            phase_ -= std::floor(phase_);
            noise_ = 2.0 * static_cast<double>(random_()) / std::mt19937::max() - 1;
        }
        switch (wave) {
            case Wave::SINE: return std::sin(TURN * phase_ + bend);
            case Wave::TRIANGLE: return 4 * std::abs(phase_ - 0.5) - 1;
            case Wave::SAW: return saw(0, step);
            // Subtracting a shifted saw cancels the slopes and leaves two flat levels: -1 in the
            // first half of the cycle and 1 in the second.
            case Wave::SQUARE: return saw(0, step) - saw(0.5, step);
            // The same with a shift of a quarter: -0.5 for three quarters of the cycle, then 1.5.
            // The uneven levels do no harm, as each stroke is scaled by its peak.
            case Wave::PULSE: return saw(0, step) - saw(PULSE_WIDTH, step);
            case Wave::NOISE: return noise_;
        }
        return 0;
    }

private:
    /// The edge is rounded off over two frames, or high notes would alias into a rasp.
    double saw(double shift, double step) const {
        // The corrections only act within one step of the jump. Just before it 1 is pulled down to
        // 0, and just after it -1 is raised to 0, so the two sides meet.
        const double phase = std::fmod(phase_ + shift, 1);
        const double after_edge = std::max(0.0, 1 - phase / step);
        const double before_edge = std::max(0.0, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after_edge * after_edge - before_edge * before_edge;
    }

    std::mt19937 random_;
    double phase_ = 0;
    double noise_ = 0;
};

/// A state-variable filter, which stays stable however fast its frequency moves.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    Bands next(double input, double hertz, double resonance) {
        // The limit is needed although recipes are checked, because repeats multiply the
        // frequency, and the tangent grows without bound towards half the sample rate.
        const double slope = std::tan(std::numbers::pi * std::min(hertz, HIGHEST_HERTZ) / SAMPLE_RATE);
        const double band = (first_ + slope * (input - second_)) / (1 + slope * (slope + 1 / resonance));
        const double low = second_ + slope * band;
        first_ = 2 * band - first_;
        second_ = 2 * low - second_;
        // Dividing by the resonance keeps the band at the input's level at its centre. The three
        // outputs add up to the input.
        return {low, band / resonance, input - band / resonance - low};
    }

private:
    double first_ = 0;
    double second_ = 0;
};

// A straight rise, then a fall by a power of the time left. With length 0.1, attack 0.002 and fade
// 1.5, half of the fall is left at 0.051, so the level is 0.5^1.5 = 0.35. The last 4 milliseconds
// always run down to zero, or a held layer would end in a click.
double envelope(const Layer& layer, double time) {
    if (time < layer.attack) return time / layer.attack;
    const double left = layer.length - time;
    return std::pow(left / (layer.length - layer.attack), layer.fade) * std::min(1.0, left / RELEASE_SECONDS);
}

/// One stroke of a layer at full scale, so that `gain` means the same whatever the filters took away.
Audio play_stroke(const Layer& layer, double ratio, Oscillator& oscillator) {
    Audio stroke(1, to_frames(layer.length));
    Filter low, high, band;
    double fm_phase = 0;
    for (size_t frame = 0; frame < stroke.frames(); ++frame) {
        const double time = static_cast<double>(frame) / SAMPLE_RATE;
        const double progress = time / layer.length;
        const double wobble = ratio_of(layer.vibrato.depth * std::sin(TURN * layer.vibrato.rate * time));
        // The share of a cycle per frame, as Oscillator::next expects it.
        const double step = layer.pitch.empty() ? 1 : layer.pitch.at(progress) * ratio * wobble / SAMPLE_RATE;
        const double level = envelope(layer, time);
        // Follows the layer's own step, so the modulator keeps its ratio to the pitch through
        // glides and vibrato.
        fm_phase += TURN * step * layer.fm.rate;

        // The depth follows the envelope, so the overtones die away together with the sound.
        double sample = oscillator.next(layer.wave, step, layer.fm.depth * level * std::sin(fm_phase));
        // Comes before the filters, which can then take away some of the overtones it adds.
        if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
        if (!layer.low.empty()) sample = low.next(sample, layer.low.at(progress) * ratio, layer.resonance).low;
        if (!layer.high.empty()) sample = high.next(sample, layer.high.at(progress) * ratio, layer.resonance).high;
        if (!layer.band.empty()) sample = band.next(sample, layer.band.at(progress) * ratio, layer.resonance).band;
        // Starts at full level and only ever takes away: a depth of 0.5 swings between 1 and 0.5.
        const double flutter = 1 - layer.tremolo.depth * (1 - std::cos(TURN * layer.tremolo.rate * time)) / 2;
        stroke.samples[frame] = static_cast<float>(sample * level * flutter);
    }
    // A silent stroke has no peak to divide by.
    if (stroke.peak() > 0) stroke.scale(1 / stroke.peak());
    return stroke;
}

// The first stroke is at the written pitch and each later one moves on by the same interval: with
// 2 semitones, the third stroke is 4 higher.
void add_layer(Audio& mix, const Layer& layer, unsigned seed) {
    Oscillator oscillator(seed);
    for (int repeat = 0; repeat < layer.repeats; ++repeat) {
        const Audio stroke = play_stroke(layer, ratio_of(repeat * layer.repeat_semitones), oscillator);
        const size_t start = to_frames(layer.start + repeat * layer.repeat_gap);
        // Only ever grows, so a short layer does not cut off a longer one before it.
        mix.resize(std::max(mix.frames(), start + stroke.frames()));
        for (size_t frame = 0; frame < stroke.frames(); ++frame) {
            mix.samples[start + frame] += stroke.samples[frame] * static_cast<float>(layer.gain);
        }
    }
}

}  // namespace

Audio synthesise(const std::vector<Line>& recipe) {
    Audio mix;
    double reverb = 0;
    unsigned layers = 0;
    for (const Line& line : recipe) {
        if (line.words.empty()) continue;
        if (line.words[0] == "reverb") {
            // Only remembered here, so the line may stand anywhere in the recipe; the last one
            // counts.
            reverb = line.real(1);
        } else {
            // Counting from 1 gives each layer its own seed. A layer put in front changes the
            // noise of those after it.
            add_layer(mix, parse_layer(line), ++layers);
        }
    }
    if (reverb > 0) {
        // Makes room for the tail before the copy is taken, so that mix and send have the same
        // length.
        mix.resize(mix.frames() + to_frames(REVERB_SECONDS));
        Audio send = mix;
        send.scale(reverb);
        add_reverb(mix, send);
    }
    return mix;
}

}  // namespace vorlani::bake
