#pragma once

#include "data/shops.h"
#include "overworld/bases.h"

// Points that open a menu screen. All but the fairy are invisible, and laid over the tile that shows the thing.

namespace vorlani {

class OpenFlight : public InteractionBase {
public:
    void update() override;
};

class OpenPc : public InteractionBase {
public:
    void update() override;
};

class OpenShop : public InteractionBase {
public:
    shop_preset my_shop = shop_default;

    void update() override;
};

class TradeTerminal : public InteractionBase {
public:
    void update() override;
};

class BattleTerminal : public InteractionBase {
public:
    void update() override;
};

/// Opens the tutorials, and calls attention to unread ones.
class Fairy : public InteractionBase {
public:
    Fairy();

    void update() override;
    void draw() override;
};

}  // namespace vorlani
