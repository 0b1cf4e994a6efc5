/*
 * Runs the people and talk points of a room: their pages, their answers to the player, their
 * turning and their drawing. NpcBase::update() hands an accepted confirm to converse(), which
 * opens the talk, completes the typing, turns a page or closes, one of these at a time. Derived
 * kinds join in through the hooks called on opening, turning and closing. They share msg, the
 * current page counted from 0, and msgs, the last page.
 */
#include "overworld/people.h"

#include <algorithm>
#include <utility>

#include "battle/entry.h"
#include "data/game_state.h"
#include "data/party.h"
#include "foundation/chance.h"
#include "foundation/dialogue.h"
#include "foundation/input.h"
#include "foundation/shortcuts.h"
#include "foundation/sound.h"
#include "foundation/textbox.h"
#include "foundation/utilities.h"
#include "overworld/camera.h"
#include "overworld/creatures.h"
#include "overworld/neighbours.h"
#include "runtime/entities.h"

namespace vorlani {
namespace {

constexpr int TALK_AGAIN_DELAY = 40;
constexpr int SHORTEST_GAZE = 60, LONGEST_GAZE = 300;
/// Holding the first face button of the pad in this slot races through a plain person's pages.
constexpr int TURBO_PAD_SLOT = 4;

/// Where party rows 1 to 5 bathe, from the keeper.
constexpr Point BATHING_PLACES[] = {{0, 80}, {16, 80}, {32, 80}, {48, 80}, {48, 64}};

constexpr double PORTRAIT_TOP = 44;
constexpr int PORTRAIT_RAISE_TRANSLATED = 3;
/// The one person whose portrait does not have the number of her column.
constexpr int RENA_COLUMN = 52, RENA_PORTRAIT = 21;

void heal_at_rest_point() { HEAL_PARTY(true, true); }

void bathe(const monster_record& mon, double x, double y) {
    Monster& figure = create_with<Monster>(x, y, [&](Monster& made) { made.image_index = mon.species; });
    figure.creature_sound = snd_cute;
    figure.dialogue = {"Your " + figure.my_name +
                       " is beaming at you. They seem to be enjoying the onsen just as much as you!"};
}

}  // namespace

NpcBase::NpcBase() { sprite_index = spr_characters_keys; }

void NpcBase::on_create() {
    depth = game.pd;
    if (FACE_DOWN) dir = DIR_DOWN;
    if (FACE_LEFT) dir = DIR_LEFT;
    if (FACE_UP) dir = DIR_UP;
    if (FACE_RIGHT) dir = DIR_RIGHT;

    if (sprite_index == spr_interaction) {
        if (collideable) mask = {};
    } else {
        // The column is noted before the sprite is emptied, because draw() takes an empty sprite
        // to mean the shared sheet.
        npc_image = round(image_index);
        if (!exists_in_list(sprite_index, spr_obstacles, spr_pickups)) sprite_index = {};
    }
    load_text();
}

void NpcBase::load_text() {
    const bool is_character = character_key >= 0 && character_key < CHARACTER_COUNT;
    // A key outside the range must not index game.characters; such a talker takes its pages from
    // message_pages().
    dialogue = is_character ? CHAR_assign_text(character_key, game.characters[character_key], std::move(dialogue))
                            : message_pages();
    if (dialogue.empty()) dialogue = {"..."};
    read_pages = dialogue;
    read_language = text_state.language;
}

void NpcBase::follow_language() {
    if (read_language == text_state.language) return;
    read_language = text_state.language;
    // Pages that differ from the last ones read were set from elsewhere, so they stay as they are.
    if (dialogue != read_pages) return;
    load_text();
    // A talk goes on at the same page, since every language has the pages of English.
    if (talking == TALK_OPEN) msgs = static_cast<int>(dialogue.size()) - 1;
    msg = std::min(msg, msgs);
    // The new page may be shorter: with 40 letters typed and only 30 in the translation, progress
    // becomes 30.
    text_progress = std::min<double>(text_progress, page_length());
}

void NpcBase::on_alarm(int index) {
    if (index == TIMER_TALK_AGAIN) talkable = true;
}

void NpcBase::update() {
    follow_language();
    sort_against_rider();
    // During the pause after a talk it neither listens nor turns, but still follows the language.
    if (!talkable) return;
    if (hears_confirm()) converse();
    turn_at_random();
}

bool NpcBase::hears_confirm() const {
    if (!faced() || game.pause != PAUSE_NONE || exists<BattleTransition>()) return false;
    // An open talk must go on even while game.interacting is set; the flag only keeps a new one
    // from starting.
    return (talking == TALK_OPEN || !game.interacting) &&
           (press(INPUT_CONFIRM) || pad_held(TURBO_PAD_SLOT, PAD_FACE_1));
}

void NpcBase::converse() {
    if (talking == TALK_IDLE) return greet_player();
    if (finish_typing()) return;

    // With three pages msgs is 2: two confirms turn to pages 1 and 2, and the next closes.
    if (msg < msgs) {
        turn_page();
        // Tested after turn_page(), so that of two pages the second, with msg at 1, brings the
        // heal.
        if (nurse && msg == msgs) heal_at_rest_point();
        on_page_turned();
        sfx(snd_confirm_dialogue);
    } else {
        close_talk();
        // Without this pause a turbo button still held could open the talk again at once.
        talkable = false;
        alarm[TIMER_TALK_AGAIN] = TALK_AGAIN_DELAY;
        on_talk_closed();
    }
}

void NpcBase::greet_player() {
    sfx(snd_confirm_dialogue);
    // Positions must match exactly: with the person at (64, 32) and the player at (80, 32), dir
    // becomes right. If neither coordinate matches, the old direction stays.
    if (y == game.py) dir = game.px > x ? DIR_RIGHT : DIR_LEFT;
    if (x == game.px) dir = game.py < y ? DIR_UP : DIR_DOWN;
    open_talk();
    on_talk_opened();
}

void NpcBase::turn_at_random() {
    if (rotate <= 0 || talking != TALK_IDLE) return;
    // The count stops at 1 and not at 0, since 0 would end the turning for good.
    if (rotate > 1) {
        --rotate;
    } else {
        dir = one_of({DIR_DOWN, DIR_LEFT, DIR_UP, DIR_RIGHT});
        rotate = range(SHORTEST_GAZE, LONGEST_GAZE);
    }
    if (collideable) mask = {};
}

void NpcBase::draw() {
    if (sprite_index == spr_interaction) return;
    if (sprite_index && !exists_in_list(sprite_index, spr_characters_index, spr_trainers_index)) {
        Entity::draw();
    } else {
        // The board goes first, so that the person is drawn on top of it.
        if (npc_is_surfing) surfboard.draw(x, y, dir);
        draw_person(sheet(), npc_image, dir, x, y + surfboard.surfing_bobble);
    }
    draw_emote(x, y);
}

void Npc::on_page_turned() {
    if (!onsen || msg != msgs) return;
    // Whoever is in from an earlier talk stays, whichever place they took.
    for (Point place : BATHING_PLACES) {
        if (meeting<Monster>(*this, x + place.x, y + place.y)) return;
    }
    // Row 0 is left out, so row 1 takes the first place. The table has five places, which limits
    // PARTY_SIZE to 6.
    for (int row = 1; row < PARTY_SIZE; ++row) {
        const Point place = BATHING_PLACES[row - 1];
        if (!game.monsters[row].empty()) bathe(game.monsters[row], x + place.x, y + place.y);
    }
}

bool StoryTalker::hears_confirm() const { return addressed() && !battle_starting(); }

// Page 0 is not reported, because no turn leads to it.
void StoryTalker::on_page_turned() { char_message_action(character_key, msg); }

void StoryTalker::on_talk_closed() {
    // Counts by index and asks for the size each round, since an action that clears the list would
    // leave an iterator dangling.
    for (std::size_t next = 0; next < actions.size(); ++next) {
        // A copy, because the action may clear the list that holds it.
        const Action action = actions[next];
        action(*this);
    }
}

int portrait_of_column(int column) { return column == RENA_COLUMN ? RENA_PORTRAIT : column; }

void Character::on_create() {
    NpcBase::on_create();
    // Drops a rotate set before creation, so story characters keep their direction until something
    // turns them.
    rotate = 0;
}

void Character::draw_gui() {
    if (talking != TALK_OPEN) return;
    NpcBase::draw_gui();
    if (!portrait) return;
    const int raise = english() ? 0 : PORTRAIT_RAISE_TRANSLATED;
    const int frame = portrait_of_column(npc_image);
    const RegionPalette palette;
    gui_paint(speaker_places().portrait_x, PORTRAIT_TOP - raise, spr_character_portraits_dialogue, frame, gui_scale());
}

void ObjectDialogue::on_talk_closed() {
    // With a single page there was no turning to the last one.
    if (nurse && msgs == 0) heal_at_rest_point();
    StoryTalker::on_talk_closed();
}

}  // namespace vorlani
