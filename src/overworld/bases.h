#pragma once

#include "foundation/dialogue.h"
#include "runtime/entity.h"

// The families of things that stand in a room. A placed kind keeps what a room may override in public members and
// reads them in on_create(); its placed frame is `image_index`. Every kind picks its own sprite, mask and depth.

namespace vorlani {

inline constexpr Box TILE_BOX{0, 0, TILE - 1, TILE - 1};

inline constexpr double DEPTH_PLAYER = 450;
inline constexpr double DEPTH_HOVERCRAFT = 100;
/// For what is no taller than its tile, and so never hides anybody.
inline constexpr double DEPTH_LOW_PROP = 470;
/// For what lies flat: just in front of the floor layers and their night overlay.
inline constexpr double DEPTH_GROUND = 480;

/// For what the player has stepped on. The menu opens in the very frame that ends a step, and has to give way.
void seize_input();

/// A still thing the size of a tile. Its image scale stretches it over more tiles.
class Placed : public Entity {
public:
    Placed();

protected:
    bool touches_player() const;
    /// One step behind the player when further up the screen, else one step in front.
    void sort_against_player();
    /// The same, but always behind the hovercraft.
    void sort_against_rider();
    void sort_behind_player(int steps = 1);
    /// Repeats the sprite on every tile that the image scale covers.
    void draw_on_each_tile() const;
};

/// Blocks the player's steps.
class CollisionBase : public Placed {
public:
    /// Cleared by the few that only want to be talked to.
    bool blocks_way = true;
};

/// Answers when the player faces it and confirms. It sleeps until the player comes near.
class InteractionBase : public CollisionBase {
protected:
    bool faced() const;
    /// Confirm was pressed in front of it, with no menu open and nothing else holding the input.
    bool used() const;
};

enum TalkState { TALK_BATTLE_STARTED = -1, TALK_IDLE, TALK_OPEN };

/// Speaks through the dialogue box.
class Talkable : public InteractionBase, public Talker {
public:
    TalkState talking = TALK_IDLE;
    bool talkable = true;

    void draw_gui() override;

protected:
    /// Confirm was pressed with no menu open, either during its own talk or in front of it with the input free.
    bool addressed() const;
    void open_talk();
    void close_talk();
    /// Shows the rest of a page that is still typing, and says whether there was any.
    bool finish_typing();
    void turn_page();
    /// Up and down move between the answers of an open question.
    void toggle_answer();
};

}  // namespace vorlani
