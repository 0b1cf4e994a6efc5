#include "menus/menus.h"

#include "data/game_state.h"
#include "data/neighbours.h"
#include "foundation/input.h"
#include "foundation/sound.h"
#include "menus/bag.h"
#include "menus/code_center.h"
#include "menus/info_screen.h"
#include "menus/nickname.h"
#include "menus/party_screen.h"
#include "menus/screen.h"
#include "menus/species_index.h"
#include "menus/storage.h"

namespace vorlani {
namespace {

constexpr const Screen* SCREENS[] = {
    &bag_screen,

    // The screens that show creatures.
    &party_screen,
    &item_target_screen,
    &info_screen,
    &nickname_screen,
    &species_list_screen,
    &species_detail_screen,
    &storage_screen,
    &stored_info_screen,
    &code_center_screen,
};

constexpr int FIRST_HOP = 30, HOP_FRAMES = 12;

struct Hop {
    int offset = 1;
    int frames_left = FIRST_HOP;
} hop;

const Screen& current_screen() {
    static constexpr Screen nothing;
    for (const Screen* screen : SCREENS)
        if (screen->id == game.pause) return *screen;
    return nothing;
}

void step_screen(InputPass pass) {
    const Screen& screen = current_screen();
    if (screen.input == pass && screen.step) screen.step();
}

AfterBack handle_back_keys() {
    if (!press(INPUT_MENU) && !press(INPUT_BACK)) return AfterBack::GO_ON;
    const Screen& screen = current_screen();
    return screen.back && !game.interacting ? screen.back() : AfterBack::GO_ON;
}

}  // namespace

void unpause() { game.pause = PAUSE_NONE; }
void return_to_pause_menu() { game.pause = PAUSE_MAIN_MENU; }
void return_to_device() { game.pause = PAUSE_DEVICE; }

int mon_hop() { return hop.offset; }

void reset_menus() {
    hop = {};
    for (const Screen* screen : SCREENS)
        if (screen->reset) screen->reset();
}

void step_menus() {
    if (--hop.frames_left == 0) hop = {-hop.offset, HOP_FRAMES};
    if (handle_back_keys() == AfterBack::GO_ON) step_screen(InputPass::UPDATE);
}

void draw_menus() {
    step_screen(InputPass::DRAW);
    if (const Screen& screen = current_screen(); screen.draw) screen.draw();
}

}  // namespace vorlani
