/*
 * Reads a score in ABC with directives of its own, and makes the piano version of a score. Each
 * line is either kept for the reader itself or passed on to abc2midi, with chord symbols replaced
 * by numbered markers. The compiled tracks become the written voices, and their markers tell when
 * each chord begins. Only then can the backing voices be played, since they follow the chords and
 * the length of the piece.
 */
#include "bake/sounds/score.h"

#include <algorithm>
#include <array>

namespace vorlani::bake {
namespace {

// The order must be that of Role, because parse_role and role_name convert between position and
// value.
constexpr std::array<std::string_view, 6> ROLE_NAMES = {"lead", "second", "chords", "pad", "bass", "drums"};

// A compiled voice ends a few ticks after its last note.
constexpr int END_SLACK_TICKS = 40;

constexpr int GRAND_PIANO = 0;
constexpr double PIANO_REVERB = 0.3;
constexpr double PIANO_MELODY_TOUCH = 0.85;
constexpr double PIANO_BACKING_TOUCH = 0.68;

Role parse_role(std::string_view name, const Line& line) {
    const auto found = std::ranges::find(ROLE_NAMES, name);
    if (found == ROLE_NAMES.end()) line.fail(fmt::format("unknown role {}", name));
    return static_cast<Role>(found - ROLE_NAMES.begin());
}

// Meant for one score: everything it collects stays in its fields, so a second read() would add to
// the first.
class ScoreReader {
public:
    Score read(std::string_view text, const Path& file) {
        std::string abc;
        // Each line yields exactly one line, so the line numbers in the compiler's complaints fit
        // the source.
        for (const Line& line : split_lines(text, file)) abc += for_compiler(line) + '\n';
        const Midi midi = compile_abc(abc, file);
        // Tracks and V: lines are paired by position, so their counts must agree.
        if (midi.voices.size() != voice_lines_.size()) throw SourceError(file, 0, "every note belongs under a V: line");

        // With 0.5 seconds and 480 ticks a quarter, a tick lasts about 0.00104 seconds.
        score_.tick_seconds = midi.quarter_seconds / midi.quarter_ticks;
        score_.bar_ticks = midi.bar_ticks;
        // Whole bars of the first voice: 7685 ticks at 1920 a bar are 4 bars, and the 5 left over
        // are within the slack allowed below.
        score_.bars = midi.voices[0].end / midi.bar_ticks;
        for (size_t i = 0; i < midi.voices.size(); ++i) add_written_voice(midi.voices[i], voice_lines_[i]);
        // Every voice may carry chords, so they arrive voice by voice. On the same tick, the
        // earlier voice's chord stays first.
        std::ranges::stable_sort(score_.chords, {}, &ChordChange::tick);
        for (const Line& line : play_lines_) add_backing_voice(line);
        // Comes last, so that levels reach the backing voices as well.
        for (const Line& line : level_lines_) set_level(line);
        return score_;
    }

private:
    /// Takes what is ours from a line, and returns what abc2midi should see in its place.
    std::string for_compiler(const Line& line) {
        if (line.words.empty()) return "%";  // a blank line would end the tune
        const std::string& first = line.words[0];
        // Meant for the compiler itself, so it has to be let through before the other directives
        // are looked at.
        if (first == "%%MIDI") return line.text;
        if (first.starts_with("%%")) read_directive(line);
        if (first.starts_with('%')) return "%";
        if (first.starts_with("V:")) voice_lines_.push_back(line);
        // Fields such as K: or T: go through untouched, because quotes in them are not chord
        // symbols.
        const bool is_field = first.size() > 1 && std::isupper(first[0]) && first[1] == ':';
        return is_field ? line.text : with_chord_markers(line);
    }

    void read_directive(const Line& line) {
        const std::string& name = line.words[0];
        if (name == "%%figure") {
            backing_.define_figure(line);
        } else if (name == "%%groove") {
            backing_.define_groove(line);
        } else if (name == "%%play") {
            // Kept for later, as the chords and the number of bars are not known yet.
            play_lines_.push_back(line);
        } else if (name == "%%level") {
            level_lines_.push_back(line);
        } else if (name == "%%reverb") {
            score_.reverb = line.real(1);
        } else {
            line.fail("unknown directive " + name);
        }
    }

    /// Only the compiler knows where each chord symbol falls once the repeats are unrolled.
    std::string with_chord_markers(const Line& line) {
        std::string marked;
        bool quoted = false;
        for (const std::string& piece : split(line.text, '"')) {
            marked += quoted ? abc_marker(chord_index(piece, line)) : piece;
            quoted = !quoted;
        }
        return marked;
    }

    // The index is the number that the marker carries. A name seen before keeps its index, so each
    // chord is parsed and numbered once.
    size_t chord_index(const std::string& name, const Line& line) {
        const size_t index = std::ranges::find(chords_, name, &Chord::name) - chords_.begin();
        if (index == chords_.size()) chords_.push_back(parse_chord(name, line));
        return index;
    }

    void add_written_voice(const MidiTrack& track, const Line& line) {
        // A first voice shorter than one bar gives 0 bars and is refused, too.
        if (score_.bars == 0 || std::abs(track.end - score_.bars * score_.bar_ticks) > END_SLACK_TICKS) {
            const double bars = static_cast<double>(track.end) / score_.bar_ticks;
            line.fail(fmt::format("this voice is {:.1f} bars long, not {}", bars, score_.bars));
        }
        // The role follows V: directly, as in V:lead; anything after a space belongs to other
        // words.
        score_.voices.push_back({.role = parse_role(line.words[0].substr(2), line), .notes = track.notes});
        for (const Marker& marker : track.markers) score_.chords.push_back({marker.tick, chords_.at(marker.number)});
    }

    void add_backing_voice(const Line& line) {
        const Role role = parse_role(line.word(1), line);
        const auto notes = backing_.play(line, role == Role::DRUMS, score_.bars, score_.bar_ticks, score_.chords);
        score_.voices.push_back({.role = role, .written = false, .notes = notes});
    }

    // Applies to every voice with this role; if none has it, the line has no effect.
    void set_level(const Line& line) {
        const Role role = parse_role(line.word(1), line);
        for (Voice& voice : score_.voices) {
            if (voice.role == role) voice.decibels = line.real(2);
        }
    }

    Score score_;
    Backing backing_;
    std::vector<Chord> chords_;
    std::vector<Line> voice_lines_, play_lines_, level_lines_;
};

}  // namespace

std::string_view role_name(Role role) { return ROLE_NAMES.at(static_cast<size_t>(role)); }

Score parse_score(std::string_view text, const Path& file) { return ScoreReader().read(text, file); }

// Works on its own copy of the score, so the caller's stays as it was.
Score piano_arrangement(Score score) {
    // A drum's key chooses an instrument, not a pitch, and would turn into stray piano notes.
    std::erase_if(score.voices, [](const Voice& voice) { return voice.role == Role::DRUMS; });
    score.reverb = PIANO_REVERB;
    for (Voice& voice : score.voices) {
        const double touch = voice.role == Role::LEAD ? PIANO_MELODY_TOUCH : PIANO_BACKING_TOUCH;
        for (Note& note : voice.notes) {
            note.program = GRAND_PIANO;
            // Fractions are cut off: a velocity of 90 becomes 76 in the lead and 61 elsewhere.
            note.velocity = static_cast<int>(note.velocity * touch);
        }
    }
    return score;
}

}  // namespace vorlani::bake
