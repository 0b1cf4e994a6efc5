/*
 * Maps the numbered fields of a move to its members, each with the range that its value must keep.
 * visit_field() holds that mapping once, and the getter and the setter each hand it a lambda. The
 * three leading text fields have no case there; effect_sheet() supplies the sheet names for the
 * third.
 */
#include "data/move_fields.h"

#include <algorithm>
#include <type_traits>

#include "foundation/sprites.h"

namespace vorlani {
namespace {

struct Range {
    int lowest, highest;
};

constexpr int LARGEST = 9999;
constexpr Range FLAG{0, 1};
constexpr Range PERCENT{0, 100};
constexpr Range ANIMATIONS{0, 9};
/// Enough to take a stage from one end to the other.
constexpr Range STAGE_CHANGE{-2 * MAX_STAGE, 2 * MAX_STAGE};

constexpr int FIRST_USER_STAGE = 17;
constexpr int FIRST_TARGET_STAGE = FIRST_USER_STAGE + STAGE_COUNT;

/// Hands the member behind a field number, and its range, to `visit`, which is not called for a field without one.
template <class Move, class Visit>
void visit_field(Move& move, int field, Visit visit) {
    switch (field) {
        case 3: return visit(move.animation, ANIMATIONS);
        // The markers NO_DAMAGE and, for accuracy, NEVER_MISSES are the bottoms of their ranges,
        // so a file can write them.
        case 4: return visit(move.power, Range{NO_DAMAGE, LARGEST});
        case 5: return visit(move.heal_power, Range{0, LARGEST});
        case 6: return visit(move.accuracy, Range{NEVER_MISSES, LARGEST});
        case 7: return visit(move.element, Range{0, ELEMENT_COUNT - 1});
        case 8: return visit(move.category, Range{CATEGORY_PHYSICAL, CATEGORY_SUPPORT});
        case 9: return visit(move.uses, Range{0, LARGEST});
        case 10: return visit(move.priority, Range{-LARGEST, LARGEST});
        case 11: return visit(move.status_chance, PERCENT);
        case 12: return visit(move.status, Range{0, STATUS_PARALYZE});
        case 13: return visit(move.flinch_chance, PERCENT);
        case 14: return visit(move.flinches, FLAG);
        case 15: return visit(move.high_critical, FLAG);
        case 16: return visit(move.stage_chance, PERCENT);
        case 31: return visit(move.protects, FLAG);
        case 32: return visit(move.first_turn_only, FLAG);
        case 33: return visit(move.recharges, FLAG);
        case 35: return visit(move.recoils, FLAG);
        case 36: return visit(move.recoil_percent, PERCENT);
        case 37: return visit(move.fixed_damage, FLAG);
        case 39: return visit(move.cures, FLAG);
        case 40: return visit(move.resets_stages, FLAG);
        case 41: return visit(move.other_defense, FLAG);
    }
    // The stage fields lie in two blocks, whose place follows from STAGE_COUNT: field 17 is the
    // user's stage 0, and the target's stage 0 comes right after the user's last.
    for (int stage = 0; stage < STAGE_COUNT; ++stage) {
        if (field == FIRST_USER_STAGE + stage) visit(move.user_stages[stage], STAGE_CHANGE);
        if (field == FIRST_TARGET_STAGE + stage) visit(move.target_stages[stage], STAGE_CHANGE);
    }
}

}  // namespace

Sprite effect_sheet(EffectAnchor anchor) { return anchor == OVER_USER ? spr_over_self : spr_over_enemy; }

// The file writes "no status" as 0, which is the bottom of that field's range.

int get_number_field(const move_record& move, int field) {
    int value = 0;
    visit_field(move, field, [&](int member, Range range) { value = std::max(member, range.lowest); });
    return value;
}

bool set_number_field(move_record& move, int field, double value) {
    // Stays true for a field without a member, so such a value is accepted without effect.
    bool in_range = true;
    visit_field(move, field, [&](auto& member, Range range) {
        // The test sees the value before its fraction is dropped: a percentage of 100.5 is
        // refused, while 99.5 is stored as 99. A NaN fails both comparisons and is refused too.
        in_range = value >= range.lowest && value <= range.highest;
        // Going through int first makes 0.5 a false flag; a direct cast to bool would make it
        // true.
        if (in_range) member = static_cast<std::remove_reference_t<decltype(member)>>(static_cast<int>(value));
    });
    if (move.status < STATUS_BURN) move.status = STATUS_NONE;
    return in_range;
}

}  // namespace vorlani
