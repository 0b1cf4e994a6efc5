/*
 * Moves creatures between the party, the storage, the flying partner and the cursor's hand, and
 * heals them. Party and storage share one table, so a search over `game.monsters` covers both,
 * while party() is a view of its first rows. Whatever takes a creature out of the party for good
 * calls COLLAPSE_PARTY() afterwards, because other code here relies on the party having no gaps.
 * Both forms of HEAL_PARTY() autosave last, so the save contains the healed party.
 */
#include "data/party.h"

#include <algorithm>
#include <utility>

#include "data/emphasis.h"
#include "data/game_state.h"
#include "data/moves.h"
#include "data/neighbours.h"
#include "data/new_monsters.h"
#include "foundation/sound.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

/// The last two battles of the story must be won without a rest between them.
constexpr int STORY_FIRST_FINAL_BATTLE = 36;
constexpr int STORY_SECOND_FINAL_BATTLE = 37;

constexpr double LONG_EMPHASIS = 4;

monster_record take(monster_record& row) { return std::exchange(row, {}); }

void play_heal_jingle() {
    sound_play(snd_heal_party);
    sound_set_gain(snd_heal_party, sound_state.MUSIC);
}

void play_long_heal_jingle() {
    SFX_EMPHASIZE(LONG_EMPHASIS);
    play_heal_jingle();
}

void rest_party() {
    // Any rest at step 37 sets the story back to 36, so the first of the two battles is due again.
    if (game.quest[QUEST_MAIN] == STORY_SECOND_FINAL_BATTLE) game.quest[QUEST_MAIN] = STORY_FIRST_FINAL_BATTLE;
    for (int row = 0; row < PARTY_SIZE; ++row) {
        heal(game.monsters[row]);
        REFILL_MOVES(row);
    }
}

}  // namespace

std::span<monster_record, PARTY_SIZE> party() { return std::span(game.monsters).first<PARTY_SIZE>(); }

int party_count() { return PARTY_SIZE - static_cast<int>(std::ranges::count_if(party(), &monster_record::empty)); }

bool can_fight(const monster_record& mon) { return !mon.empty() && mon.hp >= 1; }

bool party_can_fight() { return std::ranges::any_of(party(), can_fight); }

int first_empty_row(int from) {
    for (int row = from; row < MONSTER_ROWS; ++row) {
        if (game.monsters[row].empty()) return row;
    }
    return NONE;
}

void COLLAPSE_PARTY() {
    int filled = 0;
    for (monster_record& row : party()) {
        // Emptying the row before writing is what makes this work in place, as `filled` never
        // passes the row being read. With rows 0, 2 and 3 filled, 2 moves to 1 and 3 to 2.
        monster_record mon = take(row);
        if (!mon.empty()) game.monsters[filled++] = std::move(mon);
    }
}

void RMV_PLAYER_MONSTER(int row) {
    game.monsters.at(row) = {};
    COLLAPSE_PARTY();
}

void RMV_PLAYER_MONSTER() {
    // Without gaps, a filled row 1 means that the lead has company.
    if (!game.monsters[1].empty()) RMV_PLAYER_MONSTER(0);
}

void HEAL_PARTY() {
    rest_party();
    SFX_EMPHASIZE();
    play_heal_jingle();
    autosave();
}

void HEAL_PARTY(bool set_nurse_point, bool jingle) {
    rest_party();
    if (set_nurse_point) {
        game.nurse_x = game.px;
        game.nurse_y = game.py;
        game.nurse_room = current_room();
        if (jingle) play_long_heal_jingle();
    }
    autosave();
}

void HEAL_MONSTER(int row, bool jingle) {
    if (row < 0 || row >= PARTY_SIZE || game.monsters[row].empty()) return;
    heal(game.monsters[row]);
    if (jingle) play_long_heal_jingle();
}

void REFILL_MOVES(int row) {
    monster_record& mon = game.monsters.at(row);
    // rest_party() passes all party rows, empty ones included; those must not draw moves.
    if (!is_species(mon.species)) return;
    for (MoveSlot& slot : mon.moves) {
        if (!is_move(slot.move)) slot = {};
    }
    if (std::ranges::all_of(mon.moves, &MoveSlot::empty)) draw_moves(mon);
}

int ALIVE_MONSTER_COUNT() {
    return static_cast<int>(std::ranges::count_if(game.monsters, &monster_record::alive)) +
           (game.flight_mon.alive() ? 1 : 0);
}

bool CALL_UP_A_SURVIVOR() {
    for (monster_record& mon : party()) {
        if (!mon.alive()) mon = {};
    }
    COLLAPSE_PARTY();

    monster_record& lead = game.monsters[0];
    if (!lead.empty()) return true;
    const auto stored = std::ranges::find_if(game.monsters, &monster_record::alive);
    // Row 0 is empty here only if nobody in the party was alive, so the search can only find a
    // creature in storage. The flying partner is the last resort.
    monster_record& survivor = stored != game.monsters.end() ? *stored : game.flight_mon;
    if (!survivor.alive()) return false;
    lead = take(survivor);
    return true;
}

void SET_FLIGHT_PARTNER() {
    if (!game.flight_mon.empty() || party_count() < 2) return;
    for (monster_record& mon : party()) {
        if (mon.empty() || !mondex[mon.species].has_element(ELEMENT_FLYING)) continue;
        game.flight_mon = take(mon);
        COLLAPSE_PARTY();
        return;
    }
}

void REMOVE_FLIGHT_PARTNER() {
    const int row = first_empty_row();
    // With no empty row the partner stays where it is.
    if (!game.flight_mon.empty() && row != NONE) game.monsters[row] = take(game.flight_mon);
}

void CAP_DATA(int species, Capture value) { game.capture_data.at(species) = value; }

Capture GET_CAP_DATA(int species) { return game.capture_data.at(species); }

void recount_captures() {
    game.monsters_seen = static_cast<int>(std::ranges::count(game.capture_data, CAPTURE_SEEN));
    game.monsters_caught = static_cast<int>(std::ranges::count(game.capture_data, CAPTURE_CAUGHT));
}

void Carry::SELECT(int row) {
    if (active()) return;
    mon = game.monsters.at(row);
    float_mon = row;
}

void Carry::SWITCH(int row) {
    if (float_mon != NONE) MOVE(row);
}

// The row stays empty and the party is not packed, so it may have a gap until the creature is
// dropped.
void Carry::PICKUP(int row) {
    mon = take(game.monsters.at(row));
    float_mon = NONE;
}

void Carry::MOVE(int row) {
    if (!active()) return;
    // For a reorder from row 1 (A) to row 3 (B), the swap puts A into row 3 and B into the hand; B
    // then replaces the copy of A still in row 1, and the carry ends. A lifted creature stops
    // after the swap, with the row's former content in hand.
    std::swap(*mon, game.monsters.at(row));
    if (float_mon == NONE) return;
    game.monsters[float_mon] = *mon;
    *this = {};
}

void Carry::DROP(int row) {
    // Must be read before MOVE() fills the row. If it was empty, the hand now holds only an empty
    // record and is cleared; otherwise the displaced creature stays in it.
    const bool was_empty = game.monsters.at(row).empty();
    MOVE(row);
    if (!was_empty) return;
    COLLAPSE_PARTY();
    *this = {};
}

}  // namespace vorlani
