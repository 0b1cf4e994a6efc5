/*
 * Maps field numbers to members through one visit_field() for each record type, so that reading
 * and writing share a single numbering. get_field() passes it a ReadInto and set_field() a
 * WriteFrom, whose overloads pick the text or number case from the member's type. set_field()
 * bounds numbers only roughly, so a record filled from a file needs make_valid() before its
 * species or moves can index a table.
 */
#include "data/monster_fields.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "data/moves.h"
#include "data/species.h"

namespace vorlani {
namespace {

/// Far beyond any real value, and small enough that sums of fields cannot overflow.
constexpr double LARGEST_NUMBER = 1e8;

/// This field of a creature carries no meaning, like 22 and 30, but is written as -1 where they are 0.
constexpr int UNUSED_NEGATIVE_FIELD = 20;

// The end is exclusive: among(field, 10, 4) takes 10 to 13, and 14 belongs to the uses.
constexpr bool among(int field, int first, int count) { return field >= first && field < first + count; }

/// Hands the member behind a field number to `visit`, which is not called for a field without one.
template <class Record, class Visit>
requires std::is_same_v<std::remove_const_t<Record>, monster_record>
void visit_field(Record& mon, int field, Visit visit) {
    if (field == 0) visit(mon.species);
    if (field == 1) visit(mon.level);
    if (field == 2) visit(mon.experience);
    if (field == 3) visit(mon.hp);
    if (among(field, 4, STAT_COUNT)) visit(mon.effort[field - 4]);
    if (among(field, 10, MOVE_SLOTS)) visit(mon.moves[field - 10].move);
    if (among(field, 14, MOVE_SLOTS)) visit(mon.moves[field - 14].uses);
    if (field == 18) visit(mon.variant);
    if (field == 19) visit(mon.status);
    if (field == 21) visit(mon.first_owner);
    if (among(field, 23, STAT_COUNT)) visit(mon.affinity[field - 23]);
    if (field == 29) visit(mon.nickname);
    if (field == 31) visit(mon.form_offset);
    if (field == 32) visit(mon.bond);
}

template <class Record, class Visit>
requires std::is_same_v<std::remove_const_t<Record>, transfer_record>
void visit_field(Record& mon, int field, Visit visit) {
    // Numbered apart from monster_record: 18 is the variant in both, but 19 is the nickname here
    // and the status there.
    if (field == 0) visit(mon.species);
    if (field == 1) visit(mon.level);
    if (among(field, 2, MOVE_SLOTS)) visit(mon.moves[field - 2]);
    if (among(field, 6, STAT_COUNT)) visit(mon.affinity[field - 6]);
    if (among(field, 12, STAT_COUNT)) visit(mon.effort[field - 12]);
    if (field == 18) visit(mon.variant);
    if (field == 19) visit(mon.nickname);
    if (field == 20) visit(mon.first_owner);
    if (field == 21) visit(mon.form_offset);
}

struct ReadInto {
    FieldValue& value;

    void operator()(const std::string& member) const { value = member; }
    // Ints and enums convert to double on the way in, so a number is held as a double whatever its
    // member's type.
    void operator()(double member) const { value = member; }
};

struct WriteFrom {
    const FieldValue& value;

    void operator()(std::string& member) const {
        if (const auto* text = std::get_if<std::string>(&value)) member = *text;
    }
    template <class Number>
    void operator()(Number& member) const {
        const auto* number = std::get_if<double>(&value);
        // std::clamp would let a NaN through, and converting one to int is undefined.
        if (!number || std::isnan(*number)) return;
        // Clamping has to come before the cast, which is undefined for a double that int cannot
        // hold. Int members lose the fraction, so 7.9 is stored as 7, while hp and experience keep
        // theirs.
        member = static_cast<Number>(std::clamp(*number, -LARGEST_NUMBER, LARGEST_NUMBER));
    }
};

/// What the two kinds of record have in common.
template <class Record>
void clamp_growth(Record& mon) {
    mon.level = std::clamp(mon.level, 1, MAX_ITEM_LEVEL);
    for (int& points : mon.effort) points = std::clamp(points, 0, MAX_EFFORT);
    for (int& points : mon.affinity) points = std::clamp(points, 0, MAX_AFFINITY);
    mon.variant = std::clamp<int>(mon.variant, VARIANT_NORMAL, VARIANT_LAST_REBORN);
    if (!is_species(mon.species + mon.form_offset)) mon.form_offset = 0;
}

}  // namespace

FieldValue get_field(const monster_record& mon, int field) {
    FieldValue value = field == UNUSED_NEGATIVE_FIELD ? -1.0 : 0.0;
    visit_field(mon, field, ReadInto{value});
    return value;
}

FieldValue get_field(const transfer_record& mon, int field) {
    FieldValue value = 0.0;
    visit_field(mon, field, ReadInto{value});
    return value;
}

void set_field(monster_record& mon, int field, const FieldValue& value) { visit_field(mon, field, WriteFrom{value}); }

void set_field(transfer_record& mon, int field, const FieldValue& value) { visit_field(mon, field, WriteFrom{value}); }

void make_valid(monster_record& mon) {
    if (!is_species(mon.species)) {
        mon = {};
        return;
    }
    clamp_growth(mon);
    // Level 5 stops at 125 - 1 = 124. Level 1 would stop at 0, so the starting allowance lifts its
    // limit to 4.
    mon.experience =
        std::clamp(mon.experience, 0.0, std::max(exp_needed(mon.level) - 1.0, 1.0 * MOST_STARTING_EXPERIENCE));
    // max_hp() reads level, effort and affinity, so this has to follow clamp_growth(). The inner
    // max keeps the upper bound from falling below the lower, which std::clamp requires.
    mon.hp = std::clamp(mon.hp, 0.0, std::max(0.0, static_cast<double>(max_hp(mon))));
    mon.bond = std::clamp(mon.bond, 0, 100);
    if (mon.status < STATUS_BURN || mon.status > STATUS_PARALYZE) mon.status = STATUS_NONE;
    for (MoveSlot& slot : mon.moves) {
        if (!is_move(slot.move)) slot = {};
        // A slot emptied just above must not reach this lookup, since NONE is no index into
        // movedex.
        if (!slot.empty()) slot.uses = std::clamp(slot.uses, 0, std::max(0, movedex[slot.move].uses));
    }
}

void make_valid(transfer_record& mon) {
    if (!is_species(mon.species)) {
        mon = {};
        return;
    }
    clamp_growth(mon);
    for (int& move : mon.moves) {
        if (!is_move(move)) move = NONE;
    }
}

}  // namespace vorlani
