// Those in Nuu who depend on which of Rei's starters the player has caught.
#include "data/captures.h"
#include "data/new_monsters.h"
#include "data/party.h"
#include "overworld/creatures.h"
#include "rooms/set_up.h"

namespace vorlani {
namespace {

enum Starter { BURNSBY = 0, BULBAPOD = 3, SQUIBBLY = 6 };

struct TeamMember {
    int species, level;
};

constexpr TeamMember AGAINST_BURNSBY[] = {{56, 40}, {25, 40}, {71, 42}, {107, 42}, {8, 45}};
constexpr TeamMember AGAINST_BULBAPOD[] = {{53, 40}, {51, 40}, {23, 42}, {65, 42}, {2, 45}};
constexpr TeamMember AGAINST_SQUIBBLY[] = {{57, 40}, {15, 40}, {98, 42}, {109, 42}, {5, 45}};

/// Koi brings the same team to both of his battles.
SET_UP(koi_in_nuu, Trainer& koi) {
    const auto& team = has_caught(BURNSBY)    ? AGAINST_BURNSBY
                       : has_caught(BULBAPOD) ? AGAINST_BULBAPOD
                                              : AGAINST_SQUIBBLY;
    for (const TeamMember& member : team) ADD_TRAINER_MONSTER(koi.my_team, member.species, member.level);
}

/// The basket holds the starter that comes after the player's own.
SET_UP(second_starter, Monster& figure) {
    if (has_caught(BURNSBY)) figure.image_index = BULBAPOD;
    if (has_caught(BULBAPOD)) figure.image_index = SQUIBBLY;
}

/// The figure shows a starter that the player lacks, for as long as there is one.
SET_UP(third_starter, Monster& figure) {
    if (has_caught(SQUIBBLY)) {
        figure.image_index = has_caught(BULBAPOD) && !has_caught(BURNSBY) ? BURNSBY : BULBAPOD;
    } else if (has_caught(BURNSBY)) {
        figure.image_index = SQUIBBLY;
    }
}

}  // namespace
}  // namespace vorlani
