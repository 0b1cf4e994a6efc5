/*
 * Checks a monster record's computed stats, its numbered fields and its repair by make_valid.
 * get_field and set_field reach a record by field number, and written-out lists hold each number
 * to its place. make_valid runs after the fields are set: it has to leave a sound record alone and
 * empty or trim a damaged one.
 */
#include "data/monster.h"

#include <gtest/gtest.h>

#include "data/monster_fields.h"

namespace vorlani {
namespace {

TEST(Monster, StatsComeFromSpeciesLevelAffinityAndEffort) {
    // Species 16 has 45 in both health and speed.
    monster_record mon{.species = 16, .level = 5, .affinity = {10, 0, 0, 0, 0, 10}};
    // 20 is (2 * 45 + 10) * 5 / 100 + 5 + 10; the speed has 5 in place of the last two terms.
    EXPECT_EQ(max_hp(mon), 20);
    EXPECT_EQ(GET_STAT(mon, STAT_SPEED), 10);

    // Species 122 has 80 in health; the form it shows makes no difference.
    mon = {.species = 122, .level = 50, .effort = {103}, .affinity = {25}, .form_offset = -2};
    // (2 * 80 + 25 + 25) * 50 / 100 + 50 + 10 = 165, where a quarter of the effort of 103 counts
    // as 25.
    EXPECT_EQ(max_hp(mon), 165);
    EXPECT_EQ(shown_species(mon), 120);
}

TEST(Monster, FieldsKeepTheNumbersThatSavesUse) {
    const monster_record mon{.species = 7,
                             .level = 30,
                             .experience = 900,
                             .hp = 12.5,
                             .effort = {5, 10, 15, 20, 25, 30},
                             .affinity = {41, 42, 43, 44, 45, 46},
                             .moves = {{{100, 1}, {101, 2}, {102, 3}, {}}},
                             .variant = VARIANT_DARK,
                             .status = STATUS_SLEEP,
                             .form_offset = -1,
                             .bond = 87,
                             .first_owner = "Sela",
                             .nickname = "Bo"};
    // A value's position is its field number, so an entry put in the middle would shift those
    // after it. The empty fourth move slot reads as -1 for both its move and its uses.
    const FieldValue fields[MONSTER_FIELD_COUNT] = {7.,   30.,  900., 12.5, 5.,  10., 15., 20.,  25., 30., 100.,
                                                    101., 102., -1.,  1.,   2.,  3.,  -1., 8.,   3.,  -1., "Sela",
                                                    0.,   41.,  42.,  43.,  44., 45., 46., "Bo", 0.,  -1., 87.};
    monster_record read;
    for (int field = 0; field < MONSTER_FIELD_COUNT; ++field) {
        EXPECT_EQ(get_field(mon, field), fields[field]) << field;
        // Filled from the list and not from get_field, so a number mixed up in both directions
        // can't cancel itself out.
        set_field(read, field, fields[field]);
    }
    make_valid(read);
    EXPECT_EQ(read, mon);
}

TEST(Monster, TransferFieldsKeepTheNumbersThatCodesUse) {
    const transfer_record mon{7,      30, {100, 101, 102, NONE}, {1, 2, 3, 4, 5, 6}, {5, 10, 15, 20, 25, 30}, 8, "Bo",
                              "Sela", -1};
    // The nickname comes before the first owner here, the other way round from the record above.
    const FieldValue fields[TRANSFER_FIELD_COUNT] = {7., 30., 100., 101., 102., -1., 1.,  2., 3.,   4.,     5.,
                                                     6., 5.,  10.,  15.,  20.,  25., 30., 8., "Bo", "Sela", -1.};
    transfer_record read;
    for (int field = 0; field < TRANSFER_FIELD_COUNT; ++field) {
        EXPECT_EQ(get_field(mon, field), fields[field]) << field;
        set_field(read, field, fields[field]);
    }
    EXPECT_EQ(read, mon);
}

TEST(Monster, ADamagedRecordIsBroughtIntoRange) {
    monster_record mon;
    // 1e300 fits no integer and goes into the text fields too, so set_field has to cope with both
    // the size and the kind of a value.
    for (int field = 0; field < MONSTER_FIELD_COUNT; ++field) set_field(mon, field, 1e300);
    monster_record unknown = mon;
    make_valid(unknown);
    EXPECT_EQ(unknown, monster_record{});

    // An unknown species empties the whole record, but with a real one the other fields are
    // repaired one by one.
    mon.species = 3;
    make_valid(mon);
    EXPECT_EQ(mon.level, MAX_ITEM_LEVEL);
    EXPECT_EQ(mon.form_offset, 0);
    EXPECT_EQ(mon.status, STATUS_NONE);
    EXPECT_EQ(mon.variant, VARIANT_LAST_REBORN);
    EXPECT_EQ(mon.moves[0], MoveSlot{});
    EXPECT_EQ(mon.nickname, "");
}

}  // namespace
}  // namespace vorlani
