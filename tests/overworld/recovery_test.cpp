/*
 * Checks what is put right or caught up on when a room is entered or the player is sent home. Each
 * test prepares the shared game state first and then calls enter(), because the entry itself is
 * what sets the repairs off.
 */
#include "data/party.h"
#include "overworld/overworld_fixture.h"

namespace vorlani {
namespace {

using Recovery = OverworldFixture;

TEST_F(Recovery, TheMainStageIsBroughtIntoLine) {
    // Corrections go both ways: 31 rises to 32 once trainer 76 is beaten, while 41 falls to 36, or
    // to 39 with the game beaten. Stage 37 in area 73 stays.
    const struct {
        int stage, area, beaten_trainer;
        bool beat_the_game;
        int expected;
    } cases[] = {
        {31, 1, 76, false, 32}, {41, 1, 0, false, 36},  {41, 1, 0, true, 39},
        {37, 73, 0, true, 37},  {39, 95, 0, false, 40}, {15, 1, 45, false, 20},
    };
    define(rm_houses, FIELD);
    for (const auto& story : cases) {
        // Starts each row afresh, so the single ITEM_RETURN_HOME counted below was handed out by
        // this entry.
        game = {};
        game.quest[QUEST_MAIN] = story.stage;
        game.quest[QUEST_FAIRY_ISLAND] = 1;
        game.area = story.area;
        game.trainers[story.beaten_trainer] = 1;
        game.beat_the_game = story.beat_the_game;
        enter(FIELD);
        EXPECT_EQ(game.quest[QUEST_MAIN], story.expected) << "from stage " << story.stage;
        EXPECT_EQ(inv_count(ITEM_RETURN_HOME), 1);
    }
    // The last row also moves the player to another room, at 1216 / 16 = row 76, far below the six
    // rows drawn.
    EXPECT_EQ(current_room(), rm_houses);
    EXPECT_EQ(player().y, 1216);
}

TEST_F(Recovery, InTheLostMonstersModeEveryFaintedCreatureGoes) {
    game.game_mode = GAME_MODE_LOST_MONSTERS;
    for (int species = 1; species <= 4; ++species) ADD_PLAYER_MONSTER(species, 5);
    // Two neighbours faint, so a removal that skipped the slot closing up behind it would leave
    // species 2.
    game.monsters[0].hp = game.monsters[1].hp = game.monsters[3].hp = 0;
    enter(FIELD);
    EXPECT_EQ(party_count(), 1);
    EXPECT_EQ(game.monsters[0].species, 3);
}

TEST_F(Recovery, GoingHomeHealsAndSoSavesOnlyOnceThere) {
    ADD_PLAYER_MONSTER(3, 5);
    game.monsters[0].hp = 1;
    game.surfing = true;
    define(rm_houses, FIELD);
    enter(FIELD);
    player().start_going_home();
    ASSERT_TRUE(step_until([] { return current_room() == rm_houses; }, 60));
    // Still unhealed in the frame of the arrival; the healing follows one frame later.
    EXPECT_EQ(game.monsters[0].hp, 1);
    step();
    EXPECT_EQ(game.monsters[0].hp, max_hp(game.monsters[0]));
    EXPECT_EQ(position(), (Point{24, 3}));
    EXPECT_FALSE(game.surfing || game.interacting);
}

TEST_F(Recovery, ANewQuestNoticeWaitsForACalmMomentOutdoors) {
    QUEST_BANNER();
    enter(FIELD, {}, rm_houses);
    // 70 frames outlast the 61 allowed below, so a notice that did not wait would have shown by
    // then.
    step(70);
    game.interacting = true;
    enter(FIELD);
    step(70);
    EXPECT_TRUE(game.quest_banner_pending);
    game.interacting = false;
    EXPECT_TRUE(step_until([] { return game.quest_notif_timer > 0; }, 61));
}

}  // namespace
}  // namespace vorlani
