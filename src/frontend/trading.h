#pragma once

#include <string>
#include <string_view>

#include "frontend/share_codes.h"

// A trade is two sends and two receives. Each step saves the game, and is undone when that fails.

namespace vorlani {

constexpr int UI_LAST_CREATURE = 611;
constexpr int UI_NO_FREE_ROW = 612;
/// The error text of a step that was undone.
constexpr int UI_TRADE_NOT_SAVED = 733;
/// What such a step gives in place of a row.
constexpr int OBC_NOT_SAVED = -2;

// The ledger of the creature codes that this save has received.
bool OBC_CODE_ALREADY_USED(std::string_view checksum);
void OBC_MARK_CODE_USED(std::string_view checksum);
void OBC_UNMARK_CODE_USED(std::string_view checksum);

bool OBC_OUTBOX_FILLED();
/// Empty when the outbox is.
std::string OBC_OUTBOX_NAME();

/// Gives the player's name to every creature without a first owner.
void OBC_BACKFILL_OT();
void OBC_CLEAR_MONSTER_SLOT(int row);
/// Stores a record in an empty row, rested.
void OBC_WRITE_MONSTER(int row, const transfer_record& record, int level);
/// The highest level that a received creature may keep.
int OBC_LEVEL_CAP_FOR_BADGES(int badges);

struct send_result {
    bool ok = false;
    std::string code;
    std::string error;
};
/// Moves a party creature into the outbox.
send_result OBC_SEND_MONSTER(int row);
/// Takes it back. Gives its row, NONE when the outbox is empty or no row is free, or OBC_NOT_SAVED.
int OBC_CANCEL_OUTBOX();

struct receive_check {
    bool ok = false;
    transfer_record mon;
    std::string checksum;
    int slot = NONE;
    std::string error;
    bool duplicate = false;
    bool self_trade = false;
    int capped_level = NONE;
    bool accept_cap = false;
};
/// Stores nothing yet.
receive_check OBC_RECEIVE_CHECK(std::string_view code);
/// Stores the creature of a check that was ok, and gives up the one in the outbox. Gives its row, or OBC_NOT_SAVED.
int OBC_RECEIVE_COMMIT(const receive_check& check, bool accept_cap);

}  // namespace vorlani
