#pragma once

#include <array>
#include <string_view>

namespace vorlani {

enum Stat : int { STAT_MAX_HP, STAT_ATTACK, STAT_DEFENSE, STAT_MAGIC_ATTACK, STAT_MAGIC_DEFENSE, STAT_SPEED };
constexpr int STAT_COUNT = 6;

template <class T>
using PerStat = std::array<T, STAT_COUNT>;

inline constexpr PerStat<Stat> ALL_STATS{STAT_MAX_HP,       STAT_ATTACK,        STAT_DEFENSE,
                                         STAT_MAGIC_ATTACK, STAT_MAGIC_DEFENSE, STAT_SPEED};

/// The same in every language. The last two name what battles raise and lower beside the stats; no screen shows
/// them yet.
inline constexpr std::array<std::string_view, STAT_COUNT + 2> stat_name_string{
    "Health", "Attack", "Defense", "Mgk. Atk", "Mgk. Def", "Speed", "Accuracy", "Evasion"};

/// What moves raise and lower for the length of a battle.
enum Stage : int {
    STAGE_ATTACK,
    STAGE_DEFENSE,
    STAGE_MAGIC_ATTACK,
    STAGE_MAGIC_DEFENSE,
    STAGE_SPEED,
    STAGE_EVASION,
    STAGE_ACCURACY,
};
constexpr int STAGE_COUNT = 7;
/// A stage runs from -MAX_STAGE to +MAX_STAGE.
constexpr int MAX_STAGE = 6;

template <class T>
using PerStage = std::array<T, STAGE_COUNT>;

enum Status : int { STATUS_NONE = -1, STATUS_BURN = 1, STATUS_POISON, STATUS_SLEEP, STATUS_PARALYZE };

}  // namespace vorlani
