/*
 * Runs the creatures that stand in a room and the pedestals that borrow creatures from the party.
 * Fidgeter's two timers give both kinds their bobbing and turning. A Monster talks with a cry and
 * a bubble. A MonsterPuzzle asks first, then moves a record between game.monsters and its own
 * this_mon; each creature put down may seal the hall and open the door, and the hall opens again
 * when the last pedestal is empty.
 */
#include "overworld/creatures.h"

#include <algorithm>

#include "battle/entry.h"
#include "data/game_state.h"
#include "data/party.h"
#include "foundation/chance.h"
#include "foundation/input.h"
#include "foundation/neighbours.h"
#include "foundation/sound.h"
#include "overworld/neighbours.h"
#include "overworld/player.h"
#include "overworld/terrain.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

constexpr Sprite spr_pedestal{"spr_pedestal"};

enum Timer { TIMER_BOB, TIMER_FLIP };
constexpr int BOB_TIME = 30;
/// A creature stands this far above its tile's lower edge.
constexpr int LIFT = 2;
/// In a battle on the map, the line between the two creatures lies this far left of the player.
constexpr int BATTLE_LINE = 32;

constexpr int WORLD_PLACE_LEAD = 57, WORLD_PARTY_FULL = 58, WORLD_TAKE_BACK = 59;
constexpr int PEDESTALS_TO_SOLVE = 3;
constexpr Point HALL_ENTRANCE{768, 480};

int flip_wait() { return one_of({80, 140, 200, 260, 300, 360, 400, 440}); }

// Only the last row is looked at, which is enough as long as the party is filled from the top
// without gaps.
bool party_is_full() { return !game.monsters[PARTY_SIZE - 1].empty(); }

// Nobody leaves the hall without the creatures they have put down.
void seal_hall() {
    // The second and third creature put down find the blocker already there, so neither adds
    // another nor plays the sound again.
    if (current_room() != rm_xers_base_02 || exists<PathBlocker>()) return;
    create_with<PathBlocker>(HALL_ENTRANCE.x, HALL_ENTRANCE.y, [](PathBlocker& blocker) {
        blocker.stay_anyway = true;
        blocker.image_index = PathBlocker::FORCE_FIELD;
    });
    sfx(snd_knch);
}

void open_door_if_solved() {
    const auto satisfied = std::ranges::count_if(all_even_asleep<MonsterPuzzle>(), [](const MonsterPuzzle* pedestal) {
        const auto wanted = static_cast<Element>(pedestal->target_element);
        return pedestal->holding() && mondex[pedestal->this_mon.species].has_element(wanted);
    });
    // A creature without the wanted element does not count: three full pedestals with one wrong
    // creature give 2, and the door stays.
    if (satisfied < PEDESTALS_TO_SOLVE || !exists<SlotMachineDoor>()) return;
    destroy<SlotMachineDoor>();
    sfx(snd_knch);
}

}  // namespace

void Fidgeter::on_create() {
    alarm[TIMER_BOB] = BOB_TIME;
    alarm[TIMER_FLIP] = flip_wait();
}

void Fidgeter::on_alarm(int index) {
    if (index == TIMER_BOB) {
        offset = 1 - offset;
        alarm[TIMER_BOB] = BOB_TIME;
    } else {
        // Every index other than TIMER_BOB lands here, so a further timer in a Fidgeter would need
        // a branch of its own.
        facing = facing == FACING_LEFT ? FACING_RIGHT : FACING_LEFT;
        alarm[TIMER_FLIP] = flip_wait();
    }
}

Monster::Monster() {
    sprite_index = spr_monsters_mini_keys;
    emoji_index = EMOTE_HEART;
}

void Monster::on_create() {
    Fidgeter::on_create();
    // The frame is a fraction-capable number that serves as a table index, so it is rounded and
    // held in range: -1 becomes species 0.
    const int species = std::clamp(round(image_index), 0, monster_count - 1);
    const Cry cry = species_cry(species);
    my_name = species_name(species);
    creature_sound = cry.sound;
    dialogue = {std::string(cry.text)};
}

void Monster::update() {
    sort_against_rider();
    // Has to follow the sorting, whose depth it replaces, so that the bubble is not hidden behind
    // the player.
    if (emoji_frame != NONE) depth = exists<Player>() ? first<Player>()->depth - 1 : DEPTH_HOVERCRAFT;

    if (battle_exists()) {
        // With the player at 200 the line is at 168: a creature at 150 looks right, one at 180
        // left. Set in every frame, this overrules the turning timer.
        facing = x < game.px - BATTLE_LINE ? FACING_RIGHT : FACING_LEFT;
        return;
    }
    if (!addressed() || exists<BattleTransition>() || scene_running()) return;
    if (talking == TALK_IDLE) {
        // In the language of the moment, which may have changed since the room was entered.
        my_name = species_name(std::clamp(round(image_index), 0, monster_count - 1));
        sfx(creature_sound);
        start_emote(emoji_index);
        open_talk();
    } else if (!finish_typing()) {
        close_talk();
        emoji_frame = NONE;
    }
}

void Monster::draw() {
    // Never read, but needed: its destructor puts the colours back when draw() ends, after
    // creature and bubble are done.
    const RegionPalette palette;
    if (sprite_index == spr_monsters_mini_keys) {
        draw_mini_creature(round(image_index), mon_palette, x, y - LIFT + offset, facing);
    } else {
        Entity::draw();
    }
    draw_emote(x, y + offset, true);
}

void MonsterPuzzle::begin_update() {
    if (game.pause != PAUSE_MAIN_MENU || !holding() || !save_row_selected() || !press(INPUT_CONFIRM)) return;
    show_pedestal_notice();
    // The press is used up here, so that the save row does not act on it as well.
    clear(INPUT_CONFIRM);
}

void MonsterPuzzle::update() {
    sort_against_player();
    if (!addressed() || exists<BattleTransition>() || scene_running()) return toggle_answer();
    if (talking == TALK_OPEN) {
        converse();
    } else if (holding() || !game.monsters[0].empty()) {
        ask();
    }
}

void MonsterPuzzle::ask() {
    if (holding()) {
        dialogue = {world_text(party_is_full() ? WORLD_PARTY_FULL : WORLD_TAKE_BACK)};
    } else {
        const char* gap = text_state.language == LANG_JAPANESE ? "" : " ";
        dialogue = {world_text(WORLD_PLACE_LEAD) + gap + species_name(game.monsters[0].species)};
    }
    open_talk();
}

void MonsterPuzzle::converse() {
    if (finish_typing()) return;
    // Confirming takes up to three presses: one completes the text, one brings up the answer, set
    // to No, and one carries it out.
    if (yesno == YESNO_NONE) {
        yesno = YESNO_NO;
        return;
    }
    if (yesno == YESNO_YES) holding() ? give_back() : take_lead();
    close_talk();
    // Whoever is trying one arrangement after another need not watch the question being typed again.
    text_progress = page_length();
}

void MonsterPuzzle::take_lead() {
    // Called only with an empty pedestal, since whatever this_mon held would be overwritten. The
    // record must be in place before open_door_if_solved counts, and COLLAPSE_PARTY closes the gap
    // at row 0.
    this_mon = std::exchange(game.monsters[0], {});
    COLLAPSE_PARTY();
    seal_hall();
    open_door_if_solved();
}

void MonsterPuzzle::give_back() {
    if (party_is_full()) return;
    hand_back();
    sfx(snd_dog);
    // With two creatures put down, taking one back leaves the hall sealed.
    if (!pedestal_holds_creature()) destroy<PathBlocker>();
}

// Unlike give_back, this does not ask whether the party is full; if no row is free, the creature
// stays on the pedestal. The old place is not restored: of A and B, A is put down, B moves up, and
// A comes back behind B.
void MonsterPuzzle::hand_back() {
    const int row = first_empty_row();
    if (holding() && row != NONE) game.monsters[row] = std::exchange(this_mon, {});
}

void MonsterPuzzle::draw() {
    draw_sprite(spr_pedestal, target_element, x, y);
    if (holding()) draw_mini_creature(this_mon.species, this_mon.variant, x, y - LIFT + offset, facing);
}

bool room_has_pedestals() { return !all_even_asleep<MonsterPuzzle>().empty(); }

bool pedestal_holds_creature() {
    return std::ranges::any_of(all_even_asleep<MonsterPuzzle>(), &MonsterPuzzle::holding);
}

void hand_back_pedestal_creatures() {
    for (MonsterPuzzle* pedestal : all_even_asleep<MonsterPuzzle>()) pedestal->hand_back();
}

}  // namespace vorlani
