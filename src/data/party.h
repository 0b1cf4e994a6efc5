#pragma once

#include <optional>
#include <span>

#include "data/monster.h"

// Operations on the creature table `game.monsters` as a whole. The party (rows 0-5) never has a gap; the storage may.

namespace vorlani {

std::span<monster_record, PARTY_SIZE> party();
int party_count();
/// It can be sent out: a creature with a whole point of health left.
bool can_fight(const monster_record& mon);
/// Some creature of the party can fight. Without one no battle begins: there would be nobody to send out.
bool party_can_fight();
/// The first empty row at or after `from`; NONE when the table is full.
int first_empty_row(int from = 0);

/// Packs the party to the front, keeping its order.
void COLLAPSE_PARTY();
/// Releases the creature of a row.
void RMV_PLAYER_MONSTER(int row);
/// Releases the lead, unless it is alone.
void RMV_PLAYER_MONSTER();

/// Heals the party, repairs its moves and autosaves, with the short jingle.
void HEAL_PARTY();
/// The same in silence. With `set_nurse_point` the player will wake here after a lost battle; only then does
/// `jingle` play the long jingle.
void HEAL_PARTY(bool set_nurse_point, bool jingle = false);
/// Heals one party row. Other rows are ignored.
void HEAL_MONSTER(int row, bool jingle = false);
/// Drops moves that do not exist; a creature left with none draws new ones from its learnset.
void REFILL_MOVES(int row);

/// The creatures with health left: party, storage and flying partner.
int ALIVE_MONSTER_COUNT();
/// Releases the fainted party creatures and makes sure that a living one leads. False when none is left anywhere.
bool CALL_UP_A_SURVIVOR();

/// Takes the first Flying creature out of the party to be the flying partner, unless it is the only creature there.
void SET_FLIGHT_PARTNER();
/// Gives the flying partner back to the first empty row.
void REMOVE_FLIGHT_PARTNER();

void CAP_DATA(int species, Capture value);
Capture GET_CAP_DATA(int species);
/// Sets `monsters_seen` (seen but not caught) and `monsters_caught` from `capture_data`.
void recount_captures();

/// The creature under the cursor's hand on the party and storage screens.
struct Carry {
    std::optional<monster_record> mon;
    int float_mon = NONE;  // the row being reordered, which keeps its creature; NONE for a lifted creature

    bool active() const { return mon.has_value(); }

    /// Starts reordering from a row, unless something is carried already.
    void SELECT(int row);
    /// Ends a reorder by swapping the selected row with this one.
    void SWITCH(int row);
    /// Lifts a creature out of its row. Until it is dropped it exists only here.
    void PICKUP(int row);
    /// Puts the creature down. One that was in the row is carried on in its place.
    void DROP(int row);
    /// Swaps the carried creature with that of a filled row.
    void MOVE(int row);
};

}  // namespace vorlani
