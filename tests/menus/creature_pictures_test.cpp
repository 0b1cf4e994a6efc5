/*
 * Walks through the creature screens with names and numbers chosen to strain the layout, and saves
 * a picture at each stop. The constructor fills party and storage, and show() presses keys, lets
 * the screen settle, takes the picture and looks for the mark of a missing text. Within a test
 * each show() goes on from the screen that the last one left, so changing one key sequence shifts
 * the pictures after it.
 */
#include "foundation/localization.h"
#include "frontend/share_codes.h"
#include "menus/creature_screens_fixture.h"
#include "menus/info_screen.h"
#include "menus/party_screen.h"
#include "menus/species_index.h"
#include "menus/storage.h"

namespace vorlani {
namespace {

/// Writes every screen with a crowded party to screenshots/, and fails on any missing text.
class CreaturePicturesLong : public CreatureScreensFixture {
public:
    CreaturePicturesLong() {
        game.player_name = "WWWWWWWWWW";
        give_party({2, 4, 8}, 120);
        // Adds to the first three, which makes six: rows 0 to 2 at level 120 and rows 3 to 5 at
        // level 9.
        give_party({0, 10, 6}, 9);
        monster_record& lead = game.monsters[0];
        lead.nickname = "WWWWWWWWWW";
        lead.variant = VARIANT_FIRST_UNIQUE;
        lead.affinity.fill(MAX_AFFINITY);
        lead.effort = {200, 100, 0, 50, 0, 200};
        lead.experience = 1'200'000;
        lead.status = STATUS_POISON;
        game.monsters[1].nickname = "あいうえおかきくけこ";
        // One fainted creature and one with 4 health left put both states into the party picture.
        game.monsters[2].hp = 0;
        game.monsters[4].hp = 4;
        for (int species = 0; species < 22; ++species) ADD_PLAYER_MONSTER(species, 30, true);
        // The fourth creature is assigned to flight_mon first, and from there to row 361 as well.
        game.monsters[361] = game.flight_mon = game.monsters[3];
        inv_giveitem(ITEM_EXP_ORB, 4);
    }

    void show(std::string_view presses, const std::string& name) {
        keys(presses);
        step(20);
        screenshot("creatures_" + name);
        // An EXPECT does not end the test, so the remaining pictures are still written.
        EXPECT_FALSE(drew_text("Error")) << name;
    }
};

TEST_F(CreaturePicturesLong, PartyAndPages) {
    open_party_screen();
    show("", "party");
    show("c", "party_menu");
    show("cd", "party_reorder");
    // Leaves a gap in the last row, so the item screen is drawn with a party that is not full.
    game.monsters[5] = {};
    open_item_target(ITEM_HEAL_50);
    show("c", "party_item");

    open_info_screen(0);
    show("", "info_summary");
    show("c", "info_summary_menu");
    show("ccrc", "nickname");
    // The menu key is the one that leaves the nickname screen, as the back key does not.
    keys("m dc");
    step(30);
    show("", "info_form_change");
    show("br", "info_moves");
    show("c", "info_move_chosen");
    show("br", "info_points");
    show("dc", "info_points_edit");
    show("crr", "info_elements");
    open_info_screen(3);
    game.menu_theme = 0;
    show("rcc ddd", "info_learn");
    // The game's own field is the counter, so each pass draws in the theme it counts. Theme 6, for
    // example, opens row 1 on its first page and theme 7 row 2 on its second. The remainder by 5
    // keeps clear of row 5, which was emptied above.
    for (game.menu_theme = 0; game.menu_theme < 8; ++game.menu_theme) {
        open_info_screen(game.menu_theme % 5);
        show(game.menu_theme % 2 ? "r" : "", "theme_" + std::to_string(game.menu_theme));
    }
    // The loop ends with the value 8, which is not one of the themes it drew, so a drawn one is
    // put back.
    game.menu_theme = 2;
    game.pause = PAUSE_NONE;
    meet_wild_creature();
    step(90);
    battle().command = COMMAND_PARTY;
    show("c", "party_battle");
}

TEST_F(CreaturePicturesLong, IndexAndStorage) {
    CAP_DATA(3, CAPTURE_SEEN);
    CAP_DATA(4, CAPTURE_UNSEEN);
    open_species_index();
    show("dd", "index_list");
    show("c", "index_page");
    // Switches while the page is open, so the same page is drawn again with French words.
    set_language(LANG_FRENCH);
    show("", "index_page_long");
    set_language(LANG_ENGLISH);

    open_remote_storage();
    show("rr", "storage");
    show("uu", "storage_buttons");
    show("c d", "storage_view");
    show("c rrr", "storage_elements");
    show("b uuurc c", "storage_carry");
    game.game_capped_monsters = true;
    show("c ld", "storage_capped");
    game.game_capped_monsters = false;
    show("uur", "storage_header");
}

TEST_F(CreaturePicturesLong, Centers) {
    const std::string offer = OBC_ENCODE_MONSTER(to_transfer_record(2));
    game.save_uid = "00000000";
    use_terminal(CodeCenter::TRADE);
    show("", "trade");
    show("c", "trade_pick");
    show("c", "trade_send");
    show("c", "trade_message");
    show("c", "trade_outbox");
    // Sending puts the player's own code on the clipboard, so the offer can go there only after
    // the outbox picture.
    platform.clipboard = offer;
    show("dc", "trade_level_cap");
    show("c", "trade_confirm");

    game.obc_last_battle_name = "WWWWWWWWWWWWWWWW";
    use_terminal(CodeCenter::BATTLE);
    show("", "team");
    show("dddc", "team_customize");
}

}  // namespace
}  // namespace vorlani
