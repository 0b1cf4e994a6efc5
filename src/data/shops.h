#pragma once

#include <array>
#include <string_view>

#include "data/constants.h"

namespace vorlani {

constexpr int SHOP_SLOTS = 6;
constexpr int STOCK_UNLIMITED = 99;

struct shop_slot {
    int item = NONE;
    int stock = STOCK_UNLIMITED;
};

/// What one shop sells. Opening a shop is `game.shop = preset`, so stocks start afresh on every visit.
using shop_preset = std::array<shop_slot, SHOP_SLOTS>;

extern const shop_preset shop_default, shop_good, shop_rods, shop_berries, shop_captals, shop_master_rod, shop_dealer,
    shop_dealer_island, shop_witch, shop_nuu, shop_clothes, shop_more_clothes, shop_accessories, shop_casino;

/// The preset that a room file names, such as "shop_rods"; null for an unknown name.
const shop_preset* find_shop(std::string_view name);

}  // namespace vorlani
