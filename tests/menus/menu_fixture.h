#pragma once

#include <initializer_list>

#include "data/party.h"
#include "foundation/edition.h"
#include "foundation/sound.h"
#include "overworld/overworld_fixture.h"

namespace vorlani {

/// A player in a meadow, with one creature and the device, and the ways to each screen by keyboard.
class MenuFixture : public OverworldFixture {
public:
    enum Row { DEVICE, PARTY, BAG, OPTIONS, SAVE, LOG_OFF };
    static constexpr int CONFIRM = KEY_ENTER, BACK = KEY_BACKSPACE, MENU = KEY_ESCAPE;

    MenuFixture() {
        ADD_PLAYER_MONSTER(0, 10);
        inv_giveitem(ITEM_DEVICE);
        enter(FIELD);
    }

    void press_keys(std::initializer_list<int> keys) {
        for (int key : keys) press_key(key);
    }
    void press_times(int key, int times) {
        for (; times > 0; --times) press_key(key);
    }

    void choose(Row row) {
        press_key(MENU);
        press_times(KEY_DOWN, row);
        press_key(CONFIRM);
    }
    void choose_on_device(int cell) {
        choose(DEVICE);
        press_times(KEY_RIGHT, cell);
        press_key(CONFIRM);
    }
    /// Both count from 1, as the player sees them.
    void select_option(int page, int row) {
        choose(OPTIONS);
        press_times(KEY_RIGHT, page - 1);
        press_times(KEY_DOWN, row);
    }
    /// Puts the cursor on the pocket's first item.
    void open_pocket(Pocket pocket) {
        choose(BAG);
        press_times(KEY_RIGHT, pocket);
        press_key(KEY_DOWN);
    }
    void close_menus() {
        for (int presses = 0; presses < 8 && game.pause != PAUSE_NONE; ++presses) press_key(MENU);
    }
};

}  // namespace vorlani
