#pragma once

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include "data/elements.h"
#include "play/atlas.h"
#include "play/controls.h"
#include "runtime/headless/headless_run.h"

namespace vorlani {

class Battle;
class Talkable;

/// The bot cannot go on, and says where.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the game through its keys, pad or touch buttons. It reads whatever state it likes, and writes none.
class Bot : public HeadlessRun {
public:
    /// Runs before every frame; true asks for that frame's pixels.
    std::function<bool()> before_frame = [] { return false; };
    std::function<void()> after_painted_frame = [] {};
    /// The watchdog: the frame at which the present errand is given up.
    std::int64_t deadline = 0;
    Controls controls = Controls::KEYS;

    /// Wild creatures that are worth a captal.
    std::function<bool(int species)> wanted = [](int) { return false; };
    /// Throws each story battle the first time it is met.
    bool loses_story_battles = false;
    /// The story battles met so far, and those of them that were lost.
    std::set<std::string> story_battles, story_battles_lost;
    int battles = 0, defeats = 0;

    // bot.cpp
    void new_game(int language, int starter);
    /// Goes to the title as a player would, and continues the first slot.
    void continue_game();
    /// Sees talks, scenes, fades and battles through until the player can walk again.
    void settle();
    /// Stands about for a few seconds.
    void linger();
    /// One leg of the way: until the goal, a door or an interruption. False when there is no way.
    bool approach(const Goal& goal);
    /// Whether the last approach() got there.
    bool arrived() const { return arrived_; }
    void pace_in_grass(const std::function<bool(int area)>& suits);
    [[noreturn]] void give_up(std::string_view why) const;

    // bot_errands.cpp
    bool needs_rest() const;
    bool rest();
    void buy(int item, int count);
    void use_item(int item);
    void make_lead(int party_row);
    void learn_best_moves();
    void save_game();
    void solve_pedestals();

private:
    void frame();
    void set_control(int key, bool down) { work_control(*this, controls, key, down); }
    void push(int key, int times = 1);
    bool input_is_free() const;
    void answer(const Talkable& talker);
    bool walk(Direction dir);
    void talk_towards(Direction dir);
    void light_pad(const Entity& pad);

    void open_menu_row(int row);
    void close_menus();
    void teach(int party_row, int slot, int move);

    // bot_battle.cpp
    void play_battle();
    void choose_command(const Battle& battle);
    void choose_move(const Battle& battle);
    void choose_captal(const Battle& battle);
    void choose_replacement(const Battle& battle);

    /// Where the player stands, the round of the battle, and the money.
    using Progress = std::tuple<double, double, int, int>;
    Progress progress_;
    int idle_frames_ = 0;
    int starter_ = 0;
    bool arrived_ = false;
    bool throwing_ = false;
    bool shopping_ = false;
};

}  // namespace vorlani
