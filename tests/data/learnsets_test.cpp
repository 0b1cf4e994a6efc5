/*
 * Holds the generated move lists of species fixed. Three learnsets are spelled out in readable
 * form, and one hash over the whole `movepool` catches a change in the others. Both checks go
 * through `written`, so its format is part of the expected values. The last test replaces the move
 * table and rebuilds the lists with init_battles.
 */
#include "data/learnsets.h"

#include <fmt/format.h>

#include "data/moves.h"
#include "data/startup.h"
#include "runtime/system.h"
#include "support/game_fixture.h"

namespace vorlani {
namespace {

using Learnsets = GameFixture;

/// As "move@level move@level".
std::string written(const learnset& moves) {
    std::string text;
    for (const auto [move, level] : moves) text += fmt::format("{}{}@{}", text.empty() ? "" : " ", move, level);
    return text;
}

TEST_F(Learnsets, GrowFromWeakToStrongWithSignatureMovesMergedIn) {
    EXPECT_EQ(written(movepool[0]),
              "42@1 2@1 36@3 3@5 31@7 105@9 86@10 8@11 136@13 115@15 1@18 67@21 37@24 5@27 106@30 15@33 130@36 41@39 "
              "7@42 40@44 107@46 16@48 9@51 39@54");
    EXPECT_EQ(written(movepool[6]),
              "0@1 2@1 13@3 3@5 56@7 8@9 28@11 1@13 117@15 5@18 6@21 50@24 15@27 12@30 7@33 133@36 16@39 30@42 29@44 "
              "34@46 82@48");
    EXPECT_EQ(written(movepool[8]),
              "46@1 45@1 44@3 48@5 74@7 29@9 28@11 2@13 138@15 3@18 103@20 30@21 8@24 126@27 1@30 132@33 5@36 81@39 "
              "15@42 34@44 7@46 33@48 16@51 59@51 89@54");
}

// One changed stat or move can reshuffle many learnsets. Compare `tables` in the drive tool before accepting that.
TEST_F(Learnsets, OfAllSpeciesStayAsTheyAre) {
    std::string all;
    // The line end after each species keeps the borders between lists in the hash.
    for (const learnset& moves : movepool) all += written(moves) + "\n";
    EXPECT_EQ(sha1_hex(all), "2cce313d07e8306af4d9017335c447a3361fd763");
}

TEST_F(Learnsets, FollowAnOverriddenMoveTableEvenWithoutAnyDamageMove) {
    std::string harmless;
    for (int move = 0; move < MOVE_COUNT; ++move) harmless += fmt::format("[Move_{}]\nVal4=-1\n", move);
    put_file("movedex.ini", harmless);
    // The file has to be in place before this call, which rebuilds the lists. Species 6 otherwise
    // starts with 0@1 and 2@1; now 2@1 alone is left at level 1.
    init_battles();
    EXPECT_EQ(movepool[6].front(), (LearnedMove{2, 1}));
    EXPECT_EQ(learnable_moves(6, 1).size(), 1u);
}

}  // namespace
}  // namespace vorlani
