/*
 * Turns creature records into comma-separated segments, and a team into a head followed by one '|'
 * piece per party row. A finished code closes with '#' and a checksum over all that comes before,
 * prefix included. Reading goes the other way: OBC_SPLIT_CODE checks prefix and checksum, then
 * piece counts and digits are tested, and only then are values brought into range. A broken
 * structure is refused, while most values out of range are repaired. Encoder and decoder must keep
 * the same field order.
 */
#include "frontend/share_codes.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "data/game_state.h"
#include "data/monster_fields.h"
#include "data/new_monsters.h"
#include "foundation/chance.h"
#include "foundation/localization.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr std::string_view TEAM_PREFIX = "VRLN1:";
constexpr std::string_view MONSTER_PREFIX = "VRLT2:";
constexpr std::string_view OLD_MONSTER_PREFIX = "VRLT1:";
constexpr std::string_view EMPTY_SEGMENT = "E";

/// The fields before the two names are all numbers. Older codes end before the form offset.
constexpr int NICKNAME_FIELD = 19;
constexpr int OWNER_FIELD = 20;
// Also the number of pieces in an older segment: 19 numbers and two names are pieces 0 to 20.
constexpr int FORM_FIELD = 21;

constexpr int MAX_FORM_OFFSET = 3;
constexpr int UID_LENGTH = 8;

std::string with_checksum(const std::string& body) { return body + '#' + OBC_CHECKSUM(body); }

// Nicknames are written as they are, so a comma would add a field, a '|' would split a team and a
// '#' would end the body early. "A|b,c" goes out as "Abc".
std::string without_separators(std::string text) {
    std::erase_if(text, [](char letter) { return letter == ',' || letter == '|' || letter == '#'; });
    return text;
}

bool all_numeric(std::span<const std::string> pieces) { return std::ranges::all_of(pieces, OBC_IS_NUMERIC); }

// Expects text that passed OBC_IS_NUMERIC. With a count of 22, "99" gives 21 and "-5" gives 0.
int choice(std::string_view numeric, int count) { return std::clamp(saturated_number(numeric), 0, count - 1); }

bool within(const PerStat<int>& points, int most) {
    return std::ranges::all_of(points, [most](int value) { return value >= 0 && value <= most; });
}

void bring_into_range(transfer_record& mon) {
    mon.species = std::clamp(mon.species, 0, monster_count - 1);
    mon.form_offset = std::clamp(mon.form_offset, -MAX_FORM_OFFSET, MAX_FORM_OFFSET);
    // Forged points are not trimmed to the maximum, which would still reward the forger.
    if (!within(mon.affinity, MAX_AFFINITY) || !within(mon.effort, MAX_EFFORT)) {
        // A single bad value in either set rerolls all affinity and clears all effort, the values
        // in range included.
        mon.affinity = roll_starting_affinity();
        mon.effort = {};
    }
    make_valid(mon);
}

}  // namespace

std::string OBC_MONSTER_OT(int row) {
    const std::string& owner = game.monsters.at(row).first_owner;
    return owner.empty() ? game.player_name : owner;
}

transfer_record to_transfer_record(int row) {
    const monster_record& mon = game.monsters.at(row);
    if (mon.empty()) return {};
    transfer_record record{.species = mon.species,
                           .level = mon.level,
                           .affinity = mon.affinity,
                           .effort = mon.effort,
                           .variant = mon.variant,
                           .nickname = mon.nickname,
                           .first_owner = OBC_MONSTER_OT(row),
                           .form_offset = mon.form_offset};
    // Only the move itself travels; whatever else a MoveSlot holds stays behind.
    std::ranges::transform(mon.moves, record.moves.begin(), &MoveSlot::move);
    return record;
}

TransferTeam OBC_MY_TEAM() {
    TransferTeam team;
    for (int row = 0; row < PARTY_SIZE; ++row) team[row] = to_transfer_record(row);
    return team;
}

// Kept in the game state, so later codes carry the same identity. Its length matters:
// OBC_DECODE_MONSTER cuts it off by UID_LENGTH and does not look for the comma.
std::string OBC_SAVE_UID() {
    if (game.save_uid.empty()) {
        randomize();
        for (int i = 0; i < UID_LENGTH; ++i) game.save_uid += fmt::format("{:X}", range(0, 0xF));
    }
    return game.save_uid;
}

std::string OBC_ENCODE_MONSTER_SEGMENT(const transfer_record& mon) {
    if (mon.empty()) return std::string(EMPTY_SEGMENT);
    std::string segment;
    // These fields must hold numbers, or std::get throws. Each brings its own trailing comma, so
    // the nickname can follow directly as piece 19.
    for (int field = 0; field < NICKNAME_FIELD; ++field) {
        segment += number_text(std::get<double>(get_field(mon, field))) + ',';
    }
    return fmt::format("{}{},{},{}", segment, without_separators(mon.nickname), OBC_ENCODE_NAME(mon.first_owner),
                       mon.form_offset);
}

segment_result OBC_DECODE_MONSTER_SEGMENT(std::string_view segment) {
    // An empty slot is a success with an empty record, so callers have to test mon.empty() as well
    // as ok.
    if (segment.empty() || segment == EMPTY_SEGMENT) return {.ok = true};
    const std::vector<std::string> pieces = OBC_STRING_SPLIT(segment, ",");
    const bool has_form = pieces.size() == TRANSFER_FIELD_COUNT;
    if (!has_form && pieces.size() != FORM_FIELD) return {};
    if (!all_numeric(std::span(pieces).first(NICKNAME_FIELD))) return {};

    transfer_record mon;
    for (int field = 0; field < NICKNAME_FIELD; ++field) {
        set_field(mon, field, static_cast<double>(saturated_number(pieces[field])));
    }
    // Unlike the species, a level out of range is not clamped but fails the whole segment.
    if (mon.level < 1 || mon.level > MAX_ITEM_LEVEL) return {};
    // No longer than the keyboard lets anyone type, since a battle plate has no room for more and only an edited
    // code carries more; and nothing that cannot be shown.
    mon.nickname = clean_name(pieces[NICKNAME_FIELD], NICKNAME_LIMIT);
    mon.first_owner = OBC_DECODE_NAME(pieces[OWNER_FIELD]);
    // A form piece that is not a number leaves the default offset and does not refuse the
    // creature.
    if (has_form && OBC_IS_NUMERIC(pieces[FORM_FIELD])) mon.form_offset = saturated_number(pieces[FORM_FIELD]);
    bring_into_range(mon);
    return {true, std::move(mon)};
}

std::string OBC_ENCODE_MONSTER(const transfer_record& mon) {
    return with_checksum(fmt::format("{}{},{}", MONSTER_PREFIX, OBC_SAVE_UID(), OBC_ENCODE_MONSTER_SEGMENT(mon)));
}

monster_code_result OBC_DECODE_MONSTER(std::string_view code) {
    split_code_result split = OBC_SPLIT_CODE(code, MONSTER_PREFIX);
    std::string origin;
    if (split.ok) {
        origin = text_slice(split.payload, 0, UID_LENGTH);
        // Drops the eight characters and their comma, nine in all, so that the payload starts with
        // the segment, as in an old code. Taking the size of the slice gives erase the length in
        // bytes.
        split.payload.erase(0, text_slice(split.payload, 0, UID_LENGTH + 1).size());
    } else {
        split = OBC_SPLIT_CODE(code, OLD_MONSTER_PREFIX);
    }
    const segment_result segment = OBC_DECODE_MONSTER_SEGMENT(split.payload);
    // A failed split leaves an empty payload, which decodes as an empty slot, so split.ok must be
    // tested too. A correctly signed "E" is refused here, because a single code has to hold a
    // creature.
    if (!split.ok || !segment.ok || segment.mon.empty()) return {.error = ui_text(UI_BAD_CODE)};
    return {.ok = true, .mon = segment.mon, .checksum = split.checksum, .origin = origin};
}

std::string OBC_ENCODE_TEAM(const TransferTeam& team) {
    std::string body = fmt::format("{}{},{},{},{}", TEAM_PREFIX, OBC_ENCODE_NAME(game.player_name), game.obc_cfg_bg,
                                   game.obc_cfg_img, game.obc_cfg_bgm);
    // Empty rows are written too, as "E", which keeps the piece count fixed for OBC_DECODE_TEAM.
    for (const transfer_record& mon : team) body += '|' + OBC_ENCODE_MONSTER_SEGMENT(mon);
    return with_checksum(body);
}

team_code_result OBC_DECODE_TEAM(std::string_view code) {
    enum HeadPart { NAME, ARENA, PICTURE, MUSIC, HEAD_PARTS };
    const team_code_result refused{.error = ui_text(UI_BAD_CODE)};

    const split_code_result split = OBC_SPLIT_CODE(code, TEAM_PREFIX);
    const std::vector<std::string> pieces = OBC_STRING_SPLIT(split.payload, "|");
    if (!split.ok || pieces.size() != 1 + PARTY_SIZE) return refused;
    const std::vector<std::string> head = OBC_STRING_SPLIT(pieces.front(), ",");
    // The size is tested first, so subspan never starts beyond the end of a short head.
    if (head.size() != HEAD_PARTS || !all_numeric(std::span(head).subspan(ARENA))) return refused;

    team_code_result result{.ok = true,
                            .ot = OBC_DECODE_NAME(head[NAME]),
                            .bg = choice(head[ARENA], OBC_ARENA_COUNT),
                            .img = choice(head[PICTURE], OBC_PICTURE_COUNT),
                            .bgm = choice(head[MUSIC], OBC_MUSIC_COUNT)};
    int filled = 0;
    // One malformed piece refuses the whole team. Empty ones are skipped and the rest move up:
    // creature, "E", creature fills places 0 and 1.
    for (const std::string& piece : std::span(pieces).subspan(1)) {
        const segment_result segment = OBC_DECODE_MONSTER_SEGMENT(piece);
        if (!segment.ok) return refused;
        if (!segment.mon.empty()) result.team[filled++] = segment.mon;
    }
    return filled > 0 ? result : refused;
}

}  // namespace vorlani
