#pragma once

#include "data/game_state.h"
#include "foundation/colors.h"
#include "overworld/creatures.h"
#include "overworld/people.h"
#include "overworld/player.h"
#include "scenes/catalogue.h"

// Who speaks and how they are drawn, for all the scripts.

namespace vorlani {

inline const Speaker STRANGER{"???"};
inline const Speaker MOM{"Mom", 14};
inline const Speaker MAIKO{"Maiko", 15};
inline const Speaker AI{"Ai", 13};
inline const Speaker KOI{"Koi", 12};
inline const Speaker REI{"Rei", 9};
inline const Speaker PROF_REI{"Prof. Rei", 9};
inline const Speaker AKI{"Aki"};
inline const Speaker XE{"Xe"};
inline const Speaker XER_MEMBER{"Xer Member"};
inline const Speaker XERS_GRUNT{"Xer's Grunt"};
inline const Speaker GADRIEL{"Gad'riel"};
inline const Speaker ELDER{"Elder"};

inline Speaker the_player() { return {game.player_name, game.playable_character}; }
/// There is only one, so the point does not matter.
inline constexpr Puppet THE_PLAYER = puppet<Player>({});

/// Columns of the character sheet.
enum Walker : int {
    WALKER_REI = 9,
    WALKER_KOI = 12,
    WALKER_AI = 13,
    WALKER_HARU = 17,
    WALKER_AKI = 18,
    WALKER_ELDER = 33,
    WALKER_GENERAL = 34,
    WALKER_GRUNT_BOY = 44,
    WALKER_XE = 45,
    WALKER_GRUNT_GIRL = 46,
    WALKER_PIM = 62,
    WALKER_GUARD_1 = 63,
    WALKER_GUARD_2 = 67,
    WALKER_ELDER_ROBED = 75,
    WALKER_PIRATE = 97,
    WALKER_XE_SWORD_RAISED = 100,
    WALKER_XE_SHAWLED = 101,
    WALKER_MAIKO_WORN = 103,
    WALKER_GARY = 107,
    WALKER_AKI_ONE_EYED = 108,
};

/// Battle pictures, which are also the columns of the trainers' sheet.
enum Picture : int {
    PICTURE_REI = 9,
    PICTURE_KOI = 12,
    PICTURE_AI = 13,
    PICTURE_TODAY = 26,
    PICTURE_TOMORROW = 27,
    PICTURE_YESTERDAY = 28,
    PICTURE_BOSS = 37,
    PICTURE_XE = 38,
    PICTURE_GRUNT_BOY = 39,
    PICTURE_GRUNT_GIRL = 40,
    PICTURE_AKI = 72,
    PICTURE_GADRIEL = 75,
};

inline constexpr int BACKDROP_XERS = 9;
inline constexpr int BACKDROP_FAIRY_FOREST = 16;
inline constexpr int BACKDROP_NIGHT = 18;

/// The colours of the voices in the dark.
inline constexpr Color MAIKOS_VOICE = hex(0x9B66CC);
inline constexpr Color GADRIELS_VOICE = hex(0xED474C);
inline constexpr Color MAGMAS_VOICE = hex(0xFFFF00);

inline constexpr int STARTERS[] = {0, 3, 6};

}  // namespace vorlani
