#pragma once

#include "battle/battle.h"
#include "data/moves.h"

// The short animations that play over a battle. Each removes itself when it is done.

namespace vorlani {

/// Burn and poison have this many frames each, shown for that many draws.
constexpr int STATUS_ANIMATION_FRAMES = 12;
constexpr int STATUS_FRAME_DRAWS = 10;

/// Confirm is held, or the fast-forward option is on.
bool fast_forwarding();

/// Over the creature of that side. A battle on the map shows none.
void play_send_out(const Battle& battle, Side side, bool wild = false);
/// For the action under way.
void play_move_effect(const Battle& battle, const move_record& move);

/// A creature coming out, and then the sparkle of a rare or dark one.
class MonsterSpawn : public Entity {
public:
    /// Played after the send-out, if any.
    Sprite sparkle;

    void on_create() override;
    void on_alarm(int index) override;
    void draw() override;

private:
    void restart(Sprite animation);

    int frame_counter = 0;
};

/// The picture and the sound of a move.
class MoveEffect : public Entity {
public:
    Element my_element = ELEMENT_FIRE;
    int animation = 0;

    void on_create() override;
    void on_alarm(int index) override;
    void draw() override;

private:
    enum Timer { TIMER_SHOW, TIMER_SOUND };

    void hurry();

    int frame = 0, frame_counter = 0;
};

/// The throw of a captal. It holds up the battle's timer until the captal lies still, and then waits to be told
/// the outcome.
class MonsterCapture : public Entity {
public:
    void show_outcome(bool caught);
    /// The enemy has not yet been drawn in, or has broken free again.
    bool enemy_outside() const;

    void on_create() override;
    void update() override;
    void on_animation_end() override;

private:
    int timer = 0;
};

}  // namespace vorlani
