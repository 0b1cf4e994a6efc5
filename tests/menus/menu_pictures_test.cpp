/*
 * Takes pictures of the menus for a player who owns a lot, and checks that no words are cut off.
 * The picture tests reach each screen by keys and go on from one picture to the next, with
 * close_menus() in between where a new path starts from the field. The last two tests need no one
 * to look at the pictures: one searches the top edge of the map for black pixels, the other looks
 * for the last word of each description.
 */
#include <algorithm>

#include "data/moves.h"
#include "menus/info_screen.h"
#include "menus/menu_fixture.h"
#include "menus/species_index.h"
#include "overworld/neighbours.h"

namespace vorlani {
namespace {

/// Writes the screens of a rich player with a long name to screenshots/, and fails on any missing text.
class MenuPicturesLong : public MenuFixture {
public:
    MenuPicturesLong() {
        game.player_name = "WWWWWWWWWW";
        game.moni = 9'999'999;
        game.badges = 6;
        game.area = 1;
        game.quest[QUEST_MAIN] = 33;
        // Together with the one creature from the base fixture this makes six.
        for (int species : {4, 8, 60, 117, 130}) ADD_PLAYER_MONSTER(species, 100);
        for (int item = 0; item < ITEM_COUNT; ++item) inv_giveitem(item, 99);
    }

    void show(const std::string& name, std::initializer_list<int> keys = {}) {
        press_keys(keys);
        // Lets the screen finish opening before it is drawn.
        step(20);
        screenshot("menus_" + name);
        EXPECT_FALSE(drew_text("Error")) << name;
    }
};

TEST_F(MenuPicturesLong, PauseAndDevice) {
    show("pause", {MENU});
    show("device", {CONFIRM, KEY_RIGHT});
    show("device_links", {KEY_DOWN, KEY_DOWN});
    show("id_front", {KEY_UP, CONFIRM});
    show("id_back", {CONFIRM});
    close_menus();
    choose(LOG_OFF);
    step(100);
    show("log_off");
    press_key(BACK);
    show_pedestal_notice();
    show("pedestal_notice");
}

TEST_F(MenuPicturesLong, Options) {
    select_option(1, 2);
    show("options_1");
    // Two presses up undo the two rows that select_option() went down, so that the right key turns
    // the page instead of changing a value.
    show("options_2", {KEY_UP, KEY_UP, KEY_RIGHT});
    show("options_3", {KEY_RIGHT, KEY_UP});
    show("controls", {CONFIRM});
}

TEST_F(MenuPicturesLong, BagAndShop) {
    for (int pocket = 0; pocket < POCKET_TABS; ++pocket) {
        open_pocket(static_cast<Pocket>(pocket));
        show("bag_" + std::to_string(pocket), {KEY_RIGHT, KEY_RIGHT});
        if (pocket == POCKET_MEDICINE) show("bag_prompt", {CONFIRM});
        // The next open_pocket() starts with the menu key, which has to open the pause menu and
        // not close one.
        close_menus();
    }
    game.shop = shop_captals;
    open_shop();
    show("shop", {KEY_DOWN});
    game.shop = shop_more_clothes;
    game.area = 101;
    show("shop_question", {CONFIRM});
}

TEST_F(MenuPicturesLong, MapsAndTutorial) {
    show("quest_log", {'M'});
    show("map", {CONFIRM});
    // The map stays open from here on, so the pictures differ only if it follows game.area while
    // it is shown.
    game.area = 14;
    show("map_route_05");
    game.area = 80;
    show("map_uncharted");
    game.area = 97;
    show("map_second_region");
    close_menus();
    TUTORIAL_OPEN();
    show("tutorial", {KEY_DOWN});
    show("tutorial_page", {CONFIRM});
}

/// Hangul stands taller than capitals, and accents rise above them.
TEST_F(MenuPicturesLong, TheMapsBannerShowsItsWordsWholeInEveryLanguage) {
    for (int language = LANG_ENGLISH; language <= LANG_GERMAN; ++language) {
        set_language(language);
        // The map opens on the side it was last turned to.
        press_key('M');
        if (game.worldmap_deets) press_key(CONFIRM);
        step(20);
        const Image& frame = paint();
        // The frame may be drawn larger than the game's own screen. At a scale of 3, for example,
        // rows 0 to 2 make up the game's topmost row, and these are the rows searched.
        const int scale = frame.height / SCREEN_HEIGHT;
        // The banner's words are black, and nothing else at the top edge is.
        for (int y = 0; y < scale; ++y) {
            const Pixel* row = frame.row(y);
            // Only fully black pixels count, so the blended edges of letters do not.
            EXPECT_EQ(std::count(row, row + frame.width, OPAQUE | BLACK), 0)
                << "cut off at the top: " << y << " in language " << language;
        }
        // Without this a map that drew no banner at all would pass.
        EXPECT_TRUE(drew_text(ui_text(301))) << language;
        close_menus();
    }
}

/// A box drops the lines that it has no room for, and has least room between the touch buttons.
TEST_F(MenuPicturesLong, DescriptionsAreShownToTheirLastWord) {
    const auto expect_end_of = [this](const std::string& words) {
        step();
        // \"Heals a friend.\" is looked up as \"friend.\". If there is no blank, rfind() gives
        // npos, adding 1 wraps to 0, and the whole text is looked up.
        EXPECT_TRUE(drew_text(words.substr(words.rfind(' ') + 1))) << words;
    };
    for (int item = 0; item < ITEM_COUNT; ++item) {
        // A shop with a single item has it under the cursor at once, so no keys are needed.
        game.shop = {{{item}}};
        open_shop();
        expect_end_of(item_description(item));
    }

    // Paging visits caught species only. With all of them caught, one press down moves on by
    // exactly one and stays in step with the loop.
    std::ranges::fill(game.capture_data, CAPTURE_CAUGHT);
    open_species_index();
    press_key(CONFIRM);
    for (int species = 0; species < monster_count; ++species) {
        expect_end_of(species_description(species));
        press_key(KEY_DOWN);
    }

    open_info_screen(0);
    press_key(KEY_RIGHT);
    for (int move = 0; move < std::ssize(movedex); ++move) {
        // Overwrites the slot that the open page is showing, so the page must read the record
        // again at each step.
        game.monsters[0].moves[0] = full_slot(move);
        expect_end_of(move_description(move));
    }
}

}  // namespace
}  // namespace vorlani
