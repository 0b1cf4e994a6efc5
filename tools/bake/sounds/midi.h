// Compiling ABC notation with abc2midi, and reading the MIDI file that comes out.
#pragma once

#include <string>
#include <vector>

#include "bake/source.h"

namespace vorlani::bake {

struct Note {
    int start = 0;  // ticks
    int end = 0;
    int key = 0;
    int velocity = 0;
    int program = 0;  // General MIDI instrument, counted from 0
};

/// A numbered place in the music, as asked for with `abc_marker`.
struct Marker {
    int tick = 0;
    size_t number = 0;
};

struct MidiTrack {
    std::vector<Note> notes;
    std::vector<Marker> markers;
    int end = 0;
};

struct Midi {
    int quarter_ticks = 0;
    double quarter_seconds = 0;
    int bar_ticks = 0;
    std::vector<MidiTrack> voices;  // in the order in which the score names them
};

/// ABC that makes no sound, but leaves a marker each time the music passes it.
std::string abc_marker(size_t number);

/// Any warning of the compiler is thrown as a SourceError in `file`, whose lines `abc` must match one for one.
Midi compile_abc(const std::string& abc, const Path& file);

}  // namespace vorlani::bake
