/*
 * Gives a species its cry, a text and a sound, by searching a table of species ranges. species_cry
 * walks CRIES from the top and returns the entry of the first range that holds the number. The
 * ranges follow each other from 0 to 143 without gap or overlap, so the default after the loop
 * serves only numbers outside them.
 */
#include "data/species.h"
#include "foundation/sounds.h"

namespace vorlani {
namespace {

// Shared by many rows that differ only in their sound, and by the default, so a change here shows
// in all of them.
constexpr std::string_view COMMON_CRY = "Waka waka!";

// Both ends are inclusive, so a row for a single species repeats its number, as {26, 26} does.
// When a range is split, the new bounds must meet without sharing a number, or the earlier row
// wins.
struct CryRange {
    int first_species, last_species;
    Cry cry;
};

// clang-format off
constexpr CryRange CRIES[] = {
    {0, 2, {"Roaaar!", snd_dog}},
    {3, 5, {"Bii, Bii..", snd_robot}},
    {6, 8, {"Biri biri, biri biri!", snd_fish}},
    {9, 11, {"Wachi wachi!", snd_cat}},
    {12, 13, {"Nyaaa", snd_cat}},
    {14, 15, {"Kara kara!", snd_robot}},
    {16, 17, {"Brriiii~", snd_cat}},
    {18, 19, {"Woka woka.", snd_dog}},
    {20, 21, {"Gecha gecha.", snd_fish}},
    {22, 23, {"Brriiii~", snd_cat}},
    {24, 25, {"Wishh wishh.", snd_fish}},
    {26, 26, {"Bunniiiii!", snd_cute}},
    {27, 29, {"Knyaaa!", snd_cat}},
    {30, 31, {"Moisa Moisa!", snd_cute}},
    {32, 33, {"Zizzi, zizzi", snd_robot}},
    {34, 35, {"Flip, flip!", snd_robot}},
    {36, 38, {"Nya nyaa.", snd_cat}},
    {39, 40, {"Hnn, ha!", snd_cat}},
    {41, 42, {"Kecha kecha kecha", snd_robot}},
    {43, 44, {"Briik briiik.", snd_cute}},
    {45, 46, {"..................", snd_robot}},
    {47, 48, {"Wahhh lililil~", snd_robot}},
    {49, 51, {"", snd_fish}},
    {52, 53, {COMMON_CRY, snd_cat}},
    {54, 59, {"CHI CHi Chi chi..", snd_cat}},
    {60, 61, {"Schithhh..", snd_robot}},
    {62, 62, {"Wone!", snd_dog}},
    {63, 65, {"Graaa!", snd_dog}},
    {66, 68, {"Krika krika!", snd_robot}},
    {69, 71, {"Grrreeeeeya!", snd_dog}},
    {72, 73, {"Whoowowowo..", snd_robot}},
    {74, 75, {COMMON_CRY, snd_cute}},
    {76, 78, {"Crooooaak", snd_robot}},
    {79, 80, {COMMON_CRY, snd_cute}},
    {81, 81, {COMMON_CRY, snd_dog}},
    {82, 82, {COMMON_CRY, snd_robot}},
    {83, 84, {COMMON_CRY, snd_dog}},
    {85, 85, {COMMON_CRY, snd_robot}},
    {86, 87, {COMMON_CRY, snd_dog}},
    {88, 88, {COMMON_CRY, snd_robot}},
    {89, 92, {COMMON_CRY, snd_cute}},
    {93, 95, {COMMON_CRY, snd_cat}},
    {96, 96, {COMMON_CRY, snd_dog}},
    {97, 98, {COMMON_CRY, snd_cute}},
    {99, 103, {COMMON_CRY, snd_fish}},
    {104, 104, {COMMON_CRY, snd_dog}},
    {105, 105, {COMMON_CRY, snd_cat}},
    {106, 106, {COMMON_CRY, snd_fish}},
    {107, 107, {COMMON_CRY, snd_dog}},
    {108, 108, {COMMON_CRY, snd_cute}},
    {109, 113, {COMMON_CRY, snd_dog}},
    {114, 116, {"Biririii!", snd_fish}},
    {117, 118, {COMMON_CRY, snd_dog}},
    {119, 119, {COMMON_CRY, snd_robot}},
    {120, 121, {COMMON_CRY, snd_dog}},
    {122, 122, {COMMON_CRY, snd_fish}},
    {123, 125, {COMMON_CRY, snd_cute}},
    {126, 126, {COMMON_CRY, snd_fish}},
    {127, 128, {COMMON_CRY, snd_cute}},
    {129, 132, {COMMON_CRY, snd_dog}},
    {133, 133, {COMMON_CRY, snd_cute}},
    {134, 134, {COMMON_CRY, snd_dog}},
    {135, 136, {COMMON_CRY, snd_cute}},
    {137, 137, {COMMON_CRY, snd_cat}},
    {138, 138, {COMMON_CRY, snd_cute}},
    {139, 139, {COMMON_CRY, snd_cat}},
    {140, 140, {COMMON_CRY, snd_cute}},
    {141, 142, {COMMON_CRY, snd_fish}},
    {143, 143, {COMMON_CRY, snd_cute}},
};
// clang-format on

}  // namespace

// Species 55 passes over the rows before the one for 54 to 59, whose cry it gets.
Cry species_cry(int species) {
    for (const CryRange& range : CRIES) {
        if (species >= range.first_species && species <= range.last_species) return range.cry;
    }
    // Reached for NONE, which is -1, and for 144 and up, so the caller gets a cry for any number.
    return {COMMON_CRY, snd_dog};
}

}  // namespace vorlani
