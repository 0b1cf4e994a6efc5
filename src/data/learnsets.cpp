/*
 * Works out which moves each species learns and at what level, from its elements, its base stats
 * and the move table. For each species a MoveChooser picks damage and utility moves, arrange()
 * lays them over the fixed levels, and add_signature_moves() puts in the species' own. The results
 * stay in `movepool`, which learnable_moves() reads, so init_movepools() has to run first. Nothing
 * is random: variety comes from using the species number as an offset.
 */
#include "data/learnsets.h"

#include <algorithm>

#include "data/moves.h"

namespace vorlani {

std::array<learnset, monster_count> movepool;

namespace {

using MoveList = std::vector<int>;

/// The level at which the move of each slot is learned.
constexpr std::array MOVEPOOL_LEVELS{1,  1,  3,  5,  7,  9,  11, 13, 15, 18, 21, 24,
                                     27, 30, 33, 36, 39, 42, 44, 46, 48, 51, 54};

constexpr int SECOND_ELEMENT_MOVES = 4;
constexpr int COVERAGE_MOVES = 4;

enum AttackStyle { ATTACK_STYLE_PHYSICAL, ATTACK_STYLE_MAGICAL, ATTACK_STYLE_MIXED };
enum AttackClass { ATTACK_CLASS_OFFENSIVE, ATTACK_CLASS_BALANCED, ATTACK_CLASS_DEFENSIVE };
enum GatherMode { GATHER_MATCHING, GATHER_OTHER, GATHER_UTILITY };

/// How many moves an attack class gets. The matching ones are damage moves of the category it is better at.
struct Quota {
    // `damage` and the two `matching` figures are sizes the list may grow to, not numbers of moves
    // to add.
    int damage, utility, matching, matching_when_mixed;
};
// In the order of AttackClass, which is the index. In each row, damage, utility and COVERAGE_MOVES
// add up to 23, the number of levels: 13 + 6 + 4, 11 + 8 + 4 and 8 + 11 + 4.
constexpr Quota QUOTAS[] = {{13, 6, 11, 6}, {11, 8, 9, 5}, {8, 11, 7, 4}};

int size(const MoveList& list) { return static_cast<int>(list.size()); }
bool holds(const MoveList& list, int move) { return std::ranges::find(list, move) != list.end(); }
void sort_weakest_first(MoveList& list) {
    std::ranges::stable_sort(list, {}, [](int move) { return movedex[move].power; });
}

AttackStyle GET_ATTACK_STYLE(const PerStat<int>& base) {
    const auto [low, high] = std::minmax(base[STAT_ATTACK], base[STAT_MAGIC_ATTACK]);
    // The weaker stat needs 85% of the stronger. Beside an attack of 80 the limit is 68, so a
    // magic attack of 70 makes the species mixed and 65 leaves it physical.
    if (low >= 0.85 * high) return ATTACK_STYLE_MIXED;
    return base[STAT_ATTACK] == high ? ATTACK_STYLE_PHYSICAL : ATTACK_STYLE_MAGICAL;
}

AttackClass GET_ATTACK_CLASS(const PerStat<int>& base) {
    const double offence = std::max(base[STAT_ATTACK], base[STAT_MAGIC_ATTACK]);
    // HP counts half. With a best attack of 100, defences of 60 and 60 and 80 HP, bulk is 160 and
    // the ratio 0.625, just short of offensive, so the species is balanced.
    const double bulk = base[STAT_DEFENSE] + base[STAT_MAGIC_DEFENSE] + 0.5 * base[STAT_MAX_HP];
    if (offence / bulk >= 0.63) return ATTACK_CLASS_OFFENSIVE;
    return offence / bulk <= 0.5 ? ATTACK_CLASS_DEFENSIVE : ATTACK_CLASS_BALANCED;
}

bool suits(int move, GatherMode mode, MoveCategory wanted) {
    if (mode == GATHER_UTILITY) return MOVE_IS_UTILITY(move);
    const move_record& record = movedex[move];
    // A move that heals at least as much as it hits is in neither damage group.
    if (!MOVE_IS_DAMAGE(move) || record.heal_power >= record.power) return false;
    // Matching takes the wanted category, and the other mode takes what is left.
    return (record.category == wanted) == (mode == GATHER_MATCHING);
}

/// An element's moves of one kind: damage moves weakest first, utility moves with the most uses first.
MoveList MOVEPOOL_GATHER(Element element, GatherMode mode, MoveCategory wanted) {
    MoveList list;
    for (int move = 0; move < MOVE_COUNT; ++move) {
        if (movedex[move].element == element && suits(move, mode, wanted)) list.push_back(move);
    }
    if (mode == GATHER_UTILITY) {
        std::ranges::stable_sort(list, {}, [](int move) { return -movedex[move].uses; });
    } else {
        sort_weakest_first(list);
    }
    return list;
}

/// Picks evenly over a sorted list. The offset makes species of the same element pick different members of it.
void MOVEPOOL_SPREAD(const MoveList& list, int wanted, int offset, MoveList& picked) {
    const int count = size(list);
    if (wanted <= 0 || count == 0) return;
    if (wanted >= count) {
        for (int move : list) {
            if (!holds(picked, move)) picked.push_back(move);
        }
        return;
    }
    // For 4 out of 10 moves the step is 2.5. Offset 7 gives a shift of 7 % 3 = 1 and picks places
    // 1, 3, 6 and 8; offset 8 gives 2, 4, 7 and 9.
    const double step = static_cast<double>(count) / wanted;
    const int shift = offset % (static_cast<int>(step) + 1);
    for (int k = 0; k < wanted; ++k) {
        int index = (static_cast<int>(k * step) + shift) % count;
        // Moves on past those already picked, wrapping at the end. If all are taken the pick is
        // dropped, so the result can be shorter than wanted.
        for (int tries = 0; tries < count && holds(picked, list[index]); ++tries) index = (index + 1) % count;
        if (!holds(picked, list[index])) picked.push_back(list[index]);
    }
}

/// Chooses the moves of one species.
class MoveChooser {
public:
    // A missing second element is replaced by Light, and a mixed species counts as physical when
    // its category is chosen.
    explicit MoveChooser(int species)
        : species_(species),
          first_(mondex[species].element1),
          second_(mondex[species].element2 == ELEMENT_NONE ? ELEMENT_LIGHT : mondex[species].element2),
          style_(GET_ATTACK_STYLE(mondex[species].base)),
          wanted_(style_ == ATTACK_STYLE_MAGICAL ? CATEGORY_MAGICAL : CATEGORY_PHYSICAL),
          quota_(QUOTAS[GET_ATTACK_CLASS(mondex[species].base)]) {}

    /// Weakest first.
    MoveList damage_moves() const {
        MoveList moves;
        if (second_ != first_) {
            // The second element goes first, since the main element could otherwise fill the list
            // alone. The next call adds moves of the other category only if fewer than 4 were
            // found.
            fill(moves, SECOND_ELEMENT_MOVES, GATHER_MATCHING, {second_});
            fill(moves, SECOND_ELEMENT_MOVES, GATHER_OTHER, {second_});
        }
        const auto sources = {first_, second_, ELEMENT_LIGHT};
        fill(moves, style_ == ATTACK_STYLE_MIXED ? quota_.matching_when_mixed : quota_.matching, GATHER_MATCHING,
             sources);
        fill(moves, quota_.damage, GATHER_OTHER, sources);
        // A second round of matching moves fills what the other category could not.
        fill(moves, quota_.damage, GATHER_MATCHING, sources);
        // These come on top of the quota and cannot repeat a move, because they avoid the three
        // source elements.
        for (int move : MOVEPOOL_COVER()) moves.push_back(move);
        sort_weakest_first(moves);
        return moves;
    }

    MoveList utility_moves() const {
        MoveList moves;
        fill(moves, quota_.utility, GATHER_UTILITY, {second_, first_, ELEMENT_LIGHT});
        return moves;
    }

private:
    /// Takes from each source in turn until the list holds `total` moves.
    void fill(MoveList& moves, int total, GatherMode mode, std::initializer_list<Element> sources) const {
        for (Element source : sources) {
            // Once the list is full the difference is 0 or less, and MOVEPOOL_SPREAD() adds
            // nothing.
            MOVEPOOL_SPREAD(MOVEPOOL_GATHER(source, mode, wanted_), total - size(moves), species_, moves);
        }
    }

    /// A few moves of elements that the species lacks, never the strongest of an element that has a choice.
    MoveList MOVEPOOL_COVER() const {
        MoveList moves;
        for (GatherMode mode : {GATHER_MATCHING, GATHER_OTHER}) {
            for (int i = 0; i < ELEMENT_COUNT && size(moves) < COVERAGE_MOVES; ++i) {
                // Each species starts at another element: species 20 begins with 20 % 13 = 7,
                // Fighting, then Poison.
                const auto element = static_cast<Element>((i + species_) % ELEMENT_COUNT);
                if (element == first_ || element == second_ || element == ELEMENT_LIGHT) continue;
                MoveList candidates = MOVEPOOL_GATHER(element, mode, wanted_);
                if (size(candidates) >= 2) candidates.pop_back();
                MOVEPOOL_SPREAD(candidates, 1, species_, moves);
            }
        }
        return moves;
    }

    // Members are initialised in this order, and `wanted_` reads `style_`, so `style_` must stay
    // ahead of it.
    int species_;
    Element first_, second_;
    AttackStyle style_;
    MoveCategory wanted_;
    Quota quota_;
};

/// Spreads the utility moves evenly over the levels and puts the damage moves between them, growing in power.
learnset arrange(const MoveList& damage, const MoveList& utility) {
    const int total = std::min<int>(MOVEPOOL_LEVELS.size(), size(damage) + size(utility));
    MoveList slots(total, NONE);
    if (total > 1 && !utility.empty()) {
        const double step = static_cast<double>(total - 1) / size(utility);
        for (int k = 0; k < size(utility); ++k) {
            // Slot 0 is left for a damage move. With 23 slots and 8 utility moves the step is
            // 2.75, which gives slots 1, 3, 6, 9, 12, 14, 17 and 20.
            int slot = std::min(1 + static_cast<int>(k * step), total - 1);
            while (slot < total && slots[slot] != NONE) ++slot;
            if (slot < total) slots[slot] = utility[k];
        }
    }

    learnset moves;
    auto next_damage = damage.begin();
    for (int slot = 0; slot < total; ++slot) {
        if (slots[slot] == NONE && next_damage != damage.end()) slots[slot] = *next_damage++;
        if (slots[slot] != NONE) moves.push_back({slots[slot], MOVEPOOL_LEVELS[slot]});
    }
    return moves;
}

/// A signature move that is in the learnset already keeps the level it has.
void add_signature_moves(learnset& moves, int species) {
    for (const LearnedMove& signature : signature_moves(species)) {
        if (std::ranges::find(moves, signature.move, &LearnedMove::move) == moves.end()) moves.push_back(signature);
    }
    // The new moves were added at the end, so the list has to be put in order again. At equal
    // levels they stay behind the others.
    std::ranges::stable_sort(moves, {}, &LearnedMove::level);
}

}  // namespace

void init_movepools() {
    for (int species = 0; species < monster_count; ++species) {
        const MoveChooser chooser(species);
        movepool[species] = arrange(chooser.damage_moves(), chooser.utility_moves());
        add_signature_moves(movepool[species], species);
    }
}

// Comes out in the order of learning, and is empty before init_movepools() has run. An unknown
// species makes at() throw.
std::vector<int> learnable_moves(int species, int level) {
    MoveList moves;
    for (const LearnedMove& learned : movepool.at(species)) {
        if (learned.level <= level) moves.push_back(learned.move);
    }
    return moves;
}

}  // namespace vorlani
