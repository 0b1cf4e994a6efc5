#pragma once

#include "data/party.h"

namespace vorlani {

enum class StorageZone { BOX, HEADER, BUTTONS, PARTY };
enum StorageButton { PC_BUTTON_CLOSE, PC_BUTTON_MODE, PC_BUTTON_PARTY, PC_BUTTON_COUNT };

/// A capped collection is the party and the first slot of the storage.
inline constexpr int LAST_CAPPED_ROW = PARTY_SIZE;

/// What the storage screen shows.
struct StorageView {
    StorageZone zone = StorageZone::BOX;
    int box = 0, line = 0, column = 0;
    int party_row = 0;
    int button = PC_BUTTON_CLOSE;
    /// Confirm opens a creature's pages instead of lifting it.
    bool view_monster = false;
    Carry carry;

    /// The row of the creature table under the cursor; NONE on the header and the buttons.
    int row() const {
        if (zone == StorageZone::PARTY) return party_row;
        return zone == StorageZone::BOX ? storage_row(box, line, column) : NONE;
    }
};

void draw_storage(const StorageView& screen);

}  // namespace vorlani
