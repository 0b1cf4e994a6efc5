/*
 * Chooses the picture that fits the battle's menu state and paints it from back to front. The
 * party, evolution and game over states have screens of their own, and the other states share the
 * fight's. There the stage comes first, then plates and message box, and last whatever menu is
 * open, so the order of the calls decides what covers what. The choices rest on the battle's state
 * and the keys held, and the state is changed elsewhere.
 */
#include "battle/screen/screen.h"

#include "battle/neighbours.h"
#include "battle/screen/effects.h"
#include "battle/screen/layout.h"
#include "battle/screen/painter.h"
#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/utilities.h"

namespace vorlani {
namespace {

constexpr Sprite spr_evolution_glow{"spr_evolution_glow"};
constexpr Point EVOLUTION_CENTRE{128, 54};
// Ties the glow to the scrolling background: when that has moved 10 pixels, the glow is at frame
// 15.
constexpr double GLOW_FRAMES_TO_A_PIXEL = 1.5;

constexpr int FRAME_MESSAGE_BOX = 1;
constexpr Rect MESSAGE_AREA{9, MESSAGE_TOP, 238, SCREEN_HEIGHT - MESSAGE_TOP};

constexpr Point FAST_FORWARD_MARK{122, 102};
/// So that the press that chose a move does not flash the mark.
constexpr int FAST_FORWARD_MARK_BELOW = 170;

constexpr int GAME_OVER_FRAME_DRAWS = 8;
constexpr Color GAME_OVER_DUSK = hex(0x8C80B8);
struct Onlooker {
    int species;
    Point centre;
};
// Species and centre. The list is also the order of drawing, so a later one covers an earlier one
// where they overlap.
constexpr Onlooker ONLOOKERS[] = {{73, {104, 30}}, {112, {152, 30}}, {45, {62, 44}},
                                  {41, {194, 44}}, {17, {30, 70}},   {25, {226, 70}}};

void draw_message_box(const Battle& battle, bool with_line) {
    const Painter screen(battle);
    screen.sprite(0, 0, spr_battle, FRAME_MESSAGE_BOX);
    // The box itself is drawn either way; without its line it is the ground for a menu.
    if (with_line) screen.write_centred(MESSAGE_AREA, battle.battle_msg.shown(), CREAM);
}

void draw_evolution(const Battle& battle) {
    const Evolution& evolution = battle.evolution;
    // The queue holds rows of game.monsters and must not be empty in this state.
    const monster_record& mon = game.monsters[battle.evo_queue.front()];
    const Painter screen(battle);
    draw_sprite_tiled(spr_party_background, game.menu_theme, battle.scrolling_bg, battle.scrolling_bg);
    // A cancelled evolution loses its glow, while the creature and the message stay.
    if (evolution.evolved != Evolution::CANCELLED) {
        screen.sprite(EVOLUTION_CENTRE.x, EVOLUTION_CENTRE.y, spr_evolution_glow,
                      round(battle.scrolling_bg * GLOW_FRAMES_TO_A_PIXEL));
    }
    screen.creature(EVOLUTION_CENTRE, mon.species, mon.variant,
                    {.xscale = evolution.xscale, .alpha = evolution.evo_alph});
    draw_message_box(battle, true);
}

void draw_game_over(const Battle& battle) {
    const Painter screen(battle);
    screen.sprite(0, 0, spr_gameover, battle.animate / GAME_OVER_FRAME_DRAWS);
    for (const auto& [species, centre] : ONLOOKERS) {
        // The pictures face left, so those in the left half are mirrored and the onlookers on both
        // sides look inwards.
        const double facing = centre.x < SCREEN_WIDTH / 2 ? -1 : 1;
        screen.creature(centre, species, VARIANT_NORMAL, {.xscale = facing, .tint = GAME_OVER_DUSK});
    }
    draw_message_box(battle, true);
}

bool shows_fast_forward_mark(const Battle& battle) {
    // Left out in the states where Confirm makes a choice, since holding it there is not meant to
    // hurry anything.
    return fast_forwarding() && battle.alarm[Battle::TIMER_MESSAGE] < FAST_FORWARD_MARK_BELOW &&
           !exists_in_list(battle.menu, BATTLE_INTRO, BATTLE_COMMAND, BATTLE_MOVE_SELECT, BATTLE_CATCH,
                           BATTLE_SWITCH_IN, BATTLE_TARGET_SELECT);
}

void draw_fight(const Battle& battle) {
    if (!game.world_battle) draw_stage(battle);
    draw_plate(battle, SIDE_PLAYER);
    draw_plate(battle, SIDE_ENEMY);
    // These three menus take the place of the line.
    draw_message_box(battle, !exists_in_list(battle.menu, BATTLE_COMMAND, BATTLE_MOVE_SELECT, BATTLE_TARGET_SELECT));
    if (shows_fast_forward_mark(battle))
        Painter(battle).sprite(FAST_FORWARD_MARK.x, FAST_FORWARD_MARK.y, spr_fastforward);

    // The command menu shows the stages while a key is held; the move menu switches them on and
    // off through move_info.
    const bool stages_asked_for = battle.menu == BATTLE_COMMAND && (held(KEY_TAB) || held(INPUT_RUN));
    if (battle.move_info || stages_asked_for) draw_stat_stages(battle);

    if (battle.menu == BATTLE_COMMAND) draw_command_menu(battle);
    if (battle.menu == BATTLE_MOVE_SELECT) draw_move_menu(battle);
    // A lone enemy is confirmed by step_target_select() without a choice, so there is no menu to
    // draw.
    if (battle.menu == BATTLE_TARGET_SELECT && battle.paired(SIDE_ENEMY)) draw_target_menu(battle);
    // The state remains BATTLE_CATCH after the throw, so the flag is what takes the list away.
    if (battle.menu == BATTLE_CATCH && !battle.captal_thrown) draw_captal_list(battle);
}

}  // namespace

void draw_battle(Battle& battle) {
    switch (battle.menu) {
        case BATTLE_PARTY: return draw_party_screen(battle);
        case BATTLE_PARTY_INFO: return draw_party_info_screen(battle);
        case BATTLE_EVOLUTION: return draw_evolution(battle);
        case BATTLE_GAME_OVER: return draw_game_over(battle);
        default: return draw_fight(battle);
    }
}

}  // namespace vorlani
