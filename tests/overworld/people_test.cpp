/*
 * Talks to characters, trainers and things placed just below the player, and checks what each
 * press of confirm brings about. meet() builds the room and hands back the one placed. From there
 * confirm() opens a talk or cuts the typing short, and read_page() waits for the typing to end
 * before it confirms. Trainers adds a message key, a team and accept(), which answers Yes if there
 * is a question. The party, the trainer records and game.interacting live in the shared game state
 * and outlast a room, so tests that loop over cases reset them by hand.
 */
#include "overworld/people.h"

#include "battle/entry.h"
#include "data/party.h"
#include "foundation/sound.h"
#include "overworld/creatures.h"
#include "overworld/overworld_fixture.h"
#include "overworld/terrain.h"

namespace vorlani {
namespace {

class People : public OverworldFixture {
public:
    // Gives every test a creature that can fight, as no battle starts without one.
    People() { ADD_PLAYER_MONSTER(3, 5); }

    /// Puts one in front of the player, with those pages.
    template <class Kind, class Override>
    Kind& meet(const Pages& pages, Override override_defaults) {
        // The recipe is stored and run when the room is built, so it holds copies of the pages and
        // the override. The pages go in after creation and replace the text of a message key; an
        // empty list leaves that text in place.
        enter(FIELD, [=] {
            Kind& talker = place<Kind>(2, 3, override_defaults);
            if (!pages.empty()) talker.dialogue = pages;
        });
        return *first<Kind>();
    }
};

TEST_F(People, ConfirmFinishesAPageBeforeTurningItAndTheTalkHasACoolDown) {
    Npc& npc = meet<Npc>({"A rather long first page.", "Bye."}, [](Npc&) {});
    // The first press opens the talk, the second completes the page that is still typing, and the
    // third turns it.
    confirm();
    EXPECT_EQ(npc.dir, DIR_UP);
    confirm();
    EXPECT_EQ(npc.msg, 0);
    confirm();
    EXPECT_EQ(npc.msg, 1);
    read_page();
    EXPECT_FALSE(game.interacting);

    // So soon after the close this press is ignored. After 40 more frames the same press opens the
    // talk again.
    confirm();
    EXPECT_FALSE(game.interacting);
    step(40);
    confirm();
    EXPECT_TRUE(game.interacting);
}

TEST_F(People, ANewLanguageReachesThoseAlreadyPlacedEvenDuringATalk) {
    constexpr int PORCH_LIGHTS = 2;
    Npc& npc = meet<Npc>({}, [](Npc& placed) { placed.my_message_key = PORCH_LIGHTS; });
    Npc& given = place<Npc>(0, 0, [](Npc& placed) { placed.my_message_key = PORCH_LIGHTS; });
    // These lines replace those of the key. The key stays set, yet a change of language must not
    // bring its text back.
    given.dialogue = {"A line of the room's own."};
    confirm();
    confirm();
    confirm();
    ASSERT_EQ(npc.msg, 1);

    set_key(KEY_LEFT_CONTROL, true);
    press_key('L');
    set_key(KEY_LEFT_CONTROL, false);
    ASSERT_EQ(text_state.language, LANG_JAPANESE);
    step();
    EXPECT_EQ(npc.dialogue, assign_text(PORCH_LIGHTS));
    EXPECT_EQ(npc.msg, 1);
    // Only the first six bytes are looked for, so the check does not depend on the whole page
    // being drawn.
    EXPECT_TRUE(drew_text(npc.dialogue[1].substr(0, 6)));
    EXPECT_EQ(given.dialogue, Pages{"A line of the room's own."});
    read_page();

    const Monster& kitten = meet<Monster>({}, [](Monster& placed) { placed.image_index = 0; });
    // The language moves on from Japanese to Spanish after the creature was placed, so a name
    // fixed at its creation would be out of date.
    set_key(KEY_LEFT_CONTROL, true);
    press_key('L');
    set_key(KEY_LEFT_CONTROL, false);
    confirm();
    EXPECT_EQ(kitten.my_name, species_name(0)) << "in Spanish";
}

TEST_F(People, ANurseHealsOnTheLastPageAndAOnePageBedOnClosing) {
    monster_record& lead = game.monsters[0];
    lead.hp = 1;
    meet<Npc>({"One", "Two"}, [](Npc& npc) { npc.nurse = true; });
    // This shows page one of two, which must not heal yet. The read_page() below turns to the last
    // page, and that does.
    confirm();
    EXPECT_EQ(lead.hp, 1);
    read_page();
    EXPECT_EQ(lead.hp, max_hp(lead));
    read_page();

    lead.hp = 1;
    meet<ObjectDialogue>({"Zzz"}, [](ObjectDialogue& bed) { bed.nurse = true; });
    // A single page is already the last one when the talk opens, so there is no turn to heal on
    // and the closing press has to do it.
    confirm();
    read_page();
    EXPECT_EQ(lead.hp, max_hp(lead));
}

TEST_F(People, AnActionThatClearsTheListEndsIt) {
    Character& giver = meet<Character>({"Here."}, [](Character&) {});
    int runs = 0;
    // The second action empties the list that is being run. The third must then not be reached,
    // and the second talk finds nothing left, which makes one run. Going on to the third would
    // make two, and keeping the list four.
    giver.actions = {[&](NpcBase&) { ++runs; }, [](NpcBase& self) { self.actions.clear(); }, [&](NpcBase&) { ++runs; }};
    for (int talk = 0; talk < 2; ++talk) {
        read_page();
        read_page();
    }
    EXPECT_EQ(runs, 1);
}

TEST_F(People, ThePartyBathesOnce) {
    ADD_PLAYER_MONSTER(6, 5);
    ADD_PLAYER_MONSTER(9, 5);
    meet<Npc>({"One", "Two"}, [](Npc& keeper) { keeper.onsen = true; });
    // Opening, turning and closing take three presses, so six are enough for two talks. There must
    // still be just two bathers, the second of them species 9.
    for (int page = 0; page < 6; ++page) read_page();
    const auto bathers = all<Monster>();
    ASSERT_EQ(bathers.size(), 2);
    EXPECT_EQ(bathers[1]->image_index, 9);
    EXPECT_EQ((Point{bathers[1]->x, bathers[1]->y}), (Point{3 * TILE, 8 * TILE}));
}

class Trainers : public People {
public:
    static constexpr int KEY = 7;

    template <class Override>
    Trainer& meet_trainer(Override override_defaults, int level = 10) {
        // The key is set before the override runs, so a test can replace it, even with NONE.
        Trainer& trainer = meet<Trainer>({"Hi!"}, [=](Trainer& placed) {
            placed.my_message_key = KEY;
            override_defaults(placed);
        });
        // The team belongs to the placed trainer, so it can only be filled once meet() has built
        // the room.
        ADD_TRAINER_MONSTER(trainer.my_team, 12, level);
        return trainer;
    }

    void accept() {
        confirm();
        read_page();
        // The last press is made only if a question is waiting, since otherwise it would not be an
        // answer. Yes is selected from the start, so no arrow key is needed.
        if (first<Trainer>()->yesno != YESNO_NONE) confirm();
    }
};

TEST_F(Trainers, TheBoxAsksOnYesAndNoBringsTheMusicBack) {
    Trainer& trainer = meet_trainer([](Trainer&) {});
    confirm();
    read_page();
    EXPECT_EQ(trainer.yesno, YESNO_YES);
    step();
    EXPECT_TRUE(drew_text("Accept the battle?"));
    EXPECT_FALSE(drew_text("Hi!"));
    press_key(KEY_DOWN);
    confirm();
    EXPECT_FALSE(game.interacting || battle_starting());
    EXPECT_FALSE(sound_is_playing(snd_encounter_01) || sound_is_paused(sound_state.BGM));

    // The No given before must not be remembered: Yes is selected again, and the last confirm
    // starts the battle without an arrow key.
    confirm();
    read_page();
    EXPECT_TRUE(drew_text("Accept the battle?")) << "each talk asks afresh";
    confirm();
    EXPECT_TRUE(battle_starting());
}

TEST_F(Trainers, SpeakALanguageChosenAfterTheyWerePlaced) {
    const Trainer& trainer = meet<Trainer>({}, [](Trainer& placed) { placed.my_message_key = KEY; });
    set_key(KEY_LEFT_CONTROL, true);
    press_key('L');
    set_key(KEY_LEFT_CONTROL, false);
    ASSERT_EQ(text_state.language, LANG_JAPANESE);
    step();
    EXPECT_EQ(trainer.dialogue, assign_text(KEY, MessageFile::TRAINER));
}

TEST_F(Trainers, StoryTalkersAndTrainersNoteTheKeyATalkWasOpenedWith) {
    // The key changes from 7 to 8 while the talk is open. trainer_num must still be 7 after the
    // closing press, because the talk counts for the key it was opened with.
    const auto noted_key = [this](auto& talker) {
        talker.my_message_key = KEY;
        confirm();
        talker.my_message_key = KEY + 1;
        read_page();
        return talker.trainer_num;
    };
    EXPECT_EQ(noted_key(meet<Character>({"Hi!"}, [](Character&) {})), KEY);
    EXPECT_EQ(noted_key(meet<ObjectDialogue>({"Hi!"}, [](ObjectDialogue&) {})), KEY);
    EXPECT_EQ(noted_key(meet_trainer([](Trainer&) {})), KEY);
}

TEST_F(Trainers, YesSetsTheBattleUpAndTheCameraEntersItOnTheFiftiethFrame) {
    game.world_battle = true;
    meet_trainer([](Trainer& trainer) {
        trainer.dark_team = trainer.is_a_double_battle = trainer.main_quest_advancing_battle = true;
        trainer.double_partner = 4;
    });
    accept();
    EXPECT_TRUE(game.trainer && game.double_battle && game.eparty[0].dark() && game.world_battle_temp_disable);
    EXPECT_EQ(game.trainer_battling, KEY);
    EXPECT_EQ(game.quest_battle, QUEST_MAIN);
    EXPECT_EQ(game.battle_partner[1], 4);

    // After 47 frames the room is the same and one frame later it is rm_battle, so an error of a
    // single frame either way fails. The battle leaves the map although world_battle is on, as
    // world_battle_temp_disable was set above.
    step(47);
    EXPECT_EQ(current_room(), rm_worldmap);
    step();
    EXPECT_EQ(current_room(), rm_battle);
    EXPECT_EQ(game.start_y, 2 * TILE);
}

TEST_F(Trainers, RematchesGrowFromTheTenthDefeat) {
    // Nine wins add nothing, ten add 1 level and twenty add 4. From level 118 that would give 122,
    // but the level stops at 120.
    for (auto [wins, level, expected] : {std::array{9, 10, 10}, {10, 10, 11}, {20, 10, 14}, {20, 118, 120}}) {
        game.trainers[KEY] = wins;
        // The battle accepted in the round before still holds the input, which would keep the next
        // talk from opening.
        game.interacting = false;
        meet_trainer([](Trainer& trainer) { trainer.rebattleable = true; }, level);
        accept();
        EXPECT_EQ(game.eparty[0].level, expected);
        EXPECT_EQ(game.eparty[0].hp, max_hp(game.eparty[0]));
    }
}

TEST_F(Trainers, TheBeatenTheRobbedAndTheKeylessOfferNoBattle) {
    // In turn: beaten once with no rematch allowed, marked as refusing, and without a key while
    // the record is empty.
    for (auto [key, record] : {std::pair{KEY, 1}, {KEY, TRAINER_REFUSES}, {NONE, 0}}) {
        game.trainers[KEY] = record;
        meet_trainer([key = key](Trainer& trainer) { trainer.my_message_key = key; });
        confirm();
        read_page();
        EXPECT_FALSE(game.interacting) << key << " " << record;
    }

    game.trainers[KEY] = 1;
    // Placed without meet_trainer(), which would go on to fill the team of a trainer who must not
    // exist here.
    enter(FIELD, [] {
        place<Trainer>(2, 3, [](Trainer& trainer) {
            trainer.my_message_key = KEY;
            trainer.vanish_post_battle = true;
        });
    });
    EXPECT_FALSE(exists<Trainer>());
}

TEST_F(Trainers, NoBattleStartsWithoutACreatureThatCanFight) {
    game.area = 2;
    inv_giveitem(ITEM_ROD);
    const std::pair<const char*, std::function<void()>> starters[] = {
        {"grass",
         [&] {
             enter({"@\"."});
             // With the count at 1, the first step into the grass is the one that brings the
             // encounter.
             player().encounter_steps = 1;
             walk(KEY_RIGHT);
         }},
        {"whirlpool",
         [&] {
             enter(FIELD, [] {
                 Whirlpool& pool = place<Whirlpool>(2, 3);
                 pool.alarm[0] = TIMER_IDLE;
                 pool.image_index = 5;
             });
             walk(KEY_DOWN);
         }},
        {"trainer",
         [&] {
             meet_trainer([](Trainer&) {});
             accept();
         }},
        {"fishing",
         [&] {
             const Fishing& spot = meet<Fishing>({}, [](Fishing&) {});
             confirm();
             read_page();
             // A party that cannot fight gets no question to answer, and the wait below then runs
             // its full 300 frames. Its result is dropped because the loop at the end judges both
             // outcomes.
             if (spot.yesno != YESNO_NONE) confirm();
             (void)step_until(battle_starting, 300);
         }},
    };
    const struct {
        const char* party;
        double hp;
        bool fights;
    } parties[] = {{"fit", 20, true}, {"none", NONE, false}, {"fainted", 0.5, false}};
    // An hp of NONE means no creature at all. Half a point must count as fainted, just as zero
    // would.
    for (const auto& [party, hp, fights] : parties) {
        for (const auto& [starter, start] : starters) {
            game.monsters = {};
            game.interacting = false;
            if (hp != NONE) {
                ADD_PLAYER_MONSTER(3, 5);
                game.monsters[0].hp = hp;
            }
            start();
            const bool started = battle_starting() || exists<BattleTransition>();
            EXPECT_EQ(started, fights) << starter << " with a party " << party;
            // And the player may walk on.
            EXPECT_EQ(game.interacting, fights) << starter << " with a party " << party;
            // A transition left over from this case would pass for a started battle in the next
            // one.
            destroy<BattleTransition>();
        }
    }
}

TEST_F(People, FishingTakesARodAndTheBestOneSetsTheLevel) {
    meet<Fishing>({}, [](Fishing&) {});
    confirm();
    read_page();
    EXPECT_FALSE(game.interacting);

    // With both rods carried the better one decides, which gives the level of 34 checked at the
    // end.
    inv_giveitem(ITEM_ROD);
    inv_giveitem(ITEM_MASTER_ROD);
    confirm();
    read_page();
    confirm();
    EXPECT_TRUE(player().fishing);
    confirm();
    ASSERT_TRUE(step_until(battle_starting, 300));
    EXPECT_EQ(game.eparty[0].level, 34);
}

}  // namespace
}  // namespace vorlani
