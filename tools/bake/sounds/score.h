// A piece of music as read from content/music: who plays which notes. docs/sound.md describes the notation.
#pragma once

#include <vector>

#include "bake/sounds/backing.h"

namespace vorlani::bake {

/// What a player does in the band, which decides how loud it is and where it sits.
enum class Role { LEAD, SECOND, CHORDS, PAD, BASS, DRUMS };

std::string_view role_name(Role role);

struct Voice {
    Role role = Role::LEAD;
    bool written = true;  // note by note, rather than as patterns
    double decibels = 0;  // above the usual level of its role
    std::vector<Note> notes;
};

struct Score {
    double tick_seconds = 0;
    int bar_ticks = 0;
    int bars = 0;
    double reverb = 0.25;
    std::vector<Voice> voices;
    std::vector<ChordChange> chords;

    double seconds() const { return bars * bar_ticks * tick_seconds; }
};

Score parse_score(std::string_view text, const Path& file);

/// The same notes on a piano, without the drums.
Score piano_arrangement(Score score);

}  // namespace vorlani::bake
