#include "data/move_overrides.h"

#include <cmath>

#include "foundation/sprites.h"
#include "runtime/ini.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr std::string_view OVERRIDE_FILE = "movedex.ini";
constexpr int LAST_ANIMATION = 9;
constexpr int LARGEST_VALUE = 9999;

/// One move's section of the file.
class Section {
public:
    Section(const Ini& file, int move) : file_(file), name_("Move_" + std::to_string(move)) {}

    bool exists() const { return file_.has(name_); }
    std::string text(int field) const { return file_.text(name_, key(field)); }

    template <class Value>
    void read(int field, Value& member, int lowest, int highest) const {
        if (!file_.has(name_, key(field))) return;
        const double value = file_.number(name_, key(field), NAN);
        if (value >= lowest && value <= highest) {
            member = static_cast<Value>(static_cast<int>(value));
        } else {
            refuse(field);
        }
    }
    void read_flag(int field, bool& flag) const { read(field, flag, 0, 1); }
    void read_percent(int field, int& percent) const { read(field, percent, 0, 100); }
    void read_stages(int first_field, PerStage<int>& stages) const {
        // Enough to take a stage from one end to the other.
        for (int stage = 0; stage < STAGE_COUNT; ++stage)
            read(first_field + stage, stages[stage], -2 * MAX_STAGE, 2 * MAX_STAGE);
    }
    void read_anchor(int field, EffectAnchor& anchor) const {
        const std::string sheet = text(field);
        if (sheet == spr_over_enemy.name()) {
            anchor = OVER_TARGET;
        } else if (sheet == spr_over_self.name()) {
            anchor = OVER_USER;
        } else if (!sheet.empty()) {
            refuse(field);
        }
    }

private:
    static std::string key(int field) { return "Val" + std::to_string(field); }
    void refuse(int field) const {
        debug_log(std::string(OVERRIDE_FILE) + ": " + name_ + " " + key(field) + " is out of range and was ignored");
    }

    const Ini& file_;
    std::string name_;
};

void read_move(const Section& section, move_record& move) {
    section.read_anchor(2, move.anchor);
    section.read(3, move.animation, 0, LAST_ANIMATION);
    section.read(4, move.power, NO_DAMAGE, LARGEST_VALUE);
    section.read(5, move.heal_power, 0, LARGEST_VALUE);
    section.read(6, move.accuracy, NEVER_MISSES, LARGEST_VALUE);
    section.read(7, move.element, 0, ELEMENT_COUNT - 1);
    section.read(8, move.category, CATEGORY_PHYSICAL, CATEGORY_SUPPORT);
    section.read(9, move.uses, 1, LARGEST_VALUE);
    section.read(10, move.priority, -LARGEST_VALUE, LARGEST_VALUE);
    section.read_percent(11, move.status_chance);
    section.read(12, move.status, STATUS_NONE, STATUS_PARALYZE);
    section.read_percent(13, move.flinch_chance);
    section.read_flag(14, move.flinches);
    section.read_flag(15, move.high_critical);
    section.read_percent(16, move.stage_chance);
    section.read_stages(17, move.user_stages);
    section.read_stages(24, move.target_stages);
    section.read_flag(31, move.protects);
    section.read_flag(32, move.first_turn_only);
    section.read_flag(33, move.recharges);
    section.read_flag(35, move.recoils);
    section.read_percent(36, move.recoil_percent);
    section.read_flag(37, move.fixed_damage);
    section.read_flag(39, move.cures);
    section.read_flag(40, move.resets_stages);
    section.read_flag(41, move.other_defense);

    // The file writes "no status" as 0.
    if (move.status < STATUS_BURN) move.status = STATUS_NONE;
}

}  // namespace

void apply_move_overrides(std::array<move_record, MOVE_COUNT>& moves, std::array<MoveTexts, MOVE_COUNT>& texts) {
    const Ini file = Ini::load(OVERRIDE_FILE);
    for (int move = 0; move < MOVE_COUNT; ++move) {
        const Section section(file, move);
        if (!section.exists()) continue;
        texts[move] = {section.text(0), section.text(1)};
        read_move(section, moves[move]);
    }
}

}  // namespace vorlani
