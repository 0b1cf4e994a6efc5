/*
 * Runs the trade centre and the battle centre as one state machine, held in `screen`.
 * open_code_center() resets it and sets the pause id; after that step_obc_screen() reads the keys,
 * confirm() acts according to the state, and draw_obc_screen() passes the same view on for
 * drawing. Outcomes are reported through tell(), whose message leads back to the first list. A
 * pasted trade code is checked first, and its result waits in screen.offer while the player
 * answers.
 */
#include "menus/code_center.h"

#include <utility>

#include "battle/entry.h"
#include "data/cursor.h"
#include "data/game_state.h"
#include "data/new_monsters.h"
#include "data/party.h"
#include "foundation/dialogue.h"
#include "foundation/sound.h"
#include "menus/arrows.h"
#include "menus/code_center_view.h"
#include "menus/menus.h"
#include "runtime/entities.h"
#include "runtime/room.h"
#include "runtime/system.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr int UI_OPPONENT_BEATEN = 608, UI_CLIPBOARD_EMPTY = 613, UI_TEAM_COPIED = 615;
constexpr int UI_SENT = 616, UI_RECEIVED = 617, UI_CAP_REFUSED = 619, UI_CODE_NOT_YOURS = 626;
constexpr int UI_SEND_FIRST = 650, UI_TAKEN_BACK = 652, UI_NO_REMATCH = 659, UI_OWN_CODE = 662;
constexpr int UI_TEAM_NOT_COPIED = 832, UI_SENT_NOT_COPIED = 833;

CodeCenterView screen;

// The cursor means something else in each state (a row, a party member, an answer), so every
// change of state sets it anew, to 0 unless the caller hands a row over.
void go_to(CodeCenterState state, int cursor = 0) {
    screen.state = state;
    screen.cursor = cursor;
}

void go_on_to(CodeCenterState state, int cursor = 0) {
    go_to(state, cursor);
    sfx(snd_confirm_dialogue);
}

void tell(std::string message) {
    screen.message = std::move(message);
    go_to(OBC_STATE_MESSAGE);
}

void tell(int line) { tell(ui_text(line)); }

void celebrate(std::string message) {
    tell(std::move(message));
    sfx(snd_nakama_dekita);
}

// The confirm press is cleared along with the pause, so that the press that chose to leave is not
// read again by the world.
void leave() {
    unpause();
    clear(INPUT_CONFIRM);
}

void OBC_CLOSE() {
    leave();
    sfx(snd_close_vltech);
}

std::string OBC_PASTED_CODE() { return std::string(trim(clipboard_text())); }

void move_cursor(int direction, int count) {
    if (direction == 0) return;
    screen.cursor = wrap_round(screen.cursor + direction, count);
    sfx(snd_switch_sel);
}

// Trading.

void start_sending() {
    // Sending needs a second creature, so the party cannot be emptied this way.
    if (party_count() < 2) return tell(UI_LAST_CREATURE);
    go_on_to(OBC_STATE_PICK);
}

void send() {
    // The cursor is still the party row here: confirm() hands it on from the list, and
    // read_arrows() leaves it alone in this state.
    const send_result sent = OBC_SEND_MONSTER(screen.cursor);
    if (!sent.ok) return tell(sent.error);
    // The creature has already been sent by now, so a failed copy gets a message of its own and
    // undoes nothing.
    if (!set_clipboard_text(sent.code)) return tell(UI_SENT_NOT_COPIED);
    celebrate(ui_text(UI_SENT));
}

void take_back() {
    const int row = OBC_CANCEL_OUTBOX();
    // The result is a row or one of two failure values, so both are ruled out before success is
    // announced.
    if (row == NONE) return tell(UI_NO_FREE_ROW);
    if (row == OBC_NOT_SAVED) return tell(UI_TRADE_NOT_SAVED);
    celebrate(ui_text(UI_TAKEN_BACK));
}

void read_offer() {
    const std::string code = OBC_PASTED_CODE();
    if (code.empty()) return tell(UI_CLIPBOARD_EMPTY);
    // The player's own outgoing code is recognised before the general check, to get its own
    // message.
    if (OBC_OUTBOX_FILLED() && code == game.obc_outbox_code) return tell(UI_OWN_CODE);

    const receive_check check = OBC_RECEIVE_CHECK(code);
    // A duplicate and a self trade show the same message, but only the duplicate sets the flag.
    if (check.duplicate) game.obc_cops_pending = true;
    if (check.self_trade || check.duplicate) return tell(UI_CODE_NOT_YOURS);
    if (!check.ok) return tell(check.error);
    // Tested last, so a bad code is reported as such even when nothing has been sent yet.
    if (!OBC_OUTBOX_FILLED()) return tell(UI_SEND_FIRST);
    screen.offer = check;
    go_on_to(check.capped_level == NONE ? OBC_STATE_CONFIRM_TRADE : OBC_STATE_LEVEL_CAP);
}

void answer_level_cap() {
    if (screen.cursor == YESNO_NO) return tell(UI_CAP_REFUSED);
    // The consent is kept in the offer, because the commit happens a question later, in
    // answer_trade().
    screen.offer.accept_cap = true;
    go_on_to(OBC_STATE_CONFIRM_TRADE);
}

void answer_trade() {
    if (screen.cursor == YESNO_NO) return go_to(OBC_STATE_ROOT);
    const int row = OBC_RECEIVE_COMMIT(screen.offer, screen.offer.accept_cap);
    if (row == OBC_NOT_SAVED) return tell(UI_TRADE_NOT_SAVED);
    celebrate(fill_slots(ui_text(UI_RECEIVED), {monster_name(game.monsters[row])}));
}

// Battling.

enemy_record to_enemy(const transfer_record& record) {
    enemy_record enemy;
    // An empty record gives a default enemy, so the rows of the enemy team stay in step with those
    // of the code.
    if (record.empty()) return enemy;
    enemy.species = record.species;
    enemy.level = record.level;
    for (int slot = 0; slot < MOVE_SLOTS; ++slot) enemy.moves[slot] = full_slot(record.moves[slot]);
    enemy.affinity = record.affinity;
    enemy.effort = record.effort;
    enemy.variant = record.variant;
    return enemy;
}

void set_up_opponent(const team_code_result& code) {
    Team team;
    for (int row = 0; row < PARTY_SIZE; ++row) team[row] = to_enemy(code.team[row]);
    set_enemy_team(team);
    // to_enemy() does not carry the form over, so it is kept beside the team under the same row
    // number.
    for (int row = 0; row < PARTY_SIZE; ++row) game.obc_enemy_form[row] = code.team[row].form_offset;

    game.obc_battle_active = true;
    game.obc_opponent_name = code.ot;
    game.obc_battle_bgm = code.bgm;
    // Stores the old background and sets the new one in one step. A second run before the old one
    // is put back would save the opponent's background instead.
    game.obc_prev_bg = std::exchange(game.battle_background, code.bg);
    game.trainer = true;
    game.trainer_img = code.img;
    game.trainer_end_msg = ui_text(UI_OPPONENT_BEATEN);
    game.trainers[TRAINER_SLOT_SHARE_CODE] = TRAINER_REFUSES;
    game.trainer_battling = TRAINER_SLOT_SHARE_CODE;
    game.quest_battle = NONE;
    game.elite_ranger_battle = false;
}

void OBC_START_BATTLE(const team_code_result& code) {
    leave();
    game.start_x = game.px;
    game.start_y = game.py;
    game.curr_rm = current_room();
    game.interacting = true;
    set_up_opponent(code);
    suspend_world_battle();
    sound_stop_all();
    // The terminal may be gone by now; the transition then starts from the player's position.
    const Entity* terminal = game.obc_source.get();
    create<BattleTransition>(terminal ? terminal->x : game.px, terminal ? terminal->y : game.py);
}

void copy_team() {
    if (party_count() == 0) return tell(UI_NO_FIGHTER);
    if (!set_clipboard_text(OBC_ENCODE_TEAM(OBC_MY_TEAM()))) return tell(UI_TEAM_NOT_COPIED);
    celebrate(ui_text(UI_TEAM_COPIED));
}

void fight(const std::string& code, int line_without_code) {
    if (code.empty()) return tell(line_without_code);
    const team_code_result read = OBC_DECODE_TEAM(code);
    if (!read.ok) return tell(read.error);
    if (!party_can_fight()) return tell(UI_NO_FIGHTER);
    // Remembered only once the code has been read and the party can fight, so a bad paste leaves
    // the earlier rematch in place. On a rematch the same text is written back.
    game.obc_last_battle_code = code;
    game.obc_last_battle_name = read.ot;
    OBC_START_BATTLE(read);
}

// Changes go straight into the game's settings, so going back does not undo them.
void customize(const Arrows& arrows) {
    move_cursor(arrows.vertical(), CUSTOM_ROWS);
    if (!arrows.left && !arrows.right) return;
    // The entries stand in the order of CustomRow, since the cursor picks one. Stepping left from
    // 0 passes -1 to wrap_round(), and left wins if both keys are down.
    const auto [value, count] =
        std::array{std::pair{&game.obc_cfg_bg, OBC_ARENA_COUNT}, std::pair{&game.obc_cfg_img, OBC_PICTURE_COUNT},
                   std::pair{&game.obc_cfg_bgm, OBC_MUSIC_COUNT}}[screen.cursor];
    *value = wrap_round(*value + (arrows.left ? -1 : 1), count);
    sfx(snd_switch_sel);
}

// The keys.

void choose_root_row() {
    screen.root_cursor = screen.cursor;
    if (screen.cursor == screen.leave_row()) return OBC_CLOSE();
    // The centre is settled before the row: row 2 is TRADE_LEAVE in one and TEAM_REMATCH in the
    // other.
    if (screen.trading()) {
        if (screen.cursor == TRADE_RECEIVE) return read_offer();
        return OBC_OUTBOX_FILLED() ? take_back() : start_sending();
    }
    switch (screen.cursor) {
        case TEAM_COPY: return copy_team();
        case TEAM_FIGHT: return fight(OBC_PASTED_CODE(), UI_CLIPBOARD_EMPTY);
        case TEAM_REMATCH: return fight(game.obc_last_battle_code, UI_NO_REMATCH);
        case TEAM_CUSTOMIZE: return go_on_to(OBC_STATE_CUSTOMIZE);
    }
}

void read_arrows(const Arrows& arrows) {
    switch (screen.state) {
        case OBC_STATE_ROOT: return move_cursor(arrows.vertical(), screen.leave_row() + 1);
        case OBC_STATE_PICK: return move_cursor(arrows.vertical(), PARTY_SIZE);
        case OBC_STATE_CUSTOMIZE: return customize(arrows);
        case OBC_STATE_LEVEL_CAP:
        case OBC_STATE_CONFIRM_TRADE: return move_cursor(arrows.horizontal(), YESNO_NO + 1);
        case OBC_STATE_CONFIRM_SEND:
        case OBC_STATE_MESSAGE: return;
    }
}

void confirm() {
    switch (screen.state) {
        case OBC_STATE_ROOT: return choose_root_row();
        case OBC_STATE_PICK:
            // Empty rows can hold the cursor, but confirming one does nothing.
            if (!game.monsters[screen.cursor].empty()) go_on_to(OBC_STATE_CONFIRM_SEND, screen.cursor);
            return;
        case OBC_STATE_CONFIRM_SEND: return send();
        case OBC_STATE_LEVEL_CAP: return answer_level_cap();
        case OBC_STATE_CONFIRM_TRADE: return answer_trade();
        case OBC_STATE_CUSTOMIZE: return go_on_to(OBC_STATE_ROOT);
        case OBC_STATE_MESSAGE: return go_to(OBC_STATE_ROOT);
    }
}

void step_obc_screen() {
    // Back takes precedence over the other keys, and from any inner state it returns to the first
    // list at once, on the row that led there. Otherwise the arrows come before confirm, which
    // therefore acts on the row just moved to.
    if (!back_or_menu_pressed()) {
        read_arrows(Arrows{});
        if (press(INPUT_CONFIRM)) confirm();
    } else if (screen.state == OBC_STATE_ROOT) {
        OBC_CLOSE();
    } else {
        go_to(OBC_STATE_ROOT, screen.root_cursor);
        sfx(snd_back);
    }
}

void draw_obc_screen() { draw_code_center(screen); }

}  // namespace

const Screen code_center_screen{.id = PAUSE_CODE_CENTER, .step = step_obc_screen, .draw = draw_obc_screen};

void open_code_center(Entity& terminal, CodeCenter center) {
    game.obc_source = &terminal;
    // Wiped before the centre is set, so no message, offer or cursor is left from the last visit.
    // Clearing confirm below keeps the press that opened the terminal from choosing the first row.
    screen = {};
    screen.center = center;
    game.pause = PAUSE_CODE_CENTER;
    sfx(snd_open_pc);
    clear(INPUT_CONFIRM);
}

}  // namespace vorlani
