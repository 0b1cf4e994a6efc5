/*
 * Looks through a finished score for notes that may sound wrong and describes them in words. Each
 * written voice is first held against the chord of the moment, then against the voices before it.
 * All checks append to one list, whose first entry is a summary that grows with each voice.
 */
#include "bake/sounds/proofread.h"

#include <algorithm>
#include <array>

#include "bake/sounds/audio.h"

namespace vorlani::bake {
namespace {

// Anything shorter is heard as a passing note.
constexpr double NOTICED_SECONDS = 0.3;

// Key 60 is 60 % 12 = 0, so C, in octave 60 / 12 - 1 = 4: "C4".
std::string key_name(int key) {
    constexpr std::array NAMES = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"};
    return fmt::format("{}{}", NAMES.at(key % OCTAVE), key / OCTAVE - 1);
}

bool noticed(const Score& score, int ticks) { return ticks * score.tick_seconds >= NOTICED_SECONDS; }

// Bars are counted from 1: with 1920 ticks a bar, a note at tick 2880 is in bar 2.
std::string describe(const Score& score, const Voice& voice, const Note& note) {
    return fmt::format("bar {}: {} {}", note.start / score.bar_ticks + 1, role_name(voice.role), key_name(note.key));
}

/// A note outside the chord rubs when a chord tone lies a semitone below it, or when it is a minor third against a
/// major one. In the bass any strong note outside the chord changes the harmony.
bool rubs(const Chord& chord, const Voice& voice, int key, bool strong_beat) {
    if (chord.holds(key)) return false;
    // A chord with a slash in its name is let through here whatever the bass plays.
    if (voice.role == Role::BASS) return strong_beat && chord.name.find('/') == std::string::npos;
    // If a chord holds 60 and 64, key 65 rubs against the 64 below it, and key 63 does so as a
    // minor third over 60 beside the major one.
    return chord.holds(key - 1) || (chord.holds(key + 1) && chord.holds(key - 3));
}

void check_against_chords(std::vector<std::string>& remarks, const Score& score, const Voice& voice) {
    for (const Note& note : voice.notes) {
        const ChordChange* change = chord_at(score.chords, note.start);
        if (!change) continue;
        // A change of chord counts as a strong beat even in the middle of a bar.
        const bool strong_beat = note.start == change->tick || note.start % score.bar_ticks == 0;
        // Off the strong beats, half the note must be long enough to notice, so it has to last
        // twice NOTICED_SECONDS, or 0.6 seconds.
        const bool exposed = strong_beat || noticed(score, (note.end - note.start) / 2);
        if (exposed && rubs(change->chord, voice, note.key, strong_beat)) {
            remarks.push_back(describe(score, voice, note) + " rubs against " + change->chord.name);
        }
    }
}

void check_pair(std::vector<std::string>& remarks, const Score& score, const Voice& one, const Voice& other) {
    for (const Note& note : one.notes) {
        for (const Note& against : other.notes) {
            // Zero or negative when the notes do not overlap, which noticed() then turns down.
            const int together = std::min(note.end, against.end) - std::max(note.start, against.start);
            // Finds distances of 1, 13 or 25 semitones. A major seventh, 11, is accepted.
            if (std::abs(note.key - against.key) % OCTAVE == 1 && noticed(score, together)) {
                remarks.push_back(fmt::format("{} clashes with {} {}", describe(score, one, note),
                                              role_name(other.role), key_name(against.key)));
            }
        }
    }
}

}  // namespace

std::vector<std::string> proofread(const Score& score) {
    std::vector<std::string> remarks = {fmt::format("{} bars, {:.0f} seconds", score.bars, score.seconds())};
    for (auto voice = score.voices.begin(); voice != score.voices.end(); ++voice) {
        // The test for notes also protects minmax, which must not be given an empty range.
        if (!voice->written || voice->notes.empty()) continue;
        const auto [lowest, highest] = std::ranges::minmax(voice->notes, {}, &Note::key);
        remarks[0] += fmt::format(", {} {}-{}", role_name(voice->role), key_name(lowest.key), key_name(highest.key));
        check_against_chords(remarks, score, *voice);
        // Stopping at the voice itself compares each pair once. parse_score puts backing voices
        // after the written ones, so they are never compared here.
        for (auto other = score.voices.begin(); other != voice; ++other) check_pair(remarks, score, *voice, *other);
    }
    return remarks;
}

}  // namespace vorlani::bake
