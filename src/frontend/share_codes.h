#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/monster.h"
#include "frontend/share_text.h"

// A creature or a team as one line of text, and back. Anyone can sign a code, so whatever is read is brought into
// range.

namespace vorlani {

constexpr int OBC_ARENA_COUNT = 22;
constexpr int OBC_PICTURE_COUNT = 75;
constexpr int OBC_MUSIC_COUNT = 4;
constexpr int NICKNAME_LIMIT = 10;

constexpr int UI_BAD_CODE = 605;

using TransferTeam = std::array<transfer_record, PARTY_SIZE>;

inline transfer_record OBC_EMPTY_MON() { return {}; }
/// The row's first owner, or the player when it has none.
std::string OBC_MONSTER_OT(int row);
/// A row of the creature table as a code carries it.
transfer_record to_transfer_record(int row);
TransferTeam OBC_MY_TEAM();

/// What tells this save's codes from those of others. It is drawn when first asked for.
std::string OBC_SAVE_UID();

struct segment_result {
    bool ok = false;
    transfer_record mon;
};
std::string OBC_ENCODE_MONSTER_SEGMENT(const transfer_record& mon);
segment_result OBC_DECODE_MONSTER_SEGMENT(std::string_view segment);

struct monster_code_result {
    bool ok = false;
    transfer_record mon;
    std::string error;
    std::string checksum;
    std::string origin;  // the sender's save identity; the first version of the code has none
};
std::string OBC_ENCODE_MONSTER(const transfer_record& mon);
monster_code_result OBC_DECODE_MONSTER(std::string_view code);

struct team_code_result {
    bool ok = false;
    TransferTeam team{};  // the filled records come first
    std::string error;
    std::string ot;  // the opponent's name
    int bg = NONE, img = 0, bgm = 0;
};
/// With the player's name, arena, picture and music.
std::string OBC_ENCODE_TEAM(const TransferTeam& team);
team_code_result OBC_DECODE_TEAM(std::string_view code);

}  // namespace vorlani
