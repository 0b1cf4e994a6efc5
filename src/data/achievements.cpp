/*
 * Works out achievements from the current game state. Each call to earned_achievements tests the
 * whole table afresh against story stage, trainer wins, bag, captures and monsters, and gives the
 * names that pass. It keeps no record of earlier results and unlocks nothing itself.
 * UNLOCK_ACHIEMENT is the separate step that reports one name to the store.
 */
#include "data/achievements.h"

#include <algorithm>
#include <span>
#include <utility>

#include "data/captures.h"
#include "data/game_state.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr int CHARACTER_REI = 2;
constexpr int FIRST_TRAINER = 0;

// A robbed trainer holds TRAINER_REFUSES, -1, in place of a win count, so it does not count as
// beaten even after earlier wins.
bool beaten(int trainer) { return game.trainers[trainer] > 0; }

// Looks at the first TRAINER_COUNT entries alone, so the slots for battles without a placed
// trainer cannot count.
bool robbed_a_trainer() {
    return std::ranges::count(std::span(game.trainers).first(TRAINER_COUNT), TRAINER_REFUSES) > 0;
}

bool owns_dark_creature() {
    return std::ranges::any_of(game.monsters, [](const monster_record& mon) { return !mon.empty() && mon.dark(); });
}

// Holding an outfit is not enough: playable_character_temp must be set too.
bool wears_fine_outfit() {
    const auto outfits = {ITEM_XER_UNIFORM, ITEM_PIRATE_OUTFIT, ITEM_CASINO_OUTFIT_1, ITEM_CASINO_OUTFIT_2};
    return game.playable_character_temp != NONE && std::ranges::any_of(outfits, inv_hasitem);
}

}  // namespace

void UNLOCK_ACHIEMENT(std::string_view name) {
    if (!store().achievement_unlocked(name)) store().unlock_achievement(name);
}

// Conditions can lapse: with no head accessory, "hats" drops out of the next result, so a missing
// name does not mean it was never unlocked. The views point at string literals and stay valid
// after the table is gone.
std::vector<std::string_view> earned_achievements() {
    const int stage = game.quest[QUEST_MAIN];
    // Stage tests with >= stay met as the story advances, while second_region holds at stage 40
    // alone.
    const std::pair<std::string_view, bool> achievements[] = {
        {"launch_the_game", true},
        {"meet_rei", game.characters[CHARACTER_REI] != 0},
        {"first_battle", stage >= 6},
        {"first_monster", game.monsters_caught > 2},
        {"encounter_xers", stage >= 8},
        {"katana", inv_hasitem(ITEM_HATCHET)},
        {"grinder", game.trainers[FIRST_TRAINER] > 10},
        {"defeat_haru", beaten(13)},
        {"together_forever", stage >= 16},
        {"great_sage", beaten(19)},
        {"make_a_splash", stage >= 17},
        {"undercover", stage >= 18},
        {"defeat_faye", beaten(45)},
        {"fire_fairy", inv_hasitem(ITEM_FIRE_FAIRY)},
        {"contract", inv_hasitem(ITEM_DARK_CONTRACT)},
        {"witch", inv_hasitem(ITEM_SOUL_BIND) || inv_hasitem(ITEM_CLEAR_DARK)},
        {"team_with_rei", stage >= 28},
        {"magma", stage >= 29},
        {"defeat_tsuki", beaten(76)},
        {"iconic_duo", beaten(60)},
        {"defeat_aoi", beaten(80)},
        {"defeat_choi", beaten(82)},
        {"defeat_azula", beaten(81)},
        {"defeat_tenshi", beaten(120)},
        {"defeat_gadriel", stage >= 38},
        {"oni_katana", inv_hasitem(ITEM_EMBER_SAW)},
        {"thief", robbed_a_trainer()},
        {"game_end", stage >= STORY_ENDED},
        {"obtain_green", has_caught(125)},
        {"obtain_blue", has_caught(128)},
        {"obtain_red", has_caught(122)},
        {"obtain_purple", has_caught(117)},
        {"second_region", stage == STORY_SECOND_REGION},
        {"double_trouble", beaten(50)},
        {"draco", has_caught(132)},
        {"midnight", has_caught(134)},
        {"kitsu", has_caught(54)},
        {"bound", stage > 20 && owns_dark_creature()},
        {"pickaxe", inv_hasitem(ITEM_PICKAXE)},
        {"flight", inv_hasitem(ITEM_FLIGHT_PASS)},
        {"outfit", wears_fine_outfit()},
        {"hats", game.head_accessory != NONE},
        {"final_boss", beaten(162)},
    };
    std::vector<std::string_view> earned;
    for (const auto& [name, met] : achievements) {
        if (met) earned.push_back(name);
    }
    return earned;
}

}  // namespace vorlani
