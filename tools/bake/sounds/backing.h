// The rhythm section: one-bar patterns that strum, pick or drum along to a score's chord symbols.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sounds/midi.h"

namespace vorlani::bake {

struct Chord {
    std::string name;
    std::vector<int> tones;  // semitones above C, from 0 to 11

    bool holds(int key) const;
};

struct ChordChange {
    int tick = 0;
    Chord chord;
};

/// Reads a chord symbol such as "F#m7" or "G/B". What follows the slash is left to the bass voice.
Chord parse_chord(const std::string& name, const Line& line);

/// The last change at or before `tick`, or null.
const ChordChange* chord_at(const std::vector<ChordChange>& changes, int tick);

class Backing {
public:
    /// `%%figure a PROGRAM LOWEST_NOTE STEPS`
    void define_figure(const Line& line);
    /// `%%groove A DRUM=STEPS ...`
    void define_groove(const Line& line);

    /// The notes of `%%play ROLE BARS`, where each letter of BARS names the pattern of one bar.
    std::vector<Note> play(const Line& line, bool drums, int bars, int bar_ticks,
                           const std::vector<ChordChange>& changes) const;

    struct Figure {
        int program = 0;
        int lowest_key = 0;
        std::string steps;
    };
    struct DrumLine {
        int key = 0;
        std::string steps;
    };

private:
    std::map<char, Figure> figures_;
    std::map<char, std::vector<DrumLine>> grooves_;
};

}  // namespace vorlani::bake
