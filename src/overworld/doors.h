#pragma once

#include <vector>

#include "data/constants.h"
#include "foundation/rooms.h"
#include "overworld/bases.h"

namespace vorlani {

/// Where a door leads: beside the door numbered `num`, or to the coordinates when it has them.
struct Destination {
    Room room_to_go_to;
    int num = 0;
    double x_offset = 0, y_offset = 0;
    double x_cord = NONE, y_cord = NONE;
    Direction player_direction = DIR_DOWN;
};

/// The fade to black and back round every change of place. It outlives the room, and autosaves as it ends.
class Transfer : public Entity {
public:
    /// How black the screen is. It climbs past 1, which holds the black for a moment.
    double fade() const;
    /// The screen is black, and the player has not been moved yet.
    bool ready() const;
    void start_clearing() { clearing = true; }
    /// Changes the room, and places the player once there.
    void travel_to(const Destination& place);
    /// The player of that room is still to be put beside the door they came through.
    bool brings_player_to(Room room) const;

    void on_create() override;
    void on_room_start() override;
    void on_clean_up() override;
    void on_alarm(int index) override;
    void draw_gui() override;

private:
    int level = 0;
    bool clearing = false;
    Destination destination;
};

/// An invisible doorway. Stopping on it leads to the door with the same `num`, plus this door's offsets.
class DoorBase : public Placed, public Destination {
public:
    /// The last one that is set decides how the player arrives.
    bool face_up = false, face_down = false, face_right = false, face_left = false;

    /// `num` is the placed frame unless it is given.
    DoorBase();

    void on_create() override;
    void collide() override;
    void draw() override {}
    using DrawsNothing = DoorBase;

protected:
    virtual bool by_coordinates() const { return false; }

private:
    void move_within_room();
    const DoorBase* find_partner() const;

    bool trigger = false;
};

/// Leads to (x_cord, y_cord), and takes the hovercraft too.
class CoordinatesDoor : public DoorBase {
public:
    CoordinatesDoor();

protected:
    bool by_coordinates() const override { return true; }
};

/// Floor plates, as many as its image scale covers. Lighting them all before the first goes dark warps the player.
class TeleportPrep : public Placed {
public:
    Room room_to_go_to = rm_worldmap;
    double x_cord = 0, y_cord = 0;

    TeleportPrep();

    void on_create() override;
    void collide() override;
    void draw() override;

private:
    Point cell_position(int cell) const;
    void warp();

    int columns = 1;
    /// Row by row; 0 is dark.
    std::vector<double> glow;
    bool trigger = false;
};

/// A ring that only shows to whoever holds the hagstone. A sender leads to the receiver with the same `reciever`.
class FairyPortal : public Placed {
public:
    bool send = true;
    int reciever = NONE;
    /// A receiver's: where and how the player arrives.
    double x_offset = 0, y_offset = 0;
    Direction player_direction = DIR_DOWN;

    FairyPortal();

    void on_create() override;
    void on_alarm(int index) override;
    void collide() override;
    void draw() override;

private:
    /// It led nowhere, and waits for the player to step off.
    bool stranded = false;
};

/// A gate of 2 x 2 tiles that melts away as the player walks up to it.
class CityDoors : public CollisionBase {
public:
    CityDoors();

    void on_create() override;
    void on_alarm(int index) override;
    void draw() override;
};

}  // namespace vorlani
