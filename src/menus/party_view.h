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

    bool asking() const { return answer != NONE; }
};

void draw_party(const PartyView& screen, int hop);

}  // namespace vorlani
