#pragma once

#include <array>
#include <string>

#include "data/constants.h"
#include "data/stats.h"

namespace vorlani {

constexpr int MOVE_SLOTS = 4;

/// Battles raise a creature to `mon_max_level`; only items take it further.
constexpr int mon_max_level = 100;
constexpr int MAX_ITEM_LEVEL = 120;

constexpr int MAX_EFFORT = 200;
constexpr int EFFORT_STEP = 5;
constexpr int MAX_AFFINITY = 50;
constexpr int MAX_AFFINITY_TOTAL = MAX_AFFINITY * STAT_COUNT;

/// Colourings of a creature's art, which are also the frames of the creature sheets.
enum Variant : int {
    VARIANT_NORMAL = 0,
    VARIANT_FIRST_UNIQUE = 1,
    VARIANT_LAST_UNIQUE = 7,
    VARIANT_DARK = 8,
    VARIANT_FIRST_REBORN = 10,
    VARIANT_LAST_REBORN = 16,
};

struct MoveSlot {
    int move = NONE;
    int uses = NONE;  // the "mana" left; an enemy can spend it below 0

    bool empty() const { return move == NONE; }
    bool operator==(const MoveSlot&) const = default;
};

/// One creature: a row of the party, of the storage or of an opponent's team. `{}` is the empty row.
struct monster_record {
    int species = NONE;
    int level = 0;
    double experience = 0;  // gathered within the current level
    double hp = 0;          // burn and recoil leave fractions
    PerStat<int> effort{};
    PerStat<int> affinity{};
    std::array<MoveSlot, MOVE_SLOTS> moves{};
    int variant = VARIANT_NORMAL;
    Status status = STATUS_NONE;
    int form_offset = 0;  // see shown_species()
    int bond = 0;         // percent, as last worked out by bond_percent()
    std::string first_owner;
    std::string nickname;

    bool empty() const { return species == NONE; }
    bool alive() const { return !empty() && hp > 0; }
    bool dark() const { return variant == VARIANT_DARK; }
    bool operator==(const monster_record&) const = default;
};

/// An opponent's creature has no nickname or bond, and its form offset is kept in `game.obc_enemy_form`.
using enemy_record = monster_record;

constexpr int PARTY_SIZE = 6;
using Team = std::array<enemy_record, PARTY_SIZE>;

/// The creature table is the party followed by the storage boxes.
constexpr int BOX_COUNT = 12;
constexpr int BOX_COLUMNS = 6;
constexpr int BOX_LINES = 5;
constexpr int BOX_SIZE = BOX_COLUMNS * BOX_LINES;
constexpr int MONSTER_ROWS = PARTY_SIZE + BOX_COUNT * BOX_SIZE;

constexpr int storage_row(int box, int line, int column) {
    return PARTY_SIZE + box * BOX_SIZE + line * BOX_COLUMNS + column;
}

/// A stat worked out from the species (never the shown form), level, affinity and effort; 0 for an empty row.
int GET_STAT(const monster_record& mon, Stat stat);
inline int max_hp(const monster_record& mon) { return GET_STAT(mon, STAT_MAX_HP); }

/// The experience that completes a level.
constexpr int exp_needed(int level) { return level * level * level; }
/// A new creature may start with this much although level 1 needs less; its next gain then takes it up a level.
constexpr int MOST_STARTING_EXPERIENCE = 4;

/// The species a creature looks like, and whose elements it has in battle.
int shown_species(const monster_record& mon);
/// The nickname, or else the name of the species: what menus call a creature.
std::string monster_name(const monster_record& mon);
/// The nickname, or else the name of the shown form: what battles call it.
std::string battle_name(const monster_record& mon);

/// The uses left over all the slots that hold a move.
int TOTAL_MANA(const monster_record& mon);
int affinity_total(const monster_record& mon);
/// What `bond` should be for the present affinity points.
int bond_percent(const monster_record& mon);

/// A slot holding the move with all its uses; the empty slot for anything that is not a move.
MoveSlot full_slot(int move);
/// Full health and uses, and no status. An empty row stays as it is.
void heal(monster_record& mon);

/// A creature as a share code carries it.
struct transfer_record {
    int species = NONE;
    int level = 0;
    std::array<int, MOVE_SLOTS> moves{};
    PerStat<int> affinity{};
    PerStat<int> effort{};
    int variant = VARIANT_NORMAL;
    std::string nickname;
    std::string first_owner;
    int form_offset = 0;

    bool empty() const { return species == NONE; }
    bool operator==(const transfer_record&) const = default;
};

}  // namespace vorlani
