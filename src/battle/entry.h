#pragma once

#include "runtime/entity.h"

// The way into a battle and back out. A starter fills `game.eparty` and the trainer fields of `game`, then creates a
// BattleTransition or has the camera fade.

namespace vorlani {

/// Starts a battle with a wild creature of the current area, if it has any.
void encounter_start();

/// Makes the next battle full-screen; its end switches battles on the map back on. Does nothing when they are off.
void suspend_world_battle();

/// The track for a music choice of a share-code battle.
Sound OBC_BGM_SOUND(int choice);

/// Covers the map with an animation and then starts the battle. A scene may give it another `sprite_index`.
class BattleTransition : public Entity {
public:
    void on_create() override;
    void on_alarm(int index) override;
    void update() override;
    void on_animation_end() override { sprite_index = {}; }
    void draw() override;
    void draw_gui_late() override;

private:
    /// Only a clock: it rises to 1 before the battle, and falls again once `trigger` is set.
    double alph = 0;
    bool trigger = false;
};

/// Fades the map back in and puts the player where the battle began.
class BattleExit : public Entity {
public:
    void on_create() override;
    void on_alarm(int index) override;
    void update() override;
    void draw() override {}
    using DrawsNothing = BattleExit;
    void draw_gui_late() override;

private:
    double alph = 1;
};

/// An unseen anchor: a battle on the map is held beside the nearest one.
class WorldBattlePoints : public Entity {
public:
    void draw() override {}
    using DrawsNothing = WorldBattlePoints;
    /// Where the Battle entity, and so the corner of its screen, stands.
    Point battle_corner() const { return {x - 120, y - 88}; }
};

}  // namespace vorlani
