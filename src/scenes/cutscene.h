#pragma once

#include <array>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "data/constants.h"
#include "runtime/entity.h"
#include "runtime/image.h"

namespace vorlani {

class Cutscene;

using action_data = std::function<void(Cutscene&)>;

struct scene_action {
    enum Condition { ALWAYS, AFTER_YES, AFTER_NO };

    action_data scr;
    Condition when = ALWAYS;
};

/// How much every scene fade changes in a frame: 67 frames from clear to full.
inline constexpr double SCENE_FADE_STEP = 0.015;

/// Plays a scene's queue, one entry a frame, and draws what the entries have put on show. It holds the input for as
/// long as it lives, and outlives the room.
class Cutscene : public Entity {
public:
    enum Timer { TIMER_WAIT, TIMER_STOP_MUSIC, TIMER_BLINK };
    using Choices = std::array<std::string, 4>;

    /// A picture over the whole screen.
    struct Painting {
        Sprite sprite;
        Point at;
        /// The picture is drawn as if the screen were this many pixels wide.
        double paint_scale = 1;
        /// NONE for a still picture.
        int animate = NONE;
        int animate_inc = 0, animate_speed = 8;
        bool end_on_animation_end = false;
    };

    std::vector<scene_action> c_action;
    /// The next entry to look at.
    std::size_t _action = 0;
    bool input_waiting = false;
    bool wait_for_player = false;

    std::string msg, my_name;
    int portrait = NONE;
    double text_progress = 0;

    Choices choice, answer;
    int sel = 0;
    bool yes = false, no = false;
    /// Unless NONE, it answers in the player's place: 1 is yes.
    int vartocheck = NONE;

    std::string narrative_msg;
    double narrative_alph = 0, narrative_incr = SCENE_FADE_STEP;
    Color narrative_color = WHITE;

    Painting painting;
    double fade = 0, fade_alph = 0;
    Color fade_color = BLACK;
    double flash = 0;
    Sound stopped_bgm;
    /// What STORE_VAL and STORE_OBJ have put aside, in order: numbers and figures.
    std::vector<std::variant<double, Handle<Entity>>> val;

    bool offers_choice() const { return !choice[0].empty(); }
    /// The queue goes on that many frames after the player has confirmed.
    void hold_for_input(int frames);

    void on_create() override;
    void on_clean_up() override;
    void on_alarm(int index) override;
    void update() override;
    void draw_gui() override;
    void draw_gui_late() override;

private:
    /// False when the press only completed a text that was still typing.
    bool take_input();
    void take_answer();
    void run_next_entry();

    // cutscene_draw.cpp
    void draw_painting();
    void draw_text_box();
    void draw_choices();
    void draw_narration();

    int blinky = NONE;
};

/// A fade that outlives its scene and its room, so that the next room can appear out of the dark. It covers the world
/// but not the text box, and lifts by itself once no scene runs.
class CutsceneFade : public Entity {
public:
    double fade = 0, fade_alph = 0;
    Color fade_color = BLACK;

    CutsceneFade() { persistent = true; }

    void draw_late() override;
};

}  // namespace vorlani
