#pragma once

#include "overworld/bases.h"

// Pictures that stand in a room and at most choose a sprite or a depth. Only the lamps are solid.

namespace vorlani {

/// A lamp that is lit once a creature of a great fairy's family has been caught. It is placed with its unlit frame:
/// 0 leaf, 2 ember, 4 deep, 6 dusk.
class FairyChecker : public CollisionBase {
public:
    int target_monster = 0;

    FairyChecker();

    void on_create() override;
    void update() override { sort_against_rider(); }
};

/// Hovers over its tile, three tiles tall: Sindella, or in the caves Kthuune (far east) or Millian.
class GreatFairies : public Placed {
public:
    GreatFairies();

    void on_create() override;
};

class Duskalina : public Placed {
public:
    Duskalina();

    void on_create() override;
    void update() override { sort_behind_player(); }
};

/// A nest of eggs.
class EggPatch : public Placed {
public:
    EggPatch();
};

/// A thing on display. Its placed frame is a look of the pick-ups.
class Items : public Placed {
public:
    Items();

    void on_create() override;
    void on_alarm(int index) override;
};

/// The tank that Magma is kept in. It is two tiles wide and rises two more above its row.
class MagmaCapsule1 : public Placed {
public:
    MagmaCapsule1();

    void update() override { sort_against_player(); }
};

/// 3 x 3 tiles. Frame 0 is the wreck, 1 the mended craft.
class WreckedHovercraft : public Placed {
public:
    WreckedHovercraft();
};

/// A surfboard stuck in the sand.
class SurfboardEvent : public Placed {
public:
    SurfboardEvent();

    void update() override { sort_behind_player(2); }
};

}  // namespace vorlani
