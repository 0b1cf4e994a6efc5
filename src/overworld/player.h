#pragma once

#include <array>
#include <optional>

#include "overworld/figures.h"
#include "runtime/entities.h"

namespace vorlani {

/// The figure that walks the rooms, a tile at a time, with a partner at its heels. Every room makes a new one.
class Player : public Entity, public Emoter {
public:
    enum Timer {
        TIMER_WAVER,
        TIMER_AREA,
        TIMER_BITE,
        TIMER_CULL,
        TIMER_SETTLE,
        TIMER_FAIRY_ISLAND,
        TIMER_GO_HOME,
    };
    static constexpr int walk_spd = 1, run_spd = 2;
    /// Of the four frames of the walk cycle.
    static constexpr int STANDING_FRAME = 1;

    /// Where the figure is walking to. Set from outside, it walks there through anything and `moving` stays clear.
    double target_x = 0, target_y = 0;
    bool moving = false;
    Direction dir = DIR_DOWN;
    int spd = walk_spd;
    int action = STANDING_FRAME;
    bool hide_player = false;
    bool fishing = false;
    int encounter_steps = 16;

    double follower_x = 0, follower_y = 0;
    double follower_tarx = 0, follower_tary = 0;
    Facing follower_dir = FACING_RIGHT;
    int follower_mon = NONE, follower_mon_pal = 0;
    bool hide_follower = false;
    bool talking_to_mon = false;
    /// The walk frames of the last moving frames, newest first: a partner that walked in step would take the oldest.
    std::array<int, 16> a_follower_action{};

    Player();

    bool on_target() const { return x == target_x && y == target_y; }
    /// The room start, or the door that brings the figure in, has put it in its place. Until then it stands where the
    /// room's data made it, which is nowhere in particular.
    bool placed() const { return placed_; }
    /// Puts the figure, the partner and both their targets there, and wakes what stands nearby.
    void place_at(double new_x, double new_y);
    /// The same at the end of a warp: the figure also turns, and the view jumps to it.
    void arrive_at(double new_x, double new_y, Direction facing);
    void place_follower(double new_x, double new_y);
    /// Jumps that many tiles, whatever lies between.
    void hop(int tiles_right, int tiles_down);
    void start_fishing();
    /// Takes the input and starts the journey home, unless it is under way.
    void start_going_home();

    void on_create() override;
    void on_room_start() override;
    void begin_update() override;
    void on_alarm(int index) override;
    void update() override;
    void end_update() override;
    void draw() override;
    void draw_gui() override;

protected:
    virtual bool wants_to_run() const;
    /// What every room start does once the figure stands in its place.
    void settle_into_room();
    /// A direction is held, and no menu, talk or waiting scene trigger keeps it from counting.
    bool being_steered() const;

    void animate_walk(bool ignore_input = false);
    void draw_grass_overlay();
    void move_follower();

    bool placed_ = false;

private:
    // player.cpp
    /// A door's fade has still to set the player down in this room.
    static bool being_brought_in();
    void update_speed();
    void advance();
    void finish_step();
    void wake_surroundings() const;
    void cull() const;
    void find_interaction_target() const;

    // player_steps.cpp
    void steer();
    std::optional<Direction> choose_direction();
    Direction assist_round_corner(Direction wanted) const;
    bool way_is_open(Direction way) const;
    void push(Direction way);
    void start_step(Direction way);
    void turn_on_release();

    // player_events.cpp
    void check_encounters();
    void announce_new_stage();
    bool start_pending_call();
    bool try_fairy_island_intro();

    // player_partner.cpp
    void choose_partner_creature();
    void lead_follower(Direction way);
    /// The facing and the walk frame of a moving frame, for the partner.
    void remember_facing();
    bool follower_is_towards(Direction way) const;
    void talk_to_partner();
    bool draw_partner() const;
    void draw_partner_portrait() const;

    // player_draw.cpp
    void draw_hovercraft() const;
    void draw_submarine() const;
    void draw_fishing();
    void draw_surfing();
    void draw_on_foot();
    void draw_figure(int frame, double at_x, double at_y) const;
    void draw_fairy(Sprite fairy) const;
    void animate_fairy();
    void draw_blight_crystal();
    void draw_quest_notice() const;

    int move_held = 0;
    /// When each direction's hold began, counted in presses; NONE while it is up.
    std::array<int, 4> held_since{NONE, NONE, NONE, NONE};
    int input_time = 0;
    /// A direction went down this frame.
    bool direction_is_fresh = false;
    int bump_tmr = 0;
    bool cliff_hop_freeze = false;
    int step_tracker = 0;
    int quest_check = 0;

    int follower_steps = 0;
    /// The way the figure faced in its last moving frames, newest first. A human partner turns by the oldest.
    std::array<Direction, 16> a_follower_dir{};

    int walk_timer = 0;
    int waver = 0;
    int fairy_frame = 0, fairy_count = 0;
    int fish_timer = 0, fish_action = 0;
    int grass = 0, grass_cntr = 0;
    int blight_frame = 0, blight_counter = 0;
    int momma_radar = 0, momma_radar_inc = 0;
    Surfboard surfboard;
};

/// The player of the flashbacks: she starts where she was placed, never runs and walks alone.
class Maiko : public Player {
public:
    Maiko() { placed_ = true; }

    void on_room_start() override;
    void draw() override;

protected:
    bool wants_to_run() const override { return false; }
};

}  // namespace vorlani
