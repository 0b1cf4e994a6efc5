#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/bag.h"
#include "data/constants.h"
#include "data/items.h"
#include "data/monster.h"
#include "data/shops.h"
#include "data/species.h"
#include "foundation/rooms.h"
#include "foundation/sounds.h"
#include "foundation/sprites.h"
#include "runtime/entity.h"

namespace vorlani {

using CaptureTable = std::array<Capture, monster_count>;

/// More than a whole game earns, and a sum that stays within an int.
constexpr int MONEY_CAP = 999'999'999;

constexpr CaptureTable nothing_seen() {
    CaptureTable table{};
    table.fill(CAPTURE_UNSEEN);
    return table;
}

/// Everything the game remembers outside its entities. The initialisers are the start values, so a log-off is an
/// assignment. Sound, input, language and edition have their own state in foundation/.
struct GameState {
    // The player.
    std::string player_name = "Sela";
    int playable_character = 0;
    int playable_character_temp = NONE;  // an outfit worn over it
    int character_select = 1;
    int starter = 0;
    int head_accessory = NONE;
    int follower = NONE;   // a story character walking behind, in place of the lead creature
    int soul_bind = NONE;  // the species bound to walk behind
    int soul_bind_pal = 0;
    int moni = 500;  // at most MONEY_CAP
    int badges = 0;

    // Where the player is, and how they travel.
    double start_x = 384, start_y = 48;  // where the next room start puts them
    double px = 384, py = 48, pd = 100;  // position and depth, copied from the player every frame
    double world_x = 384, world_y = 48;  // the last position on the world map
    double nurse_x = 384, nurse_y = 48;  // where they wake after a lost battle
    double fly_to_x = 0, fly_to_y = 0;
    Room curr_rm = rm_houses;
    Room nurse_room = rm_houses;
    int area = 1;
    bool surfing = false;
    bool hovercraft = false;
    bool submarine = false;
    int blight_crystal = NONE;  // steps left without wild encounters

    // Who has the input.
    bool interacting = false;  // a talk, a scene, a door or the start of a battle
    Handle<Entity> interact;   // what the player faces
    PauseScreen pause = PAUSE_NONE;
    bool CAPS_LOCKED = false;  // the player runs without holding a key

    // Creatures and items.
    std::array<monster_record, MONSTER_ROWS> monsters{};
    monster_record flight_mon;
    CaptureTable capture_data = nothing_seen();
    int monsters_seen = 0;  // but not caught
    int monsters_caught = 0;
    Bag inv{{{ITEM_CAPTAL, 5}, {ITEM_HEAL_50, 3}}};
    shop_preset shop{};  // the open shop

    // The story.
    std::array<int, QUEST_COUNT> quest{};
    std::array<int, CHARACTER_COUNT> characters{};          // dialogue stages
    std::array<int, TRAINER_SLOT_SCRIPTED + 1> trainers{};  // times beaten, or TRAINER_REFUSES
    int story = 0;                                          // only passed from save to save
    bool beat_the_game = false;
    bool alt_region = false;  // the second region has been reached
    bool game_over = false;
    bool quest_banner_pending = false;
    bool postgame_banner_done = false;
    int quest_notif_timer = 0;
    int last_quest_seen = NONE;
    int tut_seen = 0;
    std::string region = "Xelos";
    std::string species = "Vorlani";  // what the creatures are called

    // Time.
    int gametime = 0;  // seconds played
    int game_hour = 11;
    int game_time = 35;     // the minute
    double night_time = 0;  // darkness, 0 to 1

    // The save slot and the options stored in it.
    int save_num = 0;
    int CONTACT = 3;  // the generation of the save
    bool AUTOSAVE = true;
    bool smooth_camera = false;
    int move_delay = 2;
    bool buttery_movement = false;
    bool partner_collision = false;
    bool battle_toggle = false;  // fast-forward
    bool battle_tips = true;     // not saved
    bool worldmap_deets = true;  // the map screen opens on the quest log
    bool orbs_on = true;         // experience is shared
    bool world_battle = false;
    int game_difficulty = DIFFICULTY_NORMAL;
    int game_mode = GAME_MODE_NORMAL;
    bool game_capped_monsters = false;
    bool hardmode_save = true;  // never yet saved below hard
    int menu_theme = 2;         // the backdrop of the party and creature screens
    int palette = NONE;

    // The next battle, or the one under way.
    Team eparty{};
    bool trainer = false;
    int trainer_img = 0;
    int trainer_battling = 0;  // the entry of `trainers` that counts a win
    std::string trainer_end_msg;
    int quest_battle = NONE;  // the story counter that a win advances
    bool elite_ranger_battle = false;
    bool double_battle = false;
    std::array<int, 2> battle_partner{NONE, NONE};  // pictures beside the player and beside the opponent
    bool world_battle_temp_disable = false;
    int battle_background = 0;
    Sound BATTLE_BGM = snd_battle;
    int battle_scale = 1;  // `monster_sprite` holds its pictures at this many times the resolution
    Sprite monster_sprite = spr_monsters_battle;

    // Share codes.
    std::string save_uid;
    std::vector<std::string> obc_used_codes;  // checksums of the creature codes received
    transfer_record obc_outbox;
    std::string obc_outbox_code;
    std::string obc_last_battle_code;
    std::string obc_last_battle_name;
    bool obc_cops_pending = false;                         // a used code was offered again
    int obc_cfg_bg = 0, obc_cfg_img = 0, obc_cfg_bgm = 0;  // arena, picture and music of the player's team code
    Handle<Entity> obc_source;                             // the terminal in use
    bool obc_battle_active = false;
    std::string obc_opponent_name;
    std::array<int, PARTY_SIZE> obc_enemy_form{};
    int obc_battle_bgm = NONE;
    int obc_prev_bg = NONE;

    // The window.
    int window_sel = 0;
    bool fullscreen = false;  // on the mobile edition: stretch the picture instead of fitting it
    bool vsync = false;
    bool force_native_resolution = false;  // on the handheld port: fit the picture inside a border
    int win_width = 0, win_height = 0;
    double winx = 0, winy = 0, intw = 0, inth = 0;  // the picture fitted to the window
    bool scaled = false;                            // clear it to have the picture fitted again
    int screenshots = 0;                            // numbers of the next screenshot files
    int store_screen = 1;

    /// Set by set_version_info(); nothing shows it.
    std::string game_version;

    // Developer switches, off in every edition.
    bool admin = false;
    bool debug = false;
    bool FORCE_DOUBLES = false;
    bool DEV_AUTOLOAD = false;
};

extern GameState game;

/// Has the new-quest notice shown at the next calm moment on a world map.
inline void QUEST_BANNER() { game.quest_banner_pending = true; }

}  // namespace vorlani
