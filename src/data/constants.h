#pragma once

#include <string_view>

namespace vorlani {

/// No species, no move, no item, no row: the value of every number that names nothing.
constexpr int NONE = -1;

enum Direction : int { DIR_DOWN, DIR_LEFT, DIR_UP, DIR_RIGHT };

/// The menu screen now shown. The overworld only runs at PAUSE_NONE.
enum PauseScreen : int {
    PAUSE_NONE = 0,
    PAUSE_MAIN_MENU = 1,
    PAUSE_DEVICE = 2,
    PAUSE_SPECIES_LIST = 3,
    PAUSE_SPECIES_DETAIL = 4,
    PAUSE_PARTY = 5,
    PAUSE_MONSTER_INFO = 6,
    PAUSE_BAG = 7,
    PAUSE_ID_CARD = 8,
    PAUSE_LOG_OFF = 10,
    PAUSE_STORAGE_PC = 11,
    PAUSE_OPTIONS = 12,
    PAUSE_WORLD_MAP = 13,
    PAUSE_CONTROLS = 14,
    PAUSE_SHOP = 15,
    PAUSE_ITEM_TARGET = 17,
    PAUSE_NICKNAME = 19,
    PAUSE_PC_SUMMARY = 20,
    PAUSE_CODE_CENTER = 21,
    PAUSE_TUTORIAL = 22,
};

/// What a battle is doing. The party screens set it too, when they run inside one.
enum BattleState : int {
    BATTLE_COMMAND = 0,
    BATTLE_MOVE_SELECT = 1,
    BATTLE_PARTY = 2,
    BATTLE_SWITCH_IN = 3,
    BATTLE_FLEE = 5,
    BATTLE_PLAYER_ACTS = 6,
    BATTLE_ENEMY_ACTS = 7,
    BATTLE_RESOLVE = 8,
    BATTLE_WON_WILD = 11,
    BATTLE_ALL_FAINTED = 12,
    BATTLE_CATCH = 13,
    BATTLE_EXPERIENCE = 14,
    BATTLE_AFTER_EXPERIENCE = 15,
    BATTLE_INTRO = 16,
    BATTLE_WON_TRAINER = 17,
    BATTLE_PARTY_INFO = 18,
    BATTLE_EVOLUTION = 19,
    BATTLE_GAME_OVER = 20,
    BATTLE_NOT_POSSIBLE = 21,
    BATTLE_NO_CAPTALS = 22,
    BATTLE_ENDING = 23,
    BATTLE_TARGET_SELECT = 24,
};

/// The four places in a battle. Even sides are the player's.
enum Side : int { SIDE_PLAYER, SIDE_ENEMY, SIDE_PLAYER_SECOND, SIDE_ENEMY_SECOND };
constexpr int SIDE_COUNT = 4;

/// The story counters in use, as indexes into `game.quest`.
enum Quest : int {
    QUEST_MAIN = 0,
    QUEST_ALT_START_1 = 2,
    QUEST_ALT_START_2 = 3,
    QUEST_ALT_START_3 = 4,
    QUEST_FIND_55 = 15,
    QUEST_FIND_CORSARC = 16,
    QUEST_20_CAPTURES = 20,
    QUEST_NUU_STARTER = 30,
    QUEST_NUU_DRACO_BABY = 31,
    QUEST_NUU_STARTER_1 = 32,
    QUEST_NUU_MIDNIGHT_BABY = 33,
    QUEST_NUU_MAG_BABY = 34,
    QUEST_FAIRY_ISLAND = 80,
    QUEST_VEHICLE = 81,
    QUEST_MASTERS = 82,
};
constexpr int QUEST_COUNT = 99;
constexpr int CHARACTER_COUNT = 99;

/// Main story stages that rules outside the story depend on.
constexpr int STORY_ENDED = 39;
constexpr int STORY_SECOND_REGION = 40;

/// Trainers placed in the world have the keys below TRAINER_COUNT; two more entries serve battles without one.
constexpr int TRAINER_COUNT = 200;
constexpr int TRAINER_SLOT_SHARE_CODE = 200;
constexpr int TRAINER_SLOT_SCRIPTED = 201;
/// In place of a win count: the trainer was robbed and never battles again.
constexpr int TRAINER_REFUSES = -1;

enum Difficulty : int { DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD };

/// In the lost-monsters mode a creature that faints is gone for good.
enum GameMode : int { GAME_MODE_NORMAL, GAME_MODE_LOST_MONSTERS };

enum Capture : int { CAPTURE_UNSEEN = -1, CAPTURE_SEEN, CAPTURE_CAUGHT };

}  // namespace vorlani
