#include "data/elements.h"

namespace vorlani {

// clang-format off
constexpr std::array<std::array<double, ELEMENT_COUNT>, ELEMENT_COUNT> typechart{{
    //              Fir  Gra  Wat  Ele  Dar  Lig  Fly  Fig  Poi  Dra  Fai  Gho  Ice
    /* Fire     */ {  1,   2, 0.5,   1,   1,   1,   1,   1,   1,   1, 0.5,   1,   2},
    /* Grass    */ {0.5,   1,   2,   2,   1,   2, 0.5,   1, 0.5,   1,   1,   1, 0.5},
    /* Water    */ {  2, 0.5,   1, 0.5,   1,   1,   1,   1,   2,   1,   1,   1, 0.5},
    /* Electric */ {  1, 0.5,   2, 0.5,   1,   1,   2,   1, 0.5,   1,   1,   1, 0.5},
    /* Dark     */ {  2,   1,   1,   2,   1, 0.5,   1,   1,   1,   1, 0.5,   1,   1},
    /* Light    */ {  1, 0.5,   1, 0.5,   2,   1,   1,   1,   1, 0.5,   2,   1,   1},
    /* Flying   */ {  1,   2,   1, 0.5, 0.5,   1,   1,   2,   1,   1,   1,   1, 0.5},
    /* Fighting */ {  1,   1,   1,   1,   2,   2, 0.5,   1, 0.5,   1, 0.5,   0,   2},
    /* Poison   */ {  1,   2,   1,   1,   1,   1,   1,   1, 0.5,   1,   2,   1,   0},
    /* Dragon   */ {  1,   1,   1,   1,   1,   1,   1,   1,   1,   2, 0.5,   1, 0.5},
    /* Fairy    */ {  2,   1,   1,   1,   1, 0.5,   1,   1,   2,   2, 0.5,   1,   1},
    /* Ghost    */ {  1,   1,   1,   1,   1,   1,   1,   0,   1,   1,   2,   2,   1},
    /* Ice      */ {0.5,   2, 0.5, 0.5,   1,   1,   2,   1,   1,   2,   1, 0.5, 0.5},
}};
// clang-format on

double TYPE_EFF(Element move, Element defender1, Element defender2) {
    const double first = typechart[move][defender1];
    return defender2 == ELEMENT_NONE ? first : first * typechart[move][defender2];
}

double CHECK_STAB(Element own1, Element own2, Element move) {
    if (move != own1 && move != own2) return 1;
    return own2 == ELEMENT_NONE ? 2 : 1.5;
}

}  // namespace vorlani
