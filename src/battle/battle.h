#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "battle/field.h"
#include "battle/figure.h"
#include "battle/messages.h"
#include "data/bag.h"
#include "runtime/entity.h"

namespace vorlani {

enum Command : int { COMMAND_FIGHT, COMMAND_PARTY, COMMAND_CATCH, COMMAND_RUN };
constexpr int COMMAND_COUNT = 4;

/// The outcome of a flight or a throw.
enum class Attempt { NOT_ROLLED, FAILED, SUCCEEDED };

/// A burn or poison playing over a creature.
struct StatusAnimation {
    Side status_mon;
    int status_frame_start;
    int draws = 0;
};

struct Evolution {
    enum Stage { CANCELLED = -1, RUNNING, EVOLVED };

    Stage evolved = RUNNING;
    int timer = 0;
    /// Frames to one turn of the spin, and the angle reached.
    double steps = 120, sin_value = 0;
    double xscale = 1;
    double evo_alph = 1;
};

/// Runs one battle, in rm_battle or on the map, from what its starter left in `game`. The state `menu` picks what
/// happens in a frame; the states are listed in states.h. (x, y) is the top-left corner of its screen.
class Battle : public Entity, public Field {
public:
    enum Timer { TIMER_MESSAGE, TIMER_SEND_OUT_LINE, TIMER_HOP };
    /// How long a line stays up.
    static constexpr int MESSAGE_FRAMES = 180;
    /// How far the plates and the trainers slide.
    static constexpr int SLIDE = 144;

    BattleState menu = BATTLE_INTRO;
    Messages battle_msg;

    // Choosing.
    /// The player's creature whose command is being chosen.
    Side attacking = SIDE_PLAYER;
    int command = COMMAND_FIGHT;
    /// The move cursors of the lead and of the second creature.
    int battle_sel = 0, battle_sel1 = 0;
    bool move_info = false;
    /// The enemy under the target cursor, and where each of the two creatures left it.
    Side sel_defending_mon = SIDE_ENEMY;
    std::array<Side, 2> sel_defending_mon_slot{SIDE_ENEMY, SIDE_ENEMY};
    /// The second creature's menu can still go back to the lead's.
    bool return_to_main = true;
    /// The slot that the lead has paid mana from this round, to be refunded if it chooses again.
    int lead_paid_slot = NONE;

    // Switching.
    int battler_to_be = NONE;
    /// The second creature is the one being replaced.
    bool switching_mon = false;
    /// The switch is forced by a faint, so the party screen cannot be left.
    bool battler_dead = false;

    // Catching and fleeing.
    /// Until then the list of `captals` is shown.
    bool captal_thrown = false;
    std::vector<bag_slot> captals;
    int captal_cursor = 0;
    int cast_captal = NONE;
    Attempt capture = Attempt::NOT_ROLLED;
    Attempt flee = Attempt::NOT_ROLLED;

    // Growing.
    /// For each creature in play, and for everyone in the party.
    int experience_to_give = 0, bonus_exp = 0;
    /// The enemy lead fell while a second enemy stood.
    bool shiftover = false;
    /// Party rows; the first is the one on screen during BATTLE_EVOLUTION.
    std::deque<int> evo_queue;
    Evolution evolution;
    /// A battle on the map has gone full-screen for an evolution.
    bool world_battle_evo = false;

    // The picture.
    PerSide<Figure> figures{};
    std::optional<StatusAnimation> status_animation;
    int ui_offset = SLIDE;
    int trainer_offset = 0;
    /// The black and the white cover.
    double alph = 1, flash = 0;
    bool world_battle_setup = false;
    /// How far the backdrop of the evolution has scrolled.
    double scrolling_bg = 0;
    /// Draws of the game-over picture so far.
    int animate = 0;
    /// The party screen's small pictures are this many pixels down; it flips between 1 and -1.
    int mon_hop = 1;

    /// For the party screen: starts the switch to that party row, with its line, and goes to BATTLE_SWITCH_IN.
    /// Does nothing and gives false when that creature is out already or has fainted.
    bool send_in(int party_row);
    /// The line of ui.txt that says why that party row cannot be sent in, or NONE when it can.
    int refusal(int party_row) const;
    /// For the party screen: back to the command menu. Does nothing and gives false while the switch is forced.
    bool leave_party_screen();

    bool waiting() const { return alarm_running(TIMER_MESSAGE); }
    void wait(int frames = MESSAGE_FRAMES) { alarm[TIMER_MESSAGE] = frames; }
    /// Goes to a state and starts the message timer.
    void enter(BattleState state, int frames = MESSAGE_FRAMES) {
        menu = state;
        wait(frames);
    }
    /// The move cursor of the creature that is choosing.
    int& move_cursor() { return attacking == SIDE_PLAYER ? battle_sel : battle_sel1; }
    int move_cursor() const { return attacking == SIDE_PLAYER ? battle_sel : battle_sel1; }

    void on_create() override;
    void on_clean_up() override;
    void on_alarm(int index) override;
    void update() override;
    void draw() override;
    void draw_gui_late() override;
};

}  // namespace vorlani
