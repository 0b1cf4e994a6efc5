#include "frontend/slot_format.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "data/areas.h"
#include "data/game_state.h"
#include "data/monster_fields.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "foundation/utilities.h"
#include "frontend/share_codes.h"
#include "runtime/system.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr std::string_view SHARE_SECTION = "OBC";
/// A flipped letter leaves a code that is a code all the same, and a count one lower drops the last; saves from before
/// the key, and those with nothing in the ledger, do without.
constexpr std::string_view LEDGER_DIGEST = "UsedDigest";
/// What the ledger's codes are: the checksums of trade codes.
constexpr std::size_t CODE_CHECKSUM_LENGTH = 10;

struct Range {
    double lowest, highest;
    /// Whether a number beyond the range takes its nearest end, rather than keeping the present value.
    bool clamps = false;
    /// Whether a file that lacks the number, or holds anything else there, is refused: the present value would lose
    /// what was played, or put the player at another place.
    bool needed = false;

    bool holds(double value) const { return value >= lowest && value <= highest; }
};

// Limits that no game reaches, there to keep later sums from overflowing.
constexpr Range ANY_NUMBER{-2e9, 2e9};
constexpr Range ANY_COUNT{0, 2e9};
constexpr Range PLAY_TIME{ANY_COUNT.lowest, ANY_COUNT.highest, false, true};
/// Anywhere else the player could stand in a wall.
constexpr Range ANY_POSITION{-1e6, 1e6, false, true};

constexpr int MAX_BADGES = 9;
constexpr int LAST_OUTFIT_ROW = 16;
constexpr int LAST_PALETTE = 26;
constexpr int LAST_THEME = 7;
constexpr int LAST_MOVE_DELAY = 7;
constexpr int MAX_FORM_OFFSET = 5;
/// On hard a trainer's creatures are five levels higher, and one of them can be stolen.
constexpr int MAX_STORED_LEVEL = MAX_ITEM_LEVEL + 5;
/// A field of a creature that carries no meaning.
constexpr int LEGACY_EMPTIED_FIELD = 30;
/// Early saves marked a caught species with this.
constexpr int OLD_CAPTURE_CAUGHT = 2;

/// What a file without the key stands for, where that is not the start value.
constexpr Point FALLBACK_POSITION{144, 112};
constexpr int FIRST_CONTACT = 1;

std::string numbered(std::string_view stem, int number) { return std::string(stem) + std::to_string(number); }

/// The options that a slot stores but GameState does not hold.
struct OuterOptions {
    bool PIANO = sound_state.PIANO;
    bool hd_font = text_state.hd_font;
};

/// The plain keys of the player's section in their order, for the writer and the reader alike.
template <class State, class Options, class Visit>
void visit_player_keys(State& state, Options& options, Visit key) {
    key("X", state.px, ANY_POSITION);
    key("Y", state.py, ANY_POSITION);
    key("NX", state.nurse_x, ANY_POSITION);
    key("NY", state.nurse_y, ANY_POSITION);
    key("Story", state.story, ANY_NUMBER);
    key("Money", state.moni, Range{0, MONEY_CAP, true, true});
    key("Badges", state.badges, Range{0, MAX_BADGES, false, true});
    key("Player", state.playable_character, Range{0, PLAYABLE_CHARACTERS - 1});
    key("Temp Player", state.playable_character_temp, Range{NONE, LAST_OUTFIT_ROW});
    key("Time", state.gametime, PLAY_TIME);
    key("Palette", state.palette, Range{NONE, LAST_PALETTE});
    key("Worldbattle", state.world_battle);
    key("Starter", state.starter, Range{0, 2});
    key("Follower", state.follower, Range{NONE, LAST_OUTFIT_ROW});
    key("Worldmap", state.worldmap_deets);
    key("Surfing", state.surfing);
    key("Autosave", state.AUTOSAVE);
    key("Area", state.area, Range{NONE, LAST_AREA});
    key("Night Time", state.night_time, Range{0, 1});
    key("Battle BG", state.battle_background, Range{0, BATTLE_BACKDROPS - 1});
    key("Piano", options.PIANO);
    key("Camera", state.smooth_camera);
    key("Battle Toggle", state.battle_toggle);
    key("Soultie", state.soul_bind, Range{NONE, monster_count - 1});
    key("Soultie Pal", state.soul_bind_pal, Range{VARIANT_NORMAL, VARIANT_LAST_REBORN});
    key("Party UI", state.menu_theme, Range{0, LAST_THEME});
    key("Beat Game", state.beat_the_game);
    key("PG Banner", state.postgame_banner_done);
    key("Alt Region", state.alt_region);
    key("HD Font", options.hd_font);
    key("Orbs on", state.orbs_on);
    key("Hovercraft", state.hovercraft);
    key("Submarine", state.submarine);
    key("Game Mode", state.game_mode, Range{GAME_MODE_NORMAL, GAME_MODE_LOST_MONSTERS});
    key("Game Over", state.game_over);
    key("Game Difficulty", state.game_difficulty, Range{DIFFICULTY_EASY, DIFFICULTY_HARD});
    key("Capped Mons", state.game_capped_monsters);
    key("Move Delay", state.move_delay, Range{0, LAST_MOVE_DELAY});
    key("MovePredict", state.buttery_movement);
    key("Partner Block", state.partner_collision);
    key("Code Arena", state.obc_cfg_bg, Range{0, OBC_ARENA_COUNT - 1});
    key("Code Trainer", state.obc_cfg_img, Range{0, OBC_PICTURE_COUNT - 1});
    key("Code Music", state.obc_cfg_bgm, Range{0, OBC_MUSIC_COUNT - 1});
    key("Hardmode", state.hardmode_save);
}

constexpr Range FLAG{0, 1};

// Writing.

void write_player(Ini& file) {
    const OuterOptions options;
    visit_player_keys(std::as_const(game), options,
                      [&](std::string_view key, double value, Range = FLAG) { file.set(PLAYER_SECTION, key, value); });
    if (!file.has(PLAYER_SECTION, "Contact")) file.set(PLAYER_SECTION, "Contact", game.CONTACT);
    file.set(PLAYER_SECTION, "RM", game.curr_rm.name());
    file.set(PLAYER_SECTION, "NR", game.nurse_room.name());
    file.set(PLAYER_SECTION, "Name", game.player_name);
}

void write_counters(Ini& file, std::string_view section, std::span<const int> counters) {
    for (int i = 0; i < std::ssize(counters); ++i) file.set(section, numbered("_", i), counters[i]);
}

template <class Record>
void write_fields(Ini& file, std::string_view section, std::string_view stem, const Record& mon, int fields) {
    for (int field = 0; field < fields; ++field) {
        std::visit([&](const auto& value) { file.set(section, numbered(stem, field), value); }, get_field(mon, field));
    }
}

void write_collection(Ini& file) {
    for (int row = 0; row < MONSTER_ROWS; ++row) {
        write_fields(file, numbered("Mon", row), "Mon_stat", game.monsters[row], MONSTER_FIELD_COUNT);
    }
    write_fields(file, "FMon", "FMon_stat", game.flight_mon, MONSTER_FIELD_COUNT);
    for (int slot = 0; slot < BAG_SLOTS; ++slot) {
        file.set("inv0", numbered("Inv", slot), game.inv[slot].item);
        file.set("inv1", numbered("Inv", slot), game.inv[slot].count);
    }
    for (int species = 0; species < monster_count; ++species) {
        file.set("Cap_Data", std::to_string(species), game.capture_data[species]);
    }
    file.set("Monsters", "Seen", game.monsters_seen);
    file.set("Monsters", "Caught", game.monsters_caught);
}

std::string ledger_digest(std::span<const std::string> ledger) {
    std::string codes;
    for (const std::string& code : ledger) codes += code + '\n';
    return sha1_hex(codes);
}

void write_share_state(Ini& file) {
    const int used = static_cast<int>(game.obc_used_codes.size());
    file.set(SHARE_SECTION, "LedgerV2", 1);
    file.set(SHARE_SECTION, "UsedCount", used);
    for (int i = 0; i < used; ++i) file.set(SHARE_SECTION, numbered("Used", i), game.obc_used_codes[i]);
    if (used > 0) {
        file.set(SHARE_SECTION, LEDGER_DIGEST, ledger_digest(game.obc_used_codes));
    } else {
        file.erase(SHARE_SECTION, LEDGER_DIGEST);
    }
    file.set(SHARE_SECTION, "TutorialsSeen", game.tut_seen);
    file.set(SHARE_SECTION, "SaveUID", game.save_uid);
    file.set(SHARE_SECTION, "LastBattleCode", game.obc_last_battle_code);
    file.set(SHARE_SECTION, "LastBattleName", game.obc_last_battle_name);
    file.set(SHARE_SECTION, "OutboxCode", game.obc_outbox_code);
    file.set(SHARE_SECTION, "CopsPending", game.obc_cops_pending);
    write_fields(file, SHARE_SECTION, "Outbox", game.obc_outbox, game.obc_outbox.empty() ? 1 : TRANSFER_FIELD_COUNT);
}

// Reading.

/// Saves from before the post-game banner lack its key; "Contact" is read on its own.
constexpr std::string_view OPTIONAL_PLAYER_KEY = "PG Banner";

/// The writer writes every number as digits, so one that does not read as a number was damaged, and must not pass for
/// the start value where that loses what was played: money, counters, creatures and the bag, nor put the player at
/// another place. An option that does not read keeps its start value, as one out of range does.
bool has_number(const Ini& file, std::string_view section, std::string_view key) {
    return parse_number(file.text(section, key)).has_value();
}

bool has_numbered(const Ini& file, std::string_view section, std::string_view stem, int count) {
    for (int i = 0; i < count; ++i) {
        if (!has_number(file, section, numbered(stem, i))) return false;
    }
    return true;
}

bool has_texts(const Ini& file, std::string_view section, std::string_view stem, int count) {
    for (int i = 0; i < count; ++i) {
        if (!file.has(section, numbered(stem, i))) return false;
    }
    return true;
}

/// Every field of a record, each a number where the record holds one.
template <class Record>
bool has_fields(const Ini& file, std::string_view section, std::string_view stem, int fields) {
    const Record blank{};
    for (int field = 0; field < fields; ++field) {
        const std::string key = numbered(stem, field);
        const bool number = std::holds_alternative<double>(get_field(blank, field));
        if (number ? !has_number(file, section, key) : !file.has(section, key)) return false;
    }
    return true;
}

bool has_player_keys(const Ini& file) {
    bool whole = true;
    const OuterOptions options;
    visit_player_keys(std::as_const(game), options, [&](std::string_view key, double, Range range = FLAG) {
        whole = whole && (range.needed ? has_number(file, PLAYER_SECTION, key)
                                       : file.has(PLAYER_SECTION, key) || key == OPTIONAL_PLAYER_KEY);
    });
    return whole && file.has(PLAYER_SECTION, "RM") && file.has(PLAYER_SECTION, "NR") &&
           file.has(PLAYER_SECTION, "Name");
}

bool has_share_keys(const Ini& file) {
    for (const char* key : {"UsedCount", "TutorialsSeen", "CopsPending", "Outbox0"}) {
        if (!has_number(file, SHARE_SECTION, key)) return false;
    }
    for (const char* key : {"SaveUID", "LastBattleCode", "LastBattleName", "OutboxCode"}) {
        if (!file.has(SHARE_SECTION, key)) return false;
    }
    // Before the ledger had its mark, its entries were kept otherwise, and they are not read.
    const int used = file.has(SHARE_SECTION, "LedgerV2") ? file.integer(SHARE_SECTION, "UsedCount", 0) : 0;
    const bool outbox_filled = parse_number(file.text(SHARE_SECTION, "Outbox0")) != NONE;
    return has_texts(file, SHARE_SECTION, "Used", used) &&
           (!outbox_filled || has_fields<transfer_record>(file, SHARE_SECTION, "Outbox", TRANSFER_FIELD_COUNT));
}

/// The writer writes every key, so a file that lacks one was cut short or changed, and would load emptier than it was
/// saved. Only a save from before the trainers were counted has no such section.
bool has_every_key(const Ini& file) {
    if (!has_player_keys(file) || !has_numbered(file, "Quest", "_", QUEST_COUNT) ||
        !has_numbered(file, "Characters", "_", CHARACTER_COUNT) ||
        (file.has("Trainers") && !has_numbered(file, "Trainers", "_", TRAINER_COUNT))) {
        return false;
    }
    for (int row = 0; row < MONSTER_ROWS; ++row) {
        if (!has_fields<monster_record>(file, numbered("Mon", row), "Mon_stat", MONSTER_FIELD_COUNT)) return false;
    }
    return has_fields<monster_record>(file, "FMon", "FMon_stat", MONSTER_FIELD_COUNT) &&
           has_numbered(file, "inv0", "Inv", BAG_SLOTS) && has_numbered(file, "inv1", "Inv", BAG_SLOTS) &&
           has_numbered(file, "Cap_Data", "", monster_count) && file.has("Monsters", "Seen") &&
           file.has("Monsters", "Caught") && has_share_keys(file);
}

template <class Number>
void read_number(const Ini& file, std::string_view section, std::string_view key, Number& target, Range range) {
    const double value = file.number(section, key, target);
    if (range.holds(value) || range.clamps)
        target = static_cast<Number>(std::clamp(value, range.lowest, range.highest));
}

/// The number of a species or an item, or NONE; nothing for any other value, which must not pass for an empty row.
std::optional<int> read_id(const Ini& file, std::string_view section, std::string_view key, int count) {
    const std::optional<double> id = parse_number(file.text(section, key, "-1"));
    if (!id || *id != std::floor(*id) || *id < NONE || *id >= count) return std::nullopt;
    return static_cast<int>(*id);
}

/// None unless a player can stand in it.
Room playable_room(std::string_view name) {
    const Room room = find_room(name);
    const bool no_map = exists_in_list(room, rm_setup, rm_splash, rm_title, rm_saves, rm_prologue, rm_cutscene,
                                       rm_battle, rm_choosestarter);
    return no_map ? Room{} : room;
}

bool read_player(const Ini& file, GameState& state, OuterOptions& options) {
    const Point start{state.nurse_x, state.nurse_y};
    state.px = FALLBACK_POSITION.x;
    state.py = FALLBACK_POSITION.y;
    visit_player_keys(state, options, [&](std::string_view key, auto& target, Range range = FLAG) {
        read_number(file, PLAYER_SECTION, key, target, range);
    });
    state.start_x = state.px;
    state.start_y = state.py;
    state.CONTACT = file.integer(PLAYER_SECTION, "Contact", FIRST_CONTACT);
    state.player_name = clean_name(file.text(PLAYER_SECTION, "Name", state.player_name), OBC_NAME_LIMIT);

    if (const Room room = playable_room(file.text(PLAYER_SECTION, "NR", state.nurse_room.name()))) {
        state.nurse_room = room;
    } else {
        state.nurse_x = start.x;
        state.nurse_y = start.y;
    }
    state.curr_rm = playable_room(file.text(PLAYER_SECTION, "RM", rm_houses.name()));
    if (!state.curr_rm) debug_log("Room not found");
    return static_cast<bool>(state.curr_rm);
}

void read_counters(const Ini& file, std::string_view section, std::span<int> counters) {
    for (int i = 0; i < std::ssize(counters); ++i)
        read_number(file, section, numbered("_", i), counters[i], ANY_NUMBER);
}

template <class Record>
bool possible(const Record& mon) {
    return mon.level >= 1 && mon.level <= MAX_STORED_LEVEL && std::abs(mon.form_offset) <= MAX_FORM_OFFSET &&
           mon.variant >= VARIANT_NORMAL && mon.variant <= VARIANT_LAST_REBORN;
}

template <class Record>
bool read_fields(const Ini& file, std::string_view section, std::string_view stem, Record& mon, int fields) {
    mon = {};
    const std::optional<int> species = read_id(file, section, numbered(stem, 0), monster_count);
    if (!species || *species == NONE) return species.has_value();

    for (int field = 0; field < fields; ++field) {
        const std::string key = numbered(stem, field);
        if (const FieldValue fallback = get_field(mon, field); std::holds_alternative<double>(fallback)) {
            set_field(mon, field, file.number(section, key, std::get<double>(fallback)));
        } else {
            set_field(mon, field, clean_name(file.text(section, key), OBC_NAME_LIMIT));
        }
    }
    if (!possible(mon)) return false;
    make_valid(mon);
    return true;
}

bool read_creatures(const Ini& file, GameState& state) {
    for (int row = 0; row < MONSTER_ROWS; ++row) {
        monster_record& mon = state.monsters[row];
        const std::string section = numbered("Mon", row);
        if (!read_fields(file, section, "Mon_stat", mon, MONSTER_FIELD_COUNT)) return false;
        // Early saves emptied a row with -1 in every field, and the next creature in it kept that for a nickname, and
        // for a field that means nothing and that the game writes as 0. Any other name is as the player gave it.
        if (parse_number(mon.nickname) == NONE &&
            file.number(section, numbered("Mon_stat", LEGACY_EMPTIED_FIELD), 0) == NONE)
            mon.nickname.clear();
    }
    return read_fields(file, "FMon", "FMon_stat", state.flight_mon, MONSTER_FIELD_COUNT);
}

bool read_bag(const Ini& file, Bag& bag) {
    for (int slot = 0; slot < BAG_SLOTS; ++slot) {
        const std::string key = numbered("Inv", slot);
        const std::optional<int> item = read_id(file, "inv0", key, ITEM_COUNT);
        if (!item) return false;
        bag[slot].item = *item;
        read_number(file, "inv1", key, bag[slot].count, Range{NONE, MAX_ITEM_COUNT, true});
        // Not one of the item: otherwise it would come for free.
        if (bag[slot].empty() || bag[slot].count < 1) bag[slot] = {};
    }
    return true;
}

void read_captures(const Ini& file, GameState& state) {
    for (int species = 0; species < monster_count; ++species) {
        int capture = CAPTURE_UNSEEN;
        read_number(file, "Cap_Data", std::to_string(species), capture, {CAPTURE_UNSEEN, OLD_CAPTURE_CAUGHT});
        state.capture_data[species] = static_cast<Capture>(std::min<int>(capture, CAPTURE_CAUGHT));
    }
    for (const monster_record& mon : state.monsters) {
        if (!mon.empty()) state.capture_data[mon.species] = CAPTURE_CAUGHT;
    }
    read_number(file, "Monsters", "Seen", state.monsters_seen, {0, monster_count});
    read_number(file, "Monsters", "Caught", state.monsters_caught, {0, monster_count});
}

bool is_code_checksum(std::string_view text) {
    return text.size() == CODE_CHECKSUM_LENGTH && std::ranges::all_of(text, [](char letter) {
               return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
           });
}

/// Nothing unless the whole ledger is there as it was written: a code missing from it could be received again.
std::optional<std::vector<std::string>> read_ledger(const Ini& file) {
    const bool summed = file.has(SHARE_SECTION, LEDGER_DIGEST);
    if (!file.has(SHARE_SECTION, "LedgerV2")) return summed ? std::nullopt : std::optional(std::vector<std::string>{});
    // The count is not trusted further than the file has keys.
    const std::optional<double> count = parse_number(file.text(SHARE_SECTION, "UsedCount"));
    const bool counted = count && *count == std::floor(*count) && *count >= 0 &&
                         *count <= static_cast<double>(file.keys(SHARE_SECTION).size());
    if (parse_number(file.text(SHARE_SECTION, "LedgerV2")) != 1 || !counted) return std::nullopt;

    std::vector<std::string> ledger(static_cast<std::size_t>(*count));
    for (int i = 0; i < std::ssize(ledger); ++i) {
        ledger[i] = file.text(SHARE_SECTION, numbered("Used", i));
        if (!is_code_checksum(ledger[i])) return std::nullopt;
    }
    if (summed && file.text(SHARE_SECTION, LEDGER_DIGEST) != ledger_digest(ledger)) return std::nullopt;
    return ledger;
}

bool read_share_state(const Ini& file, GameState& state) {
    std::optional<std::vector<std::string>> ledger = read_ledger(file);
    if (!ledger) return false;
    state.obc_used_codes = std::move(*ledger);
    read_number(file, SHARE_SECTION, "TutorialsSeen", state.tut_seen, ANY_COUNT);
    state.save_uid = file.text(SHARE_SECTION, "SaveUID");
    state.obc_last_battle_code = file.text(SHARE_SECTION, "LastBattleCode");
    state.obc_last_battle_name = clean_name(file.text(SHARE_SECTION, "LastBattleName"), OBC_NAME_LIMIT);
    state.obc_outbox_code = file.text(SHARE_SECTION, "OutboxCode");
    read_number(file, SHARE_SECTION, "CopsPending", state.obc_cops_pending, FLAG);
    return read_fields(file, SHARE_SECTION, "Outbox", state.obc_outbox, TRANSFER_FIELD_COUNT);
}

/// Nothing when the file's game cannot be played.
std::unique_ptr<GameState> read_state(const Ini& file, OuterOptions& options) {
    auto state = std::make_unique<GameState>(game);
    const bool playable = has_every_key(file) && read_player(file, *state, options) && read_creatures(file, *state) &&
                          read_bag(file, state->inv) && read_share_state(file, *state);
    if (!playable) return nullptr;
    read_counters(file, "Quest", state->quest);
    read_counters(file, "Trainers", std::span(state->trainers).first(TRAINER_COUNT));
    read_counters(file, "Characters", state->characters);
    read_captures(file, *state);
    return state;
}

}  // namespace

std::optional<double> saved_play_time(const Ini& file) {
    const std::optional<double> time = parse_number(file.text(PLAYER_SECTION, "Time"));
    return time && PLAY_TIME.holds(*time) ? time : std::nullopt;
}

std::optional<bool> saved_autosave_flag(const Ini& file) {
    const std::optional<double> flag = parse_number(file.text(PLAYER_SECTION, "Autosave"));
    return flag == 0 || flag == 1 ? std::optional(flag == 1) : std::nullopt;
}

int saved_story_stage(const Ini& file) { return file.integer("Quest", numbered("_", QUEST_MAIN), 0); }

void write_game(Ini& file) {
    write_player(file);
    write_counters(file, "Quest", game.quest);
    write_counters(file, "Trainers", game.trainers);
    write_counters(file, "Characters", game.characters);
    write_collection(file);
    write_share_state(file);
}

bool readable_game(const Ini& file) {
    OuterOptions options;
    return read_state(file, options) != nullptr;
}

bool read_game(const Ini& file) {
    OuterOptions options;
    const std::unique_ptr<GameState> state = read_state(file, options);
    if (!state) return false;
    game = std::move(*state);
    sound_state.PIANO = options.PIANO;
    text_state.hd_font = options.hd_font;
    return true;
}

}  // namespace vorlani
