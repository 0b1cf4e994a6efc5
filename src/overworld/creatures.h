#pragma once

#include "data/elements.h"
#include "data/monster.h"
#include "overworld/bases.h"
#include "overworld/figures.h"

// Creatures that stand about in a room.

namespace vorlani {

/// A talker that bobs, and looks the other way now and then.
class Fidgeter : public Talkable {
public:
    void on_create() override;
    void on_alarm(int index) override;

protected:
    int offset = 0;
    Facing facing = FACING_RIGHT;
};

/// A creature that cries when spoken to. Its frame is its species.
class Monster : public Fidgeter, public Emoter {
public:
    /// The colour variant it is drawn in.
    int mon_palette = VARIANT_NORMAL;
    Sound creature_sound;

    Monster();

    void on_create() override;
    void update() override;
    void draw() override;
};

/// A pedestal that takes the lead creature. Three of them, each holding its element, open the SlotMachineDoor.
class MonsterPuzzle : public Fidgeter {
public:
    int target_element = ELEMENT_GRASS;
    monster_record this_mon;

    bool holding() const { return !this_mon.empty(); }
    /// Returns its creature to the first empty row of the creature table.
    void hand_back();

    void on_room_end() override { hand_back(); }
    void begin_update() override;
    void update() override;
    void draw() override;

private:
    void ask();
    void converse();
    void take_lead();
    void give_back();
};

bool room_has_pedestals();
/// Such a creature is in no row of the creature table, so nothing may be saved meanwhile.
bool pedestal_holds_creature();
void hand_back_pedestal_creatures();

}  // namespace vorlani
