/*
 * Carries out one creature's planned move on the Field. A run of checks on target, user, sleep,
 * conditions and protection may mark it as missed; otherwise land() applies damage, healing,
 * status, stages and recoil in that order. The lines to show are written into Messages from slot 0
 * on, and the ActionResult tells the caller how it ended. An Action keeps its miss flag and next
 * slot as members, so it serves for a single use.
 */
#include "battle/rules/action.h"

#include <algorithm>
#include <cctype>

#include "battle/lines.h"
#include "battle/rules/formulas.h"
#include "data/battle_rules.h"
#include "data/game_state.h"
#include "foundation/chance.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr int PARALYSIS_PERCENT = 25;
constexpr int WAKING_PERCENT = 20;
constexpr int LONGEST_SLEEP = 4;

/// The most health that each of the healing lines but the last is said of.
/// Above each of these a heal is worded as a larger one.
constexpr int LARGER_HEALS[] = {20, 100, 220};

constexpr int STAGE_CHANGES_TO_A_LINE = 3;

/// The place of a status in both runs of status lines.
int status_line_offset(Status status) {
    switch (status) {
        case STATUS_BURN: return 0;
        case STATUS_POISON: return 1;
        case STATUS_PARALYZE: return 2;
        case STATUS_SLEEP: return 3;
        default: return 4;
    }
}

/// How many characters every stage line opens with, such as "'s " or "の ", which a continuation leaves out. It
/// stops short of a word that only begins alike: French lines open with ": son" and ": sa", and share ": ".
int stage_lines_opening() {
    // Starts with the whole first line and cuts it down against each of the others, through both
    // the rising and the falling run.
    std::u32string shared = to_code_points(ui_text(LINE_FIRST_STAGE_ROSE));
    for (int line = LINE_FIRST_STAGE_ROSE + 1; line < LINE_FIRST_STAGE_FELL + STAGE_COUNT; ++line) {
        const std::u32string words = to_code_points(ui_text(line));
        shared.resize(std::ranges::mismatch(shared, words).in1 - shared.begin());
    }
    const auto in_a_word = [](char32_t code) {
        return code < 0x80 ? std::isalnum(static_cast<int>(code)) != 0 : code != U'¡' && code != U'¿';
    };
    // A shared ": s" ends inside a word and is cut back to ": ", length 2. With no space at all,
    // find_last_of gives npos, and adding 1 wraps to 0, so nothing is left out.
    if (!shared.empty() && in_a_word(shared.back())) shared.resize(shared.find_last_of(U' ') + 1);
    return static_cast<int>(shared.size());
}

/// The line so far without its closing mark, and the next without its opening, joined as the language joins them.
std::string join_stage_lines(std::string_view so_far, std::string_view next) {
    // With an opening of 3, "'s speed rose!" is passed on as "speed rose!", while the line so far
    // loses its last character. The joining words come from the template.
    const int opening = stage_lines_opening();
    return fill_slots(ui_text(LINE_STAGES_JOINED),
                      {text_slice(so_far, 0, text_length(so_far) - 1), text_slice(next, opening, text_length(next))});
}

/// One creature's use of one move.
class Action {
public:
    // The attacker must have a move planned, and both places need a creature in play. `move_` is
    // bound here, so it stays usable after resolve() clears `monster_attack`.
    Action(Field& field, Messages& messages)
        : field_(field),
          messages_(messages),
          own_(field.sides[field.attacker]),
          other_(field.sides[field.defender]),
          user_(field.mon(field.attacker)),
          target_(field.mon(field.defender)),
          move_(movedex.at(own_.monster_attack)) {}

    ActionResult resolve() {
        // Every check runs, so a later failure's line replaces an earlier one's.
        ++own_.monster_turn;
        check_target();
        check_user();
        // Waking returns before `monster_attack` is cleared, so the move is still pending and can
        // be resolved by a further call.
        if (user_.status == STATUS_SLEEP && wakes_up()) return ActionResult::WOKE_UP;
        check_own_condition();
        check_protect();
        // These two act on the user even when the move has missed.
        if (move_.cures) user_.status = STATUS_NONE;
        if (move_.resets_stages) field_.RESET_BATTLE_STATS(field_.attacker);

        own_.monster_attack = NONE;
        return missed_ ? ActionResult::MISSED : land();
    }

private:
    std::string user_name() const { return field_.name(field_.attacker); }
    std::string target_name() const { return field_.name(field_.defender); }

    // Replaces whatever is in slot 0, the announcement included.
    void fail(std::string line) {
        missed_ = true;
        messages_[0] = std::move(line);
    }

    /// An empty line uses up its slot, which leaves the announcement on screen.
    void say(std::string line) {
        // A plain hit followed by recoil shows this: the empty hit line passes over slot 0, and
        // the recoil line waits in slot 1.
        if (!line.empty()) messages_[next_slot_] = std::move(line);
        ++next_slot_;
    }

    double same_element_bonus() const {
        const species_record& species = mondex[field_.element_species(field_.attacker)];
        return CHECK_STAB(species.element1, species.element2, move_.element);
    }

    void check_target() {
        // A protection is used up by the first move that runs into it.
        if (other_.condition == CONDITION_PROTECTED) {
            other_.condition = CONDITION_NONE;
            fail(line_about(target_name(), LINE_PROTECTED));
        }
        // Moves that never miss skip the roll, but protection and immunity still stop them.
        if (move_.accuracy != NEVER_MISSES) {
            randomize();
            const int accuracy = own_.battle_stats[STAGE_ACCURACY], evasion = other_.battle_stats[STAGE_EVASION];
            if (!move_lands(move_.accuracy, accuracy, evasion, range(0, 100))) fail(ui_text(LINE_MISSED));
        }
        // Power is not looked at, so a move that deals no damage fails against an immune target as
        // well.
        if (effectiveness(field_, move_, field_.defender) == 0) fail(fill_slots(ui_text(LINE_IMMUNE), {target_name()}));
    }

    void check_user() {
        // resolve() has already counted this action, so a creature that had not acted stands at 2
        // here.
        const bool first_action = own_.monster_turn - 1 == 1;
        if (move_.first_turn_only && !first_action) fail(ui_text(LINE_FIRST_TURN_ONLY));
        if (user_.status == STATUS_PARALYZE && chance(PARALYSIS_PERCENT)) fail(line_about(user_name(), LINE_PARALYZED));
    }

    bool wakes_up() {
        // The counter allows at most four lost actions, at 0, 1, 2 and 3. At 4 the creature wakes
        // whatever the roll says.
        if (!chance(WAKING_PERCENT) && own_.sleep_counter < LONGEST_SLEEP) {
            ++own_.sleep_counter;
            fail(user_name() + ui_text(LINE_STILL_ASLEEP));
            return false;
        }
        user_.status = STATUS_NONE;
        own_.sleep_counter = 0;
        // The waking text goes in front of the announcement, so both are said as one line.
        own_.move_msg = user_name() + ui_text(LINE_WOKE_UP) + own_.move_msg;
        return true;
    }

    /// A recharge, or a protection that nobody ran into, costs this action.
    void check_own_condition() {
        // Sets no line of its own. It must run before check_protect, or it would wipe out the
        // protection raised in this same action.
        if (std::exchange(own_.condition, CONDITION_NONE) != CONDITION_NONE) missed_ = true;
    }

    void check_protect() {
        // The chance is taken from the streak before this success is added. A failed attempt or
        // any other move sets the streak back to 0.
        if (move_.protects && protect_chance(own_.protects) > random_real(0, 1)) {
            own_.condition = CONDITION_PROTECTED;
            ++own_.protects;
            return;
        }
        own_.protects = 0;
        if (move_.protects) fail(ui_text(LINE_PROTECT_FAILED));
    }

    ActionResult land() {
        ++own_.monster_turn;
        // Read by check_own_condition at the creature's next action, which it then costs.
        if (move_.recharges) own_.condition = CONDITION_RECHARGE;
        if (move_.flinches && chance(move_.flinch_chance)) other_.condition = CONDITION_FLINCHED;
        const int damage = move_.power > 0 ? strike() : 0;
        if (move_.heal_power > 0) heal_user();
        if (move_.status_chance > 0 && move_.status > 0) inflict_status();
        // One roll decides for both creatures, and the user's lines come before the target's.
        if (move_.stage_chance > 0 && chance(move_.stage_chance)) {
            change_stages(field_.attacker, move_.user_stages);
            change_stages(field_.defender, move_.target_stages);
        }
        if (move_.recoils) recoil();
        return damage > 0 ? ActionResult::HURT : ActionResult::LANDED;
    }

    Blow roll_blow() const {
        const bool magical = move_.category == CATEGORY_MAGICAL;
        const Stage attack_stage = magical ? STAGE_MAGIC_ATTACK : STAGE_ATTACK;
        const Stage defense_stage = magical != move_.other_defense ? STAGE_MAGIC_DEFENSE : STAGE_DEFENSE;
        return {
            .level = user_.level,
            .power = move_.power,
            .attack = CALCULATE_BATTLE_STATS(GET_STAT(user_, magical ? STAT_MAGIC_ATTACK : STAT_ATTACK),
                                             own_.battle_stats[attack_stage]),
            .defense = CALCULATE_BATTLE_STATS(GET_STAT(target_, magical ? STAT_MAGIC_DEFENSE : STAT_DEFENSE),
                                              other_.battle_stats[defense_stage]),
            .effectiveness = effectiveness(field_, move_, field_.defender),
            .same_element_bonus = same_element_bonus(),
            .critical = CRIT_CHANCE(move_.high_critical),
            .spread = random_real(0.85, 1.1),
        };
    }

    int strike() {
        // Rolled even for fixed damage, because the hit line needs the effectiveness and the
        // critical multiplier.
        const Blow blow = roll_blow();
        int damage = move_.fixed_damage ? move_.power : damage_of(blow);
        if (is_players(field_.attacker)) damage = players_damage(damage, game.game_difficulty);
        // Health stops at 0, but the damage returned is not cut: 50 dealt to a creature with 8
        // left still returns 50.
        target_.hp = std::max(0, round(target_.hp - damage));
        say(hit_line(blow.effectiveness, blow.critical > 1));
        return damage;
    }

    void heal_user() {
        const int healing = healing_of(user_.level, move_.heal_power, same_element_bonus(), random_real(0.95, 1.25));
        user_.hp = std::min<double>(user_.hp + healing, max_hp(user_));
        // Measured from the health on screen, after the cap at full health, so the wording fits
        // how far the bar will move.
        const int healed = round(user_.hp - own_.new_health);
        // Only a heal of nothing at all is full health; one that seems to take health away is a little one.
        const auto larger = std::ranges::count_if(LARGER_HEALS, [healed](int most) { return healed > most; });
        say(line_about(user_name(), LINE_FIRST_HEALED + (healed == 0 ? 0 : 1 + static_cast<int>(larger))));
    }

    void inflict_status() {
        // A status already held is never replaced. Its line is said just for moves that would have
        // been certain to inflict theirs; with a lower chance nothing is said.
        if (target_.status < STATUS_BURN) {
            if (!chance(move_.status_chance)) return;
            target_.status = move_.status;
            say(line_about(target_name(), LINE_FIRST_STATUS_GIVEN + status_line_offset(move_.status)));
        } else if (move_.status_chance == 100) {
            say(line_about(target_name(), LINE_FIRST_STATUS_HELD + status_line_offset(target_.status)));
        }
    }

    /// A change is announced even when the stage can go no further.
    void change_stages(Side side, const PerStage<int>& changes) {
        std::vector<std::string> lines;
        int announced = 0;
        for (int stage = 0; stage < STAGE_COUNT; ++stage) {
            if (changes[stage] == 0) continue;
            int& value = field_.sides[side].battle_stats[stage];
            value = std::clamp(value + changes[stage], -MAX_STAGE, MAX_STAGE);

            const std::string line =
                ui_text((changes[stage] > 0 ? LINE_FIRST_STAGE_ROSE : LINE_FIRST_STAGE_FELL) + stage);
            // Three changes share a line. With five, the first and fourth open new lines with the
            // creature's name, and the others are joined on, so `lines` is never empty when back()
            // is used.
            if (announced++ % STAGE_CHANGES_TO_A_LINE == 0) {
                lines.push_back(field_.name(side) + line);
            } else {
                lines.back() = join_stage_lines(lines.back(), line);
            }
        }
        for (std::string& line : lines) say(std::move(line));
    }

    void recoil() {
        // Taken from maximum health and not from the damage dealt: 25 percent of 200 costs 50. It
        // can bring the user to 0.
        user_.hp = std::max(0.0, user_.hp - max_hp(user_) * move_.recoil_percent / 100.0);
        say(line_about(user_name(), LINE_RECOIL));
    }

    Field& field_;
    Messages& messages_;
    SideState &own_, &other_;
    monster_record &user_, &target_;
    const move_record& move_;
    bool missed_ = false;
    std::size_t next_slot_ = 0;
};

}  // namespace

std::string hit_line(double multiplier, bool critical) {
    // A critical hit goes on from the first half; otherwise the half is closed as a sentence of its own.
    if (multiplier > 1)
        return critical ? ui_text(LINE_STRONG_HIT) + ui_text(LINE_STRONG_CRITICAL)
                        : fill_slots(ui_text(LINE_STRONG_HIT_ALONE), {ui_text(LINE_STRONG_HIT)});
    if (multiplier < 1)
        return critical ? ui_text(LINE_WEAK_HIT) + ui_text(LINE_WEAK_CRITICAL)
                        : fill_slots(ui_text(LINE_WEAK_HIT_ALONE), {ui_text(LINE_WEAK_HIT)});
    // An ordinary hit has no line, and say() then leaves its slot as it was.
    return critical ? ui_text(LINE_CRITICAL) : "";
}

ActionResult resolve_action(Field& field, Messages& messages) { return Action(field, messages).resolve(); }

// Used both for the immunity check and for the blow, so the two agree on the target's elements.
double effectiveness(const Field& field, const move_record& move, Side target) {
    const species_record& species = mondex[field.element_species(target)];
    return TYPE_EFF(move.element, species.element1, species.element2);
}

}  // namespace vorlani
