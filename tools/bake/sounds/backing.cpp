/*
 * Turns one-letter patterns and a list of chord changes into notes. Figures and grooves are
 * defined first and kept by letter, then play() walks the bars, looks up the pattern for each and
 * spreads its steps over the bar's ticks. Figures draw their keys from the chord that sounds at
 * that moment, while grooves carry fixed drum keys. Bad input goes to line.fail(), and the code
 * after such a call relies on it not returning.
 */
#include "bake/sounds/backing.h"

#include <algorithm>

#include "bake/sounds/audio.h"

namespace vorlani::bake {
namespace {

// Semitones above the root, found by whatever is left of the chord's name once the root is taken
// off.
const std::map<std::string_view, std::vector<int>> CHORD_KINDS = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},     {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},     {"dim", {0, 3, 6}},
    {"dim7", {0, 3, 6, 9}},  {"m7b5", {0, 3, 6, 10}}, {"aug", {0, 4, 8}},       {"sus2", {0, 2, 7}},
    {"sus4", {0, 5, 7}},     {"5", {0, 7}},           {"7sus4", {0, 5, 7, 10}}, {"add9", {0, 2, 4, 7}},
};

// The percussion keys of General MIDI.
const std::map<std::string_view, int> DRUM_KEYS = {
    {"kick", 36},  {"rim", 37},      {"snare", 38},      {"clap", 39},   {"floor", 41},  {"hat", 42},
    {"pedal", 44}, {"lowtom", 45},   {"open", 46},       {"tom", 48},    {"crash", 49},  {"ride", 51},
    {"bongo", 60}, {"conga", 63},    {"tambourine", 54}, {"tumba", 64},  {"shaker", 70}, {"claves", 75},
    {"block", 76}, {"lowblock", 77}, {"triangle", 81},   {"sleigh", 83},
};

constexpr char STRIKE = 'x';
constexpr char SOFT_STRIKE = 'o';
constexpr char HOLD = '-';
constexpr char REST = '.';
constexpr int STRONG = 100;
constexpr int MEDIUM = 86;
constexpr int SOFT = 68;
constexpr int LAST_PROGRAM = 127;

struct Bar {
    int start = 0;
    int ticks = 0;

    // Multiplies before dividing, so rounding does not add up over the bar: 100 ticks in 3 steps
    // start at 0, 33 and 66, and step 3 lands exactly on the bar's end at 100.
    int step_tick(size_t step, size_t steps) const { return start + static_cast<int>(step * ticks / steps); }
};

char pattern_name(const Line& line) {
    if (line.word(1).size() != 1) line.fail("a pattern's name is one letter");
    return line.word(1)[0];
}

const std::string& checked_steps(const std::string& steps, const char* allowed, const Line& line) {
    if (steps.empty() || steps.find_first_not_of(allowed) != std::string::npos) {
        line.fail(fmt::format("the steps \"{}\" must be made of {}", steps, allowed));
    }
    return steps;
}

/// Counts the chord's tones upwards from a fixed note, so that the hand barely moves from one chord to the next.
int chord_key(const Chord& chord, int lowest_key, size_t index) {
    // Ends only because a parsed chord has tones. From G3 (55), C major gives 55, 60, 64 and F
    // major gives 57, 60, 65. An index past the last tone goes on into the next octave.
    for (int key = lowest_key;; ++key) {
        if (chord.holds(key) && index-- == 0) return key;
    }
}

int next_change(const std::vector<ChordChange>& changes, int after, int limit) {
    // Needs the changes sorted by tick. A change exactly at `after` is already sounding and does
    // not count.
    const auto next = std::ranges::upper_bound(changes, after, {}, &ChordChange::tick);
    return next == changes.end() ? limit : std::min(limit, next->tick);
}

void add_figure(std::vector<Note>& notes, const Backing::Figure& figure, Bar bar,
                const std::vector<ChordChange>& changes) {
    const std::string& steps = figure.steps;
    for (size_t step = 0; step < steps.size(); ++step) {
        const char symbol = steps[step];
        if (symbol == HOLD || symbol == REST) continue;
        const bool strummed = symbol == STRIKE || symbol == SOFT_STRIKE;
        // A picked note rings on under the following ones until a rest damps it.
        const size_t last = strummed ? steps.find_first_not_of(HOLD, step + 1) : steps.find(REST, step);
        // A search that finds nothing returns npos, which is cut to the bar's end, so no note
        // rings into the next bar. In "x-.x" the first strum ends at step 2 and the second at step
        // 4.
        const int end = bar.step_tick(std::min(last, steps.size()), steps.size());
        const int velocity = symbol == SOFT_STRIKE ? SOFT : step == 0 ? STRONG : MEDIUM;

        // A held chord is struck anew when the harmony changes under it.
        for (int start = bar.step_tick(step, steps.size()); start < end;) {
            // Never null here: play() has checked that a chord sounds at the bar's start, and
            // `start` is not earlier than that.
            const Chord& chord = chord_at(changes, start)->chord;
            const int stop = next_change(changes, start, end);
            // Digits pick a single tone, counted from 1 for the lowest, while a strum takes as
            // many keys as the chord has tones.
            const size_t first = strummed ? 0 : symbol - '1';
            const size_t count = strummed ? chord.tones.size() : 1;
            for (size_t index = first; index < first + count; ++index) {
                // Stops one tick short, so that a key is let go before it is struck again.
                notes.push_back(
                    {start, stop - 1, chord_key(chord, figure.lowest_key, index), velocity, figure.program});
            }
            // A picked note also stops at a change of chord, but is not struck anew; jumping to
            // `end` leaves the loop.
            start = strummed ? stop : end;
        }
    }
}

// A drum has no hold sign, so a stroke lasts for its own step, less one tick.
void add_groove(std::vector<Note>& notes, const std::vector<Backing::DrumLine>& groove, Bar bar) {
    for (const auto& [key, steps] : groove) {
        for (size_t step = 0; step < steps.size(); ++step) {
            if (steps[step] == REST) continue;
            const int start = bar.step_tick(step, steps.size());
            const int end = bar.step_tick(step + 1, steps.size()) - 1;
            notes.push_back({start, end, key, steps[step] == STRIKE ? STRONG : SOFT});
        }
    }
}

}  // namespace

bool Chord::holds(int key) const { return std::ranges::count(tones, key % OCTAVE) > 0; }

Chord parse_chord(const std::string& name, const Line& line) {
    // Without a slash find() gives npos, and substr() then keeps the whole name.
    std::string_view rest = std::string_view(name).substr(0, name.find('/'));
    const std::optional<int> root = take_pitch_class(rest);
    const auto kind = CHORD_KINDS.find(rest);
    if (!root || kind == CHORD_KINDS.end()) line.fail("unknown chord " + name);
    Chord chord{name};
    // The added octave keeps the sum from going negative when the root is Cb, which is -1. F#m7
    // has root 6 and gets the tones 6, 9, 1 and 4.
    for (const int interval : kind->second) chord.tones.push_back((*root + interval + OCTAVE) % OCTAVE);
    return chord;
}

const ChordChange* chord_at(const std::vector<ChordChange>& changes, int tick) {
    const auto next = std::ranges::upper_bound(changes, tick, {}, &ChordChange::tick);
    // Steps back from the first later change. Of several changes at one tick the last one wins.
    // The pointer is good only while `changes` is left alone.
    return next == changes.begin() ? nullptr : &*std::prev(next);
}

void Backing::define_figure(const Line& line) {
    const int program = line.integer(2);
    if (program < 0 || program > LAST_PROGRAM) line.fail("a program is a number from 0 to 127");
    const std::optional<int> lowest = parse_key(line.word(3));
    if (!lowest) line.fail("expected a note such as G3, not " + line.word(3));
    // Defining a letter again replaces its figure.
    figures_[pattern_name(line)] = {program, *lowest, checked_steps(line.word(4), "xo-.123456789", line)};
}

void Backing::define_groove(const Line& line) {
    std::vector<DrumLine> groove;
    for (size_t i = 2; i < line.words.size(); ++i) {
        const std::vector<std::string> halves = split(line.words[i], '=');
        if (halves.size() != 2 || !DRUM_KEYS.contains(halves[0])) line.fail("unknown drum in " + line.words[i]);
        // The lines of a groove may differ in their number of steps, as each is spread over the
        // bar by itself.
        groove.push_back({DRUM_KEYS.at(halves[0]), checked_steps(halves[1], "xo.", line)});
    }
    grooves_[pattern_name(line)] = groove;
}

std::vector<Note> Backing::play(const Line& line, bool drums, int bars, int bar_ticks,
                                const std::vector<ChordChange>& changes) const {
    std::string names;
    // Joins the words, so the bars may be written in groups: "aab a" reads as "aaba".
    for (size_t i = 2; i < line.words.size(); ++i) names += line.words[i];
    if (std::ssize(names) != bars) line.fail(fmt::format("plays {} bars, but the tune has {}", names.size(), bars));

    std::vector<Note> notes;
    for (int index = 0; index < bars; ++index) {
        const char name = names[index];
        const Bar bar{index * bar_ticks, bar_ticks};
        if (name == REST) continue;
        // Figures and grooves have separate maps, so one letter can name both.
        if (drums) {
            if (!grooves_.contains(name)) line.fail(fmt::format("unknown groove {}", name));
            add_groove(notes, grooves_.at(name), bar);
        } else {
            if (!figures_.contains(name)) line.fail(fmt::format("unknown figure {}", name));
            // A figure needs a chord from its bar's first tick. Bars before the first chord can
            // only rest.
            if (!chord_at(changes, bar.start)) line.fail(fmt::format("bar {} has no chord yet", index + 1));
            add_figure(notes, figures_.at(name), bar, changes);
        }
    }
    return notes;
}

}  // namespace vorlani::bake
