#pragma once

#include "data/party.h"

namespace vorlani {

/// What the party screen shows.
struct PartyView {
    int slot = 0;
    /// The highlighted one of the two answers about that slot; NONE while they are not offered.
    int answer = NONE;
    Carry reorder;
    /// The item that is looking for a target, if any.
    int item = NONE;
    /// A line of ui.txt shown in place of the hint, until the next key: why the last choice was refused.
    int notice = NONE;

    bool asking() const { return answer != NONE; }
};

void draw_party(const PartyView& screen, int hop);

}  // namespace vorlani
