/*
 * Carries out the steps of a trade on the global game state. Sending turns a party row into a code
 * and parks its record in the outbox; cancelling writes that record back; receiving is split into
 * a check, which changes nothing, and a commit, which stores the creature and empties the outbox.
 * Send, cancel and commit go through done_and_saved, which keeps their changes only if the save
 * succeeds. A ledger of checksums lets the check refuse a code already received.
 */
#include "frontend/trading.h"

#include <algorithm>
#include <memory>

#include "data/game_state.h"
#include "data/party.h"
#include "foundation/localization.h"
#include "frontend/saving.h"

namespace vorlani {
namespace {

constexpr int LEVELS_PER_BADGE = 5;
constexpr int BADGES_WITHOUT_CAP = 9;

/// A step that is not on disk could be repeated after a restart, and the creature would exist twice.
template <class Step>
bool done_and_saved(Step step) {
    // Only game is put back after a failed save, so a step must change nothing else.
    const auto before = std::make_unique<GameState>(game);
    step();
    if (save()) return true;
    game = std::move(*before);
    return false;
}

void empty_outbox() {
    game.obc_outbox = OBC_EMPTY_MON();
    game.obc_outbox_code.clear();
}

}  // namespace

bool OBC_CODE_ALREADY_USED(std::string_view checksum) {
    return std::ranges::find(game.obc_used_codes, checksum) != game.obc_used_codes.end();
}

void OBC_MARK_CODE_USED(std::string_view checksum) {
    if (!OBC_CODE_ALREADY_USED(checksum)) game.obc_used_codes.emplace_back(checksum);
}

void OBC_UNMARK_CODE_USED(std::string_view checksum) { std::erase(game.obc_used_codes, checksum); }

bool OBC_OUTBOX_FILLED() { return !game.obc_outbox.empty(); }

std::string OBC_OUTBOX_NAME() {
    if (!OBC_OUTBOX_FILLED()) return "";
    return game.obc_outbox.nickname.empty() ? species_name(game.obc_outbox.species) : game.obc_outbox.nickname;
}

void OBC_BACKFILL_OT() {
    for (monster_record& mon : game.monsters) {
        if (!mon.empty() && mon.first_owner.empty()) mon.first_owner = game.player_name;
    }
}

void OBC_CLEAR_MONSTER_SLOT(int row) { game.monsters.at(row) = {}; }

void OBC_WRITE_MONSTER(int row, const transfer_record& record, int level) {
    // The whole record is replaced, so nothing of the row's earlier content remains. bond and hp
    // come last because they are computed from the record just filled in.
    monster_record& mon = game.monsters.at(row);
    mon = {.species = record.species,
           .level = level,
           .effort = record.effort,
           .affinity = record.affinity,
           .variant = record.variant,
           .form_offset = record.form_offset,
           .first_owner = record.first_owner.empty() ? game.player_name : record.first_owner,
           .nickname = record.nickname};
    std::ranges::transform(record.moves, mon.moves.begin(), full_slot);
    mon.bond = mon.dark() ? 0 : bond_percent(mon);
    mon.hp = max_hp(mon);
}

int OBC_LEVEL_CAP_FOR_BADGES(int badges) {
    // No badges give 5, 3 give 5 * (1 + 3) = 20, 8 give 45, and from 9 on the cap is
    // MAX_ITEM_LEVEL. A negative count is treated as 0.
    return badges >= BADGES_WITHOUT_CAP ? MAX_ITEM_LEVEL : LEVELS_PER_BADGE * (1 + std::max(badges, 0));
}

send_result OBC_SEND_MONSTER(int row) {
    if (row < 0 || row >= PARTY_SIZE || game.monsters[row].empty()) return {.error = ui_text(UI_BAD_CODE)};
    if (party_count() < 2) return {.error = ui_text(UI_LAST_CREATURE)};

    const transfer_record record = to_transfer_record(row);
    const std::string code = OBC_ENCODE_MONSTER(record);
    const bool saved = done_and_saved([&] {
        // The checksum is what follows the last '#'. Off the ledger, it no longer makes a later
        // code count as a duplicate.
        OBC_UNMARK_CODE_USED(code.substr(code.rfind('#') + 1));
        game.obc_outbox = record;
        game.obc_outbox_code = code;
        OBC_CLEAR_MONSTER_SLOT(row);
        COLLAPSE_PARTY();
    });
    if (!saved) return {.error = ui_text(UI_TRADE_NOT_SAVED)};
    return {.ok = true, .code = code};
}

// The creature goes to the first empty row, not necessarily its old one, and keeps its level
// without a cap.
int OBC_CANCEL_OUTBOX() {
    const int row = first_empty_row();
    if (!OBC_OUTBOX_FILLED() || row == NONE) return NONE;
    const bool saved = done_and_saved([row] {
        OBC_WRITE_MONSTER(row, game.obc_outbox, game.obc_outbox.level);
        empty_outbox();
    });
    return saved ? row : OBC_NOT_SAVED;
}

// A self trade is reported before a duplicate, and both before a full party. With 3 badges a level
// 32 creature gets capped_level 20, while for one at level 20 it stays NONE.
receive_check OBC_RECEIVE_CHECK(std::string_view code) {
    const monster_code_result read = OBC_DECODE_MONSTER(code);
    if (!read.ok) return {.error = read.error};
    if (!read.origin.empty() && read.origin == OBC_SAVE_UID()) return {.self_trade = true};
    if (OBC_CODE_ALREADY_USED(read.checksum)) return {.duplicate = true};
    const int row = first_empty_row();
    if (row == NONE) return {.error = ui_text(UI_NO_FREE_ROW)};

    const int cap = OBC_LEVEL_CAP_FOR_BADGES(game.badges);
    return {.ok = true,
            .mon = read.mon,
            .checksum = read.checksum,
            .slot = row,
            .capped_level = read.mon.level > cap ? cap : NONE};
}

// The party must not have changed since the check, because its slot is written without another
// look. Creature, outbox and ledger change in one step, so they are saved or undone together.
int OBC_RECEIVE_COMMIT(const receive_check& check, bool accept_cap) {
    const bool saved = done_and_saved([&] {
        const bool capped = accept_cap && check.capped_level != NONE;
        OBC_WRITE_MONSTER(check.slot, check.mon, capped ? check.capped_level : check.mon.level);
        empty_outbox();
        CAP_DATA(check.mon.species, CAPTURE_CAUGHT);
        OBC_MARK_CODE_USED(check.checksum);
    });
    return saved ? check.slot : OBC_NOT_SAVED;
}

}  // namespace vorlani
