/*
 * Turns a condition into one bit for each made-up game, so that conditions written differently can
 * be compared by their results.
 */
#include "content/gate.h"

#include <cstdint>

#include "data/constants.h"
#include "runtime/geometry.h"

namespace vorlani {
namespace {

std::uint64_t scrambled(std::uint64_t number) {
    for (int pass = 0; pass < 3; ++pass) number = (number ^ number >> 31) * 0x9E3779B97F4A7C15;
    return number >> 32;
}

double made_up(std::uint64_t story, Fact fact, int index) {
    // Story 1, fact 2 and index 3 pack into 0x10203. The same three give the same value in every
    // Gate, without which bits could not be compared.
    const std::uint64_t dice = scrambled(story << 16 | static_cast<int>(fact) << 8 | index);
    switch (fact) {
        case Fact::Quest: return dice % (index == QUEST_MAIN ? 41 : index == QUEST_FAIRY_ISLAND ? 20 : 7);
        // The cast comes before the subtraction, since 0 - 1 would wrap around in an unsigned
        // type.
        case Fact::Trainer: return static_cast<int>(dice % 5) - 1;
        case Fact::Character: return dice % 7;
        case Fact::ItemCount: return dice % 3;
        case Fact::SpeciesCaught: return dice % 40;
        case Fact::Badges: return dice % 10;
        case Fact::StartX: return (500 + dice % 64) * TILE;
        case Fact::StartY: return (40 + dice % 64) * TILE;
        default: return dice % 2;
    }
}

}  // namespace

Gate::Gate(const Condition& condition) : Gate() {
    if (condition.unconditional()) return;
    for (std::size_t story = 0; story < holds_.size(); ++story)
        holds_[story] = condition.holds([=](Fact fact, int index) { return made_up(story, fact, index); });
}

}  // namespace vorlani
