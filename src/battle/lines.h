#pragma once

#include <string>

#include "foundation/localization.h"

namespace vorlani {

/// The lines of ui.txt that battles use. Where several follow one another, only the first is named.
enum BattleLine : int {
    LINE_FIRST_COMMAND = 0,
    LINE_PROMPT_START = 4,
    LINE_PROMPT_END = 5,
    LINE_TRAINER_APPEARS = 6,
    LINE_WILD_APPEARS = 7,
    LINE_TRYING_TO_FLEE = 8,
    LINE_NO_MANA = 9,
    LINE_USED = 10,
    LINE_FLINCHED = 12,
    LINE_ASLEEP = 13,
    LINE_PROTECTED = 15,
    LINE_MISSED = 16,
    LINE_NO_EFFECT = 17,
    LINE_STILL_ASLEEP = 20,
    LINE_WOKE_UP = 21,
    LINE_PROTECT_FAILED = 22,
    LINE_CRITICAL = 23,
    LINE_STRONG_HIT = 24,
    LINE_WEAK_HIT = 25,
    LINE_STRONG_CRITICAL = 26,
    LINE_WEAK_CRITICAL = 27,
    LINE_FIRST_HEALED = 29,
    LINE_SECOND_REGION_OPENING = 34,
    LINE_FIRST_STATUS_GIVEN = 35,
    LINE_FIRST_STATUS_HELD = 45,
    LINE_FIRST_STAGE_ROSE = 55,
    LINE_FIRST_STAGE_FELL = 62,
    /// Two stage lines said as one.
    LINE_STAGES_JOINED = 892,
    LINE_RECOIL = 70,
    LINE_BURN_DAMAGE = 71,
    LINE_POISON_DAMAGE = 72,
    LINE_RECHARGING = 73,
    LINE_FAINTED = 74,
    LINE_EXHAUSTED = 75,
    LINE_FLED = 85,
    LINE_FLIGHT_FAILED = 86,
    LINE_THROWN = 87,
    LINE_CAUGHT = 88,
    LINE_BROKE_FREE = 89,
    LINE_GREW_TO_LEVEL = 90,
    LINE_LEVELED_UP = 91,
    LINE_NEW_MOVE = 92,
    LINE_GAINED = 93,
    LINE_EXPERIENCE = 94,
    LINE_SEND_OUT = 95,
    LINE_ENEMY_SEND_OUT = 96,
    LINE_REWARD_START = 97,
    LINE_REWARD_END = 98,
    LINE_ALL_FAINTED = 99,
    LINE_GAME_OVER = 100,
    LINE_SWITCH_OUT = 101,
    LINE_SWITCH_IN = 102,
    LINE_CHOOSE_TARGET = 104,
    LINE_NOT_POSSIBLE = 105,
    LINE_NO_CAPTALS = 106,
    LINE_FINAL_OPENING = 107,
    LINE_PRIORITY = 120,
    LINE_POWER = 121,
    LINE_ACCURACY = 122,
    LINE_MANA = 123,
    LINE_EVOLUTION_CANCELLED = 124,
    LINE_EVOLVED_INTO = 125,
    LINE_THROW_PROMPT_START = 126,
    LINE_THROW_PROMPT_END = 127,
    LINE_EVOLVING = 128,
    LINE_CHALLENGES = 638,
    LINE_NO_ROOM = 700,
    /// Lines 24 and 25 closed as sentences, when no critical hit goes on from them.
    LINE_STRONG_HIT_ALONE = 890,
    LINE_WEAK_HIT_ALONE = 891,
    LINE_PARALYZED = 860,
    LINE_CANNOT_FIGHT = 861,
    LINE_ALREADY_OUT = 862,
    LINE_IMMUNE = 900,
    LINE_FIRST_TURN_ONLY = 901,
};

/// A line that follows a name.
inline std::string line_about(const std::string& name, int line) { return name + " " + ui_text(line); }

}  // namespace vorlani
