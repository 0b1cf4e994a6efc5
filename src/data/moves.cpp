/*
 * Holds the move table in play and the player's own wording for moves, and answers questions about
 * a single move from them. init_moves_data() resets both arrays before the override step fills
 * them, so calling it again drops whatever an earlier call applied. The predicates read `movedex`,
 * so they follow the overrides. Hit sounds depend on neither array and come from a fixed table.
 */
#include "data/moves.h"

#include "data/move_overrides.h"
#include "data/move_table.h"
#include "foundation/localization.h"
#include "foundation/sounds.h"

namespace vorlani {

std::array<move_record, MOVE_COUNT> movedex = BUILT_IN_MOVES;

namespace {

std::array<MoveTexts, MOVE_COUNT> own_texts;

/// A player's own wording is in no particular language, so it only stands in for the English.
std::string text_or_own(int line, const std::string& own) {
    return !own.empty() && text_state.language == LANG_ENGLISH ? own : move_text(line);
}

// Lowered stages count as well as raised ones: anything but all zeros is a change.
bool changes_any(const PerStage<int>& stages) { return stages != PerStage<int>{}; }

struct HitSound {
    Element element;
    int animation;
    Sound sound;
};
constexpr int ANY_ANIMATION = -1;

// The first row that fits is taken.
// clang-format off
constexpr HitSound HIT_SOUNDS[] = {
    {ELEMENT_FIRE, 2, snd_fire_sword}, {ELEMENT_FIRE, 3, snd_scattershot}, {ELEMENT_FIRE, ANY_ANIMATION, snd_fireball},

    {ELEMENT_GRASS, 1, snd_razor_leaf}, {ELEMENT_GRASS, 2, snd_razor_leaf},
    {ELEMENT_GRASS, ANY_ANIMATION, snd_grass_slice},

    {ELEMENT_WATER, 2, snd_pixie_blast}, {ELEMENT_WATER, 3, snd_clobber},
    {ELEMENT_WATER, ANY_ANIMATION, snd_bubble_burst},

    {ELEMENT_ELECTRIC, 0, snd_lightning_strike}, {ELEMENT_ELECTRIC, ANY_ANIMATION, snd_shock},

    {ELEMENT_DARK, 0, snd_glare}, {ELEMENT_DARK, 1, snd_slice}, {ELEMENT_DARK, 3, snd_clobber},
    {ELEMENT_DARK, 5, snd_backstab}, {ELEMENT_DARK, 7, snd_pixie_blast}, {ELEMENT_DARK, ANY_ANIMATION, snd_strong_bite},

    {ELEMENT_LIGHT, 0, snd_protect}, {ELEMENT_LIGHT, 1, snd_slice}, {ELEMENT_LIGHT, 2, snd_fire_sword},
    {ELEMENT_LIGHT, 3, snd_alarm}, {ELEMENT_LIGHT, 4, snd_lightning_strike}, {ELEMENT_LIGHT, 5, snd_slice},
    {ELEMENT_LIGHT, 6, snd_multi_punch}, {ELEMENT_LIGHT, 7, snd_slice}, {ELEMENT_LIGHT, ANY_ANIMATION, snd_fireball},

    {ELEMENT_FLYING, ANY_ANIMATION, snd_speedy_attack},

    {ELEMENT_FIGHTING, ANY_ANIMATION, snd_multi_punch},

    {ELEMENT_POISON, 0, snd_slice}, {ELEMENT_POISON, 1, snd_strong_bite}, {ELEMENT_POISON, 3, snd_dragons_rage},
    {ELEMENT_POISON, 4, snd_grass_slice}, {ELEMENT_POISON, 5, snd_shadow_ball}, {ELEMENT_POISON, 6, snd_bubble_burst},
    {ELEMENT_POISON, ANY_ANIMATION, snd_poison_ball},
};
// clang-format on

}  // namespace

void init_moves_data() {
    movedex = BUILT_IN_MOVES;
    own_texts = {};
    apply_move_overrides(movedex, own_texts);
}

std::string move_name(int move) { return text_or_own(2 * move, own_texts.at(move).name); }

std::string move_description(int move) { return text_or_own(2 * move + 1, own_texts.at(move).description); }

bool MOVE_IS_DAMAGE(int move) { return is_move(move) && movedex[move].power > 0; }

bool MOVE_IS_UTILITY(int move) {
    if (!is_move(move) || MOVE_IS_DAMAGE(move)) return false;
    const move_record& record = movedex[move];
    // Stages with a `stage_chance` of 0 can't take effect, so they don't make a move useful.
    const bool changes_stages =
        record.stage_chance > 0 && (changes_any(record.user_stages) || changes_any(record.target_stages));
    return record.heal_power > 0 || record.protects || record.status_chance > 0 || record.cures ||
           record.resets_stages || changes_stages;
}

Sound get_move_sound(Element element, int animation) {
    for (const HitSound& row : HIT_SOUNDS) {
        // A row for ANY_ANIMATION fits everything of its element, so it must stand after the
        // element's specific rows. Fire with animation 3 finds snd_scattershot, while animation 4
        // falls through to snd_fireball. An element without rows gets snd_clobber.
        if (row.element == element && (row.animation == animation || row.animation == ANY_ANIMATION)) return row.sound;
    }
    return snd_clobber;
}

}  // namespace vorlani
