/*
 * Builds the shop presets at compile time and finds them by name. Each preset is a list of item
 * numbers that `stocked()` puts into slots with one shared stock, either unlimited or a single
 * piece. `find_shop()` turns a name into the address of its preset, so a new shop needs a
 * definition here, a declaration in the header and a row in the lookup table.
 */
#include "data/shops.h"

#include <initializer_list>
#include <utility>

namespace vorlani {
namespace {

// Fills the slots from the front and leaves the rest at item NONE: {12, 19} takes slots 0 and 1,
// and slots 2 to 5 stay empty. A list longer than SHOP_SLOTS would run past the array, which the
// constexpr definitions below turn into a compile error.
constexpr shop_preset stocked(std::initializer_list<int> items, int stock) {
    shop_preset shop{};
    int slot = 0;
    for (int item : items) shop[slot++] = {item, stock};
    return shop;
}

constexpr shop_preset plenty_of(std::initializer_list<int> items) { return stocked(items, STOCK_UNLIMITED); }
constexpr shop_preset one_each_of(std::initializer_list<int> items) { return stocked(items, 1); }

}  // namespace

constexpr shop_preset shop_default = plenty_of({0, 1, 14, 15, 16});
constexpr shop_preset shop_good = plenty_of({1, 2, 3, 17, 18, 56});
constexpr shop_preset shop_rods = one_each_of({12, 19});
constexpr shop_preset shop_berries = plenty_of({21, 22, 23, 24, 25, 26});
constexpr shop_preset shop_captals = plenty_of({0, 1, 2, 3, 28, 56});
constexpr shop_preset shop_master_rod = one_each_of({19, 20});
constexpr shop_preset shop_dealer = plenty_of({37, 56, 39, 40, 28, 5});
constexpr shop_preset shop_dealer_island = plenty_of({37, 56, 39, 28, 5, 38});
constexpr shop_preset shop_witch = plenty_of({39, 40, 56, 41, 42});
constexpr shop_preset shop_nuu = one_each_of({45, 20});
constexpr shop_preset shop_clothes = one_each_of({47, 48, 59, 60});
constexpr shop_preset shop_more_clothes = one_each_of({61, 62, 63, 64, 65, 67});
constexpr shop_preset shop_accessories = one_each_of({50, 51, 52, 53, 54, 55});
constexpr shop_preset shop_casino = one_each_of({57, 58});

const shop_preset* find_shop(std::string_view name) {
    // The presets live as long as the program, so a caller may keep the pointer it gets.
    static constexpr std::pair<std::string_view, const shop_preset*> SHOPS[] = {
        {"shop_default", &shop_default},
        {"shop_good", &shop_good},
        {"shop_rods", &shop_rods},
        {"shop_berries", &shop_berries},
        {"shop_captals", &shop_captals},
        {"shop_master_rod", &shop_master_rod},
        {"shop_dealer", &shop_dealer},
        {"shop_dealer_island", &shop_dealer_island},
        {"shop_witch", &shop_witch},
        {"shop_nuu", &shop_nuu},
        {"shop_clothes", &shop_clothes},
        {"shop_more_clothes", &shop_more_clothes},
        {"shop_accessories", &shop_accessories},
        {"shop_casino", &shop_casino},
    };
    for (const auto& [shop_name, shop] : SHOPS) {
        if (shop_name == name) return shop;
    }
    return nullptr;
}

}  // namespace vorlani
