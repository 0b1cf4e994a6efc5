/*
 * Plays the game through its controls, one frame at a time. Everything goes through frame(), which
 * also throws once the deadline has passed or nothing has changed for too long, so the waiting
 * loops here need no limits of their own. approach() asks a new Atlas for the way, walks it step
 * by step, and lets settle() play out the battles, scenes and talks it meets. A way may end at a
 * door, so callers go on calling approach() until arrived_ is set.
 */
#include "play/bot.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/entry.h"
#include "data/areas.h"
#include "data/game_state.h"
#include "foundation/neighbours.h"
#include "frontend/new_game.h"
#include "frontend/starter_choice.h"
#include "overworld/camera.h"
#include "overworld/doors.h"
#include "overworld/pickups.h"
#include "overworld/player.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

/// Longer than any trigger takes to arm, or the player to start a scene of its own.
constexpr int CALM_FRAMES = 7;
/// Longer than a person takes to listen again.
constexpr int PATIENCE = 45;
/// Longer than the longest scene.
constexpr int IDLE_LIMIT = 5 * 60 * FRAMES_PER_SECOND;

constexpr Direction DIRECTIONS[] = {DIR_DOWN, DIR_LEFT, DIR_UP, DIR_RIGHT};
// Indexed by the direction's value, so the keys must stand in the order down, left, up, right.
int key_for(Direction dir) { return std::array{KEY_DOWN, KEY_LEFT, KEY_UP, KEY_RIGHT}[dir]; }

Tile player_tile() { return Tile::at(first<Player>()->x, first<Player>()->y); }

// Null if the player is dealing with something else, or the talk is not open.
const Talkable* open_talk() {
    const auto* talker = dynamic_cast<const Talkable*>(game.interact.get());
    return talker && talker->talking == TALK_OPEN ? talker : nullptr;
}

bool fading() { return exists<Transfer>() || exists<BattleTransition>() || exists<BattleExit>() || battle_starting(); }

}  // namespace

void Bot::frame() {
    if (runtime().frame() > deadline) give_up("out of time");
    const Battle* battle = first<Battle>();
    // What counts as progress: a change of place, battle turn or money. Moving about in a menu
    // does not.
    const Progress now{game.px, game.py, battle ? battle->turn : 0, game.moni};
    // Stores the new state and compares the old one with it; any difference starts the count
    // again.
    idle_frames_ = std::exchange(progress_, now) == now ? idle_frames_ + 1 : 0;
    if (idle_frames_ > IDLE_LIMIT) give_up("nothing happens");
    if (!before_frame()) return step();
    paint();
    after_painted_frame();
}

void Bot::push(int key, int times) {
    for (; times > 0; --times) {
        // Each press takes two frames, one down and one up, so that the next one counts as a new
        // press.
        set_control(key, true);
        frame();
        set_control(key, false);
        frame();
    }
}

void Bot::give_up(std::string_view why) const {
    const Battle* battle = first<Battle>();
    throw Stuck(fmt::format("{}: in {} at {},{} ({}), stage {}, fairy {}, vehicle {}, menu {}, battle state {}{}", why,
                            current_room().name(), game.px, game.py, area_name(game.area), game.quest[QUEST_MAIN],
                            game.quest[QUEST_FAIRY_ISLAND], game.quest[QUEST_VEHICLE], static_cast<int>(game.pause),
                            battle ? battle->menu : NONE, scene_running() ? ", in a scene" : ""));
}

void Bot::new_game(int language, int starter) {
    // Kept for settle(), which makes the choice when the starters are offered.
    starter_ = starter;
    while (!exists<Language>()) push(KEY_SPACE);
    while (first<Language>()->sel != language) push(KEY_DOWN);
    while (!first<Language>()->choosing_options) push(KEY_ENTER);
    while (first<Language>()->sel != Language::OPTION_START) push(KEY_DOWN);
    while (!exists<Typing>()) push(KEY_ENTER);
    // The name stays as it is: the key that accepts it is the last one, up and left of the first.
    push(KEY_LEFT);
    push(KEY_UP);
    while (current_room() != rm_houses) push(KEY_ENTER);
    settle();
}

void Bot::continue_game() {
    if (exists<Player>()) {
        const std::array<int, 5> chord{'Q', 'W', 'E', 'R', KEY_SPACE};
        // All the keys must be down in the same frame, which push() with its single key cannot do.
        for (int key : chord) set_key(key, true);
        frame();
        for (int key : chord) set_key(key, false);
        frame();
    }
    while (!exists<Player>()) push(KEY_SPACE);
    settle();
}

bool Bot::input_is_free() const {
    const Player* player = first<Player>();
    return player && !game.interacting && game.pause == PAUSE_NONE && !scene_running() && !exists<Battle>() &&
           !fading();
}

// On no, this only moves the cursor; the next round of settle() finds yes chosen and confirms it.
void Bot::answer(const Talkable& talker) { push(talker.yesno == YESNO_NO ? KEY_UP : KEY_ENTER); }

void Bot::settle() {
    for (int calm = 0; calm < CALM_FRAMES;) {
        // Only an unbroken run of calm frames ends the loop. A scene that starts on the sixth sets
        // the count back to 0.
        calm = input_is_free() && first<Player>()->on_target() ? calm + 1 : 0;
        const ChooseAMon* starters = first<ChooseAMon>();
        if (exists<Battle>()) {
            play_battle();
        } else if (starters && !starters->picked) {
            // With starter 2 wanted and 0 selected, three rounds press right, right and enter.
            push(starters->sel == starter_ ? KEY_ENTER : starters->sel < starter_ ? KEY_RIGHT : KEY_LEFT);
        } else if (scene_input_waiting()) {
            if (scene_offers_choice()) push(KEY_UP);
            push(KEY_ENTER);
        } else if (scene_running() || fading()) {
            frame();
        } else if (game.pause != PAUSE_NONE) {
            // While shopping the open menu is wanted, so control goes back to the caller with it
            // still open.
            if (shopping_) return;
            close_menus();
        } else if (const Talkable* talker = open_talk()) {
            answer(*talker);
        } else if (game.interacting && dynamic_cast<Pickups*>(game.interact.get())) {
            push(KEY_ENTER);
        } else {
            frame();
        }
    }
}

void Bot::linger() {
    for (int waited = 0; waited < 3 * FRAMES_PER_SECOND; ++waited) frame();
}

/// False unless the player simply ends up standing on the next tile, or beyond a ledge.
bool Bot::walk(Direction dir) {
    if (controls == Controls::TOUCH && !game.CAPS_LOCKED && input_is_free()) push(KEY_BACKSPACE);
    // A handle, because a frame can change the room and take the player away. may_go_on() tests it
    // before anything else.
    const Handle<Player> player = first<Player>();
    const auto may_go_on = [&] { return player && input_is_free(); };
    set_control(KEY_SHIFT, true);
    set_control(key_for(dir), true);
    // Holds the key only until the player leaves the tile. If something is in the way, this runs
    // out and walk() gives false.
    for (int waited = 0; may_go_on() && player->on_target() && waited < PATIENCE; ++waited) frame();
    // Let go as soon as the step has begun, or a second one would follow it.
    set_control(key_for(dir), false);
    const bool started = may_go_on() && !player->on_target();
    while (may_go_on() && !player->on_target()) frame();
    set_control(KEY_SHIFT, false);
    return started && may_go_on();
}

void Bot::talk_towards(Direction dir) {
    while (input_is_free() && first<Player>()->dir != dir) push(key_for(dir));
    // Presses until something takes the input away, since a person just spoken to may not listen
    // at once.
    for (int tries = 0; input_is_free() && tries < PATIENCE; ++tries) push(KEY_ENTER);
    settle();
    // An obstacle takes a moment to break.
    for (int waited = 0; waited < PATIENCE; ++waited) frame();
}

/// Walks on to the neighbouring plate that was trodden longest ago, which lights a rectangle without a detour.
void Bot::light_pad(const Entity& pad) {
    const Box plates = pad.box();
    std::vector<Tile> trodden;
    const auto last_trodden = [&](Direction dir) {
        const Tile next = player_tile().towards(dir);
        // The smallest value wins. A tile off the pad gets the count of plates trodden, which is
        // the largest; one not yet trodden gets -1; any other gets the index of its last visit.
        // After A, B, C, a neighbour B scores 1.
        if (!plates.contains({1.0 * next.column * TILE, 1.0 * next.row * TILE})) return std::ssize(trodden);
        return std::ssize(trodden) - 1 - (std::find(trodden.rbegin(), trodden.rend(), next) - trodden.rbegin());
    };
    do {
        trodden.push_back(player_tile());
    } while (input_is_free() && walk(*std::ranges::min_element(DIRECTIONS, {}, last_trodden)));
}

// False only if there is no way at all. True may still mean that the player got no further than a
// door or an interruption, which arrived_ tells apart.
bool Bot::approach(const Goal& goal) {
    arrived_ = false;
    const std::optional<Way> way = Atlas().way_to(goal);
    if (!way) return false;

    std::size_t done = 0;
    for (const Way::Step& step : way->steps) {
        // A pad is lit after stepping on it, while anything else is dealt with from the tile
        // before.
        const bool pad = dynamic_cast<TeleportPrep*>(step.deal_with.get()) != nullptr;
        if (step.deal_with && !pad) talk_towards(step.dir);
        const bool uneventful = walk(step.dir);
        if (uneventful && pad) light_pad(*step.deal_with);
        // A last step that sets something off has arrived all the same.
        if (!uneventful && (!way->arrives || way->face || &step != &way->steps.back())) break;
        ++done;
    }
    // A step broken off above is not counted, so the player has arrived only if all were made.
    arrived_ = way->arrives && done == way->steps.size();
    if (arrived_ && way->face) {
        talk_towards(*way->face);
    } else {
        settle();
    }
    return true;
}

void Bot::pace_in_grass(const std::function<bool(int area)>& suits) {
    const Goal grass{.grass = suits};
    if (!approach(grass)) give_up("no grass within reach");
    // A door or an interruption came first; the caller has to ask again.
    if (!arrived_) return;

    // To and fro between this tile and the next nearest of grass, until something bites.
    const std::optional<Way> there = Atlas().way_to(grass);
    // Only a neighbouring tile will do, as each leg of the pacing is a single step.
    if (!there || !there->arrives || there->steps.size() != 1) return;
    const Direction out = there->steps.front().dir;
    // Opposite directions are two apart: right is 3, and (3 + 2) % 4 is 1, left.
    const auto back = static_cast<Direction>((out + 2) % 4);
    while (walk(out) && walk(back)) {
    }
    // Plays out whatever broke the pacing off, a battle included.
    settle();
}

}  // namespace vorlani
