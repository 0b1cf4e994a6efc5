#pragma once

// The arithmetic of a battle. Nothing here rolls: whatever is left to chance comes in as an argument.

namespace vorlani {

struct Blow {
    int level;
    int power;
    /// With their stages applied.
    double attack, defense;
    double effectiveness = 1;
    double same_element_bonus = 1;
    int critical = 1;
    /// Rolled from 0.85 to 1.1.
    double spread = 1;
};
int damage_of(const Blow& blow);
/// What the player's creatures really deal: a little more, or on hard a little less.
int players_damage(int damage, int difficulty);

/// The spread is rolled from 0.95 to 1.25.
int healing_of(int level, int heal_power, double same_element_bonus, double spread);

/// The roll is a whole number from 0 to 100.
bool move_lands(int accuracy, int accuracy_stage, int evasion_stage, int roll);
/// From 0 to 1, after that many protections in a row.
double protect_chance(int protects);

/// In percent.
int flee_chance(double hp, int maximum, bool at_least_as_fast);
/// A throw succeeds when this reaches a roll from 0 to 1.
double catch_value(double hp, int maximum, int captal, int turn, int area);

/// The luck is rolled from 0.85 to 1.25.
int experience_award(int enemy_level, bool trainer, double luck, int difficulty);
/// What everyone in the party gets of an award, with that many orbs at work.
int shared_experience(int award, int orbs, int difficulty);
double money_reward(int base, int badges, int difficulty);

}  // namespace vorlani
