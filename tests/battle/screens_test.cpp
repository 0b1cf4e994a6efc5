/*
 * Drives battles to chosen moments, takes a picture at each and checks that an expected text was
 * drawn; two tests read the pixels themselves. The constructor prepares a party of four, and each
 * test adds its opponent and conditions before enter() or begin() starts the battle. Within a test
 * the steps share one running battle, so a look() depends on the keys pressed and frames spent
 * before it.
 */
#include <algorithm>

#include "battle/battle_fixture.h"
#include "foundation/colors.h"
#include "foundation/localization.h"
#include "runtime/draw.h"

// Plays through every screen of a battle and leaves its picture in build/screenshots/, to be looked at.

namespace vorlani {
namespace {

class BattleScreens : public BattleFixture {
protected:
    BattleScreens() {
        game.area = 11;
        for (int species : {0, 3, 6, 14}) ADD_PLAYER_MONSTER(species, 24);
        // The last of the four has fainted before any battle begins.
        game.monsters[3].hp = 0;
        // Fields not named here fall back to their defaults, so nothing of the move's former entry
        // remains.
        movedex[SMASH] = {.element = ELEMENT_WATER, .power = 40, .uses = 20};
        game.monsters[0].moves[0] = full_slot(SMASH);
    }

    // The frames pass before the picture is taken, so after_frames counts from the previous step
    // of the test. An empty expected_text skips the text check and leaves only the picture.
    void look(const std::string& name, std::string_view expected_text = {}, int after_frames = 0) {
        step(after_frames);
        screenshot("battle_" + name);
        EXPECT_TRUE(expected_text.empty() || drew_text(expected_text)) << name;
    }

    // Call this before the battle starts, and change single opponents afterwards: Double and
    // Defeat set a status in game.eparty once the team is in place.
    void face_trainer(std::initializer_list<int> team, int level) {
        Team my_team;
        for (int species : team) ADD_TRAINER_MONSTER(my_team, species, level);
        set_enemy_team(my_team);
        game.trainer = true;
        game.trainer_img = 12;
        game.trainer_end_msg = "Well fought! I shall have to think of somewhere better to hide next time.";
    }
};

TEST_F(BattleScreens, Wild) {
    ADD_WILD_ENEMY_MONSTER(9, 40);
    // The counts run 12, 10, 8, 6, 4, 2; the 12 of item 0 is the "X 12" looked for in the item
    // list.
    for (int item : {0, 1, 2, 3, 4, 5}) inv_giveitem(item, 12 - 2 * item);
    game.monsters[0].status = STATUS_BURN;
    game.monsters[0].experience = 9000;
    enter();
    // The waits add up, so these three pictures come 40, 155 and 235 frames after enter().
    // Changing one wait shifts all later pictures.
    look("wild_opening", "wild", 40);
    look("wild_send_out", "Ready or not", 115);
    look("wild_command", "What will", 80);
    choose(COMMAND_FIGHT);
    look("wild_moves", "Mana");
    press_key(KEY_TAB);
    look("wild_move_info", "Accuracy");
    // One press leaves the move's details and the next leaves the move list, as choose() needs the
    // command menu.
    press_key(KEY_BACKSPACE);
    press_key(KEY_BACKSPACE);
    choose(COMMAND_CATCH);
    for (int row = 0; row < 5; ++row) press_key(KEY_DOWN);
    look("wild_captals", "X 12");
    confirm();
    look("wild_throw", "", 40);
    look("wild_rocking", "", 130);
    reach_line("catch");
    look("wild_caught", "catch", 20);
}

TEST_F(BattleScreens, Trainer) {
    face_trainer({3}, 4);
    game.area = 3;
    // One point short of the threshold, so that experience from this win raises the level, which
    // the level and evolution screens below wait for.
    game.monsters[0].experience = exp_needed(24) - 1;
    enter();
    look("trainer_opening", "challenger", 40);
    reach(BATTLE_COMMAND);
    press_key(KEY_DOWN);
    look("trainer_cards", "Party", 60);
    // Lowered only after the cards have been pictured, so that the next hit ends the battle.
    game.eparty[0].hp = 1;
    use_move();
    look("trainer_move", "used", 115);
    reach(BATTLE_AFTER_EXPERIENCE);
    look("trainer_level", "level", 30);
    reach(BATTLE_EVOLUTION);
    look("trainer_evolving", "changing", 60);
    reach_line("evolved into");
    look("trainer_evolved", "evolved into", 60);
    reach(BATTLE_WON_TRAINER);
    look("trainer_beaten", "Well fought", 60);
}

TEST_F(BattleScreens, Double) {
    face_trainer({2, 5, 8}, 95);
    game.double_battle = true;
    game.battle_partner = {10, 13};
    game.area = 6;
    game.monsters[1].status = STATUS_POISON;
    game.monsters[1].hp = 9;
    game.eparty[0].status = STATUS_PARALYZE;
    game.eparty[1].status = STATUS_SLEEP;
    enter();
    look("double_opening", "challenger", 40);
    reach(BATTLE_COMMAND);
    look("double_command", "+", 60);
    // Both sides get the same seven stages, covering the span from -6 to 6 with zeros between.
    battle().sides[SIDE_PLAYER].battle_stats = battle().sides[SIDE_ENEMY_SECOND].battle_stats = {2, 0, -1, 6, 0, -6, 1};
    // Tab is held here, not tapped as in Wild, and is released before the next move is chosen.
    set_key(KEY_TAB, true);
    look("double_stages");
    set_key(KEY_TAB, false);
    // In a double battle a move also needs a target, so move and confirmation are given twice
    // before the turn can run on to the party screen.
    use_move();
    look("double_target", "target");
    confirm();
    use_move();
    confirm();
    reach(BATTLE_PARTY);
    look("double_party");
}

TEST_F(BattleScreens, Defeat) {
    face_trainer({2}, 95);
    // With the other three slots empty, the battle is lost as soon as the first creature faints.
    game.monsters[1] = game.monsters[2] = game.monsters[3] = {};
    game.monsters[0].status = STATUS_POISON;
    game.eparty[0].status = STATUS_SLEEP;
    game.monsters[0].hp = 1;
    game.battle_toggle = true;
    begin();
    use_move();
    reach(BATTLE_ALL_FAINTED);
    look("defeat_fainted", "None of your", 50);
    confirm();
    look("defeat_game_over", "dark");
}

TEST_F(BattleScreens, KoreanFonts) {
    set_language(LANG_KOREAN);
    ADD_WILD_ENEMY_MONSTER(0, 5);
    game.monsters[0].level = 90;
    // Comes after the new level, because max_hp() works from the creature as it stands; the old
    // hit points belong to level 24.
    game.monsters[0].hp = max_hp(game.monsters[0]);
    game.monsters[0].nickname = "불꽃여우";
    begin();
    look("korean_command", "불꽃여우", 60);
    choose(COMMAND_FIGHT);
    look("korean_moves", "x Dmg");
    press_key(KEY_TAB);
    look("korean_move_info");
}

/// Hangul nearly fills a row of the command menu: the rows must not run together, nor a label over its bar's edge.
TEST_F(BattleScreens, KoreanCommandRowsKeepClearOfEachOtherAndOfTheirBar) {
    set_language(LANG_KOREAN);
    ADD_WILD_ENEMY_MONSTER(0, 5);
    begin();
    reach(BATTLE_COMMAND);
    // The labels' column, clear of the icons and of the touch buttons, and a column of the bar beyond the labels.
    constexpr int LABELS_LEFT = 178, LABELS_RIGHT = 212, BAR_COLUMN = 245, PANEL_TOP = 100;
    constexpr Color BAR_EDGE = hex(0xFFD447);
    for (int chosen = COMMAND_FIGHT; chosen <= COMMAND_RUN; ++chosen) {
        // The choice is set directly rather than by keys, so a frame has to pass and the picture
        // be painted anew before its pixels are read.
        battle().command = chosen;
        step();
        paint();
        const Image& picture = game_picture();
        // The first and last inked row of each label. A glyph is at most ten rows tall, and may have a gap inside.
        constexpr int GLYPH_HEIGHT = 10;
        std::vector<std::pair<int, int>> labels;
        for (int y = PANEL_TOP; y < SCREEN_HEIGHT; ++y) {
            const Pixel* row = picture.row(y);
            const auto inked = [](Pixel p) { return (p & WHITE) == INK; };
            // A row inked all along is the panel's edge.
            const int ink = std::count_if(row + LABELS_LEFT, row + LABELS_RIGHT, inked);
            if (ink == 0 || ink == LABELS_RIGHT - LABELS_LEFT) continue;
            // The distance is taken from the label's first row, so a gap inside a glyph does not
            // split it. A label starting at row 110 takes in ink up to row 119, and ink at row 120
            // starts the next.
            if (!labels.empty() && y - labels.back().first < GLYPH_HEIGHT)
                labels.back().second = y;
            else
                labels.emplace_back(y, y);
        }
        // Stops the test here, since the lines below index labels by row and by choice.
        ASSERT_EQ(labels.size(), COMMAND_COUNT) << "row " << chosen;
        for (int row = 1; row < COMMAND_COUNT; ++row) {
            // A difference of 3 means two blank rows: ink ending at row 119 and starting again at
            // 122 leaves 120 and 121 free.
            EXPECT_GE(labels[row].first - labels[row - 1].second, 3) << "rows " << row - 1 << " and " << row;
        }

        const auto [ink_top, ink_bottom] = labels[chosen];
        const auto colour = [&](int y) { return picture.row(y)[BAR_COLUMN] & WHITE; };
        // Sampled beside the middle of the label, where the bar must be; for ink from 110 to 119
        // that is row 114.
        const auto fill = colour((ink_top + ink_bottom) / 2);
        const auto on_bar = [&](int y) {
            return y >= 0 && y < SCREEN_HEIGHT && (colour(y) == fill || colour(y) == BAR_EDGE);
        };
        // Both ends start at the ink and move outwards until a row is neither fill nor edge, or
        // the picture ends. The bar must reach at least one row past the ink on either side.
        int bar_top = ink_top, bar_bottom = ink_bottom;
        while (on_bar(bar_top - 1)) --bar_top;
        while (on_bar(bar_bottom + 1)) ++bar_bottom;
        EXPECT_TRUE(on_bar(ink_top) && on_bar(ink_bottom)) << "row " << chosen;
        EXPECT_LT(bar_top, ink_top) << "row " << chosen;
        EXPECT_GT(bar_bottom, ink_bottom) << "row " << chosen;
    }
}

TEST_F(BattleScreens, JapaneseNames) {
    set_language(LANG_JAPANESE);
    ADD_WILD_ENEMY_MONSTER(0, 5);
    begin();
    look("japanese_command", "", 60);
    choose(COMMAND_FIGHT);
    look("japanese_moves", "x Dmg");
}

/// Japanese names stand a pixel lower and further right on their plates than the same letters in other languages.
TEST_F(BattleScreens, AJapaneseNameStandsAPixelLowerAndRight) {
    ADD_WILD_ENEMY_MONSTER(0, 5);
    game.monsters[0].nickname = "Abc";
    begin();
    step(60);
    // Copies 90 by 14 pixels from (136, 70), so the first picture can still be compared after the
    // screen is painted again.
    const auto name_band = [this] {
        // The player's plate and the row of its name.
        Image band({90, 14});
        paint();
        const Image& picture = game_picture();
        for (int y = 0; y < band.height; ++y) std::copy_n(picture.row(70 + y) + 136, band.width, band.row(y));
        return band;
    };
    const Image english = name_band();
    set_language(LANG_JAPANESE);
    step();
    const Image japanese = name_band();
    const auto inked = [](const Image& image, int x, int y) { return (image.row(y)[x] & WHITE) == INK; };

    int moved = 0;
    // Both loops stop one short of the border because the pixel to the lower right is read too.
    for (int y = 0; y + 1 < english.height; ++y) {
        for (int x = 0; x + 1 < english.width; ++x) {
            // Ink that is still there in the Japanese picture proves nothing, as another part of
            // the letter may cover it. If (10, 4) loses its ink, (11, 5) must have it.
            if (!inked(english, x, y) || inked(japanese, x, y)) continue;
            ++moved;
            EXPECT_TRUE(inked(japanese, x + 1, y + 1)) << x << ", " << y;
        }
    }
    // Without this, two identical pictures would pass, since the loop would have had nothing to
    // check.
    EXPECT_GT(moved, 5) << "the name moved";
}

}  // namespace
}  // namespace vorlani
