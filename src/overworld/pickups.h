#pragma once

#include <string>

#include "data/items.h"
#include "overworld/bases.h"

namespace vorlani {

/// An item or money lying about, to be taken once in a save.
class Pickups : public InteractionBase {
public:
    /// The placed frames.
    enum Picture { PARCEL, CAPTAL, PURSE, KEY, SURFBOARD, GLINT, ORB, FLASK };

    /// NONE when there is only money.
    int item_to_give = ITEM_CAPTAL;
    int item_quantity = 1;
    int money_to_give = NONE;
    /// Digits name a line of world.txt; an empty one ends the message.
    std::string msg1 = "You found 1 Captal!", msg2, msg3;
    /// Asks for the picture's own mask, which is the whole tile anyway.
    bool collideable = false;
    int item_sprite = PARCEL;
    bool talkable = true;

    Pickups();

    /// Leaves the room as it is once this has been taken.
    virtual void show_taken();

    void on_create() override;
    void update() override;
    void draw() override;
    void draw_gui() override;

protected:
    /// How far the message box, and the first page's text within it, sit below their usual places on the GUI layer.
    virtual double box_drop() const;
    virtual double first_page_drop() const { return box_drop(); }

private:
    void take();
    std::string page_text(int page) const;
    void turn_page();

    /// From 1 to 3 while the message shows.
    int msg = 0;
    double text_progress = 0;
};

/// A pick-up that stays behind, bare.
class BerryBush : public Pickups {
public:
    BerryBush();

    void show_taken() override;

    void on_create() override;
    void draw() override { Entity::draw(); }

protected:
    double box_drop() const override;
    double first_page_drop() const override;
};

}  // namespace vorlani
