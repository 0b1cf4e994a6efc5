/*
 * Backs the options screen with a constant table of three pages of eight rows, each joining two
 * text lines to plain function pointers. A row's look function reads the setting afresh whenever
 * it is called, and its confirm or turn function changes that setting in place; a null pointer
 * means the key does nothing there. The settings themselves live in `game`, `text_state`,
 * `sound_state` and the window, so no copy here can go stale. Options.cpp picks a row through
 * option_row and calls its functions.
 */
#include "menus/option_rows.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/colors.h"
#include "data/game_state.h"
#include "data/globals.h"
#include "data/party.h"
#include "data/settings.h"
#include "foundation/edition.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "menus/arrows.h"
#include "menus/window_trial.h"
#include "runtime/entities.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr int UI_THEME = 314, UI_NO_PALETTE = 344, UI_FIRST_DIFFICULTY = 336, UI_FIRST_DELAY = 203;
constexpr int UI_PIANO_ON = 171, UI_PIANO_OFF = 172;

// The first three are counts, but LONGEST_DELAY is the highest value itself, so there are eight
// delays, 0 to 7.
constexpr int PALETTES = 26, THEMES = 8, DIFFICULTIES = 3, LONGEST_DELAY = 7;
constexpr int VOLUME_STEP = 10;  // percent
constexpr int SILENCE_BEFORE_NEW_MUSIC = 10;

Color grey_if(bool unavailable) { return unavailable ? INK_DISABLED : INK; }
/// The store's own handheld keeps its display settings to itself.
bool display_locked() { return !edition.MOBILE && store().on_store_device(); }

void flip(bool& flag) { flag = !flag; }

// The field is a template argument rather than a captured value, because only lambdas without
// captures convert to the plain function pointers of OptionRow.
template <bool GameState::*option>
constexpr OptionRow checkbox(int label, int help) {
    return {label, help, [] { return OptionLook{.ticked = game.*option}; }, [] { flip(game.*option); }};
}

// Gameplay

OptionLook palette_look() {
    // A palette of 3 reads "3/26", with no 1 added as there is for themes, since NONE stands for
    // having no palette.
    return {.value = game.palette == NONE ? ui_text(UI_NO_PALETTE) : fmt::format("{}/{}", game.palette, PALETTES),
            .ink = grey_if(edition.MOBILE)};
}

// Themes count from 0 but are shown from 1, so 0 reads "1/8" and 7 reads "8/8".
OptionLook theme_look() { return {fmt::format("{}/{}", game.menu_theme + 1, THEMES)}; }
void turn_theme(int way) { game.menu_theme = wrap_round(game.menu_theme + way, THEMES); }

OptionLook difficulty_look() { return {ui_text(UI_FIRST_DIFFICULTY + game.game_difficulty)}; }
void turn_difficulty(int way) { game.game_difficulty = wrap_round(game.game_difficulty + way, DIFFICULTIES); }

OptionLook delay_look() { return {ui_text(UI_FIRST_DELAY + game.move_delay)}; }
// Stops at either end instead of going round, so turning right at 7 leaves it at 7.
void turn_delay(int way) { game.move_delay = std::clamp(game.move_delay + way, 0, LONGEST_DELAY); }

// Display

OptionLook camera_look() { return {.ticked = !game.smooth_camera}; }
// The tick shows the opposite of `smooth_camera`, so flipping the flag to false is what ticks the
// box.
void flip_camera() {
    if (!display_locked()) flip(game.smooth_camera);
}

// The language is wrapped before it serves as an index, which keeps the lookup inside the list
// even if the stored number is out of range.
OptionLook language_look() { return {std::string(languages()[wrap_round(text_state.language, languages().size())])}; }
void turn_language(int way) { choose_language(wrap_round(text_state.language + way, languages().size())); }

OptionLook hd_font_look() { return {.ticked = text_state.hd_font, .ink = grey_if(edition.MOBILE)}; }
void flip_hd_font() {
    if (edition.MOBILE) return;
    flip(text_state.hd_font);
    sfx(snd_back);
}

OptionLook autosave_look() { return {.ticked = game.AUTOSAVE}; }
void flip_autosave() {
    flip(game.AUTOSAVE);
    sfx(snd_back);
}

// Shows the size on offer. Turning the row only changes that offer; confirming it starts the
// trial.
OptionLook window_look() {
    const Size size = offered_window_size();
    return {.value = fmt::format("{}x{}", size.width, size.height),
            .ink = grey_if(edition.MOBILE || store().on_store_device())};
}
void turn_window(int way) {
    if (!window_on_trial() && !store().on_store_device()) offer_next_window_size(way);
}
void try_window() {
    if (edition.MOBILE || window_on_trial()) return;
    start_window_trial();
    sfx(snd_back);
    // Uses up the press that started the trial, so that nothing later in the frame takes it for a
    // second confirm.
    clear(INPUT_CONFIRM);
}

// One row stands for two settings: `fullscreen` on mobile, and the reverse of
// `force_native_resolution` elsewhere. The flip must pick the same field as the look.
OptionLook stretch_look() { return {.ticked = edition.MOBILE ? game.fullscreen : !game.force_native_resolution}; }
void flip_stretch() {
    if (display_locked()) return;
    // Both branches are bool variables, so the conditional yields the field itself and not a copy,
    // and the flip reaches it.
    flip(edition.MOBILE ? game.fullscreen : game.force_native_resolution);
    game.scaled = false;
}

OptionLook border_look() { return {.ticked = !window().bordered(), .ink = grey_if(edition.MOBILE)}; }
void flip_border() { window().set_bordered(!window().bordered()); }

OptionLook vsync_look() { return {.ticked = game.vsync}; }
// The look reads `game.vsync` and not the window, so the flag and the window have to be changed
// together.
void flip_vsync() {
    flip(game.vsync);
    window().set_vsync(game.vsync);
    sfx(snd_back);
}

// Modes and sound

OptionLook map_battles_look() { return {.ticked = game.world_battle, .ink = grey_if(edition.MOBILE)}; }
void flip_map_battles() {
    // On mobile this comes out false whatever it was before; elsewhere it is a plain flip.
    game.world_battle = !game.world_battle && !edition.MOBILE;
    if (edition.MOBILE) sfx(snd_back);
}

/// The two challenge modes can be given up, but never taken up again.
OptionLook challenge_look(bool on) { return {.ink = on ? col[RAMP_RED][1] : INK_DISABLED}; }

OptionLook lost_monsters_look() { return challenge_look(game.game_mode == GAME_MODE_LOST_MONSTERS); }
// The mode changes even when nobody is left alive; the rest is only for a party that can play on.
void give_up_lost_monsters() {
    game.game_mode = GAME_MODE_NORMAL;
    if (ALIVE_MONSTER_COUNT() == 0) return;
    // Before the heal, whose autosave would otherwise record a game that is over.
    game.game_over = false;
    // A survivor is called up only if the lead slot is empty, and the heal follows only if that
    // call succeeds. A party that still has a lead is not healed.
    if (game.monsters[0].empty() && CALL_UP_A_SURVIVOR()) HEAL_PARTY(false);
}

OptionLook capped_look() { return challenge_look(game.game_capped_monsters); }
void give_up_cap() { game.game_capped_monsters = false; }

OptionLook mute_look() { return {.ticked = sound_state.VOLUME == 0}; }

OptionLook piano_look() { return {ui_text(sound_state.PIANO ? UI_PIANO_ON : UI_PIANO_OFF)}; }
// Everything is stopped first, then the battle music is chosen to match the new flag. For that
// reason the flip has to come before the choice.
void flip_piano() {
    sound_stop_all();
    flip(sound_state.PIANO);
    game.BATTLE_BGM = sound_state.PIANO ? get_piano_bgm(snd_battle) : snd_battle;
    // The tracks noted here were just stopped, so both notes are emptied rather than left naming
    // music that no longer plays.
    sound_state.BGM = sound_state.BGM_LAST = {};
    if (Globals* globals = first<Globals>()) globals->alarm[Globals::TIMER_AREA_MUSIC] = SILENCE_BEFORE_NEW_MUSIC;
}

// The gain runs from 0 to 1, so 0.7 reads "70%".
OptionLook volume_look(double gain) { return {fmt::format("{}%", round(gain * 100))}; }
/// In whole percents, so that ten steps make exactly 1.
void turn_volume(double& gain, int way) { gain = std::clamp(round(gain * 100) + way * VOLUME_STEP, 0, 100) / 100.0; }

OptionLook music_look() { return volume_look(sound_state.MUSIC); }
// The new gain is also applied to the track now playing, so the change is heard at once.
void turn_music(int way) {
    turn_volume(sound_state.MUSIC, way);
    sound_set_gain(sound_state.BGM, sound_state.MUSIC);
}

OptionLook sound_look() { return volume_look(sound_state.SOUND); }
void turn_sound(int way) { turn_volume(sound_state.SOUND, way); }

OptionLook plain_look() { return {}; }
void show_controls() {
    game.pause = PAUSE_CONTROLS;
    clear(INPUT_CONFIRM);
}

// Page and place in this table are page and place on the screen. After the label and help lines
// come look, confirm and turn, so a row that only turns needs a nullptr in the confirm place.
constexpr OptionRow ROWS[OPTION_PAGES][OPTIONS_PER_PAGE] = {
    {
        {178, 500, palette_look},
        {UI_THEME, 501, theme_look, nullptr, turn_theme},
        checkbox<&GameState::battle_tips>(154, 502),
        {335, 503, difficulty_look, nullptr, turn_difficulty},
        checkbox<&GameState::battle_toggle>(155, 504),
        checkbox<&GameState::partner_collision>(186, 505),
        checkbox<&GameState::buttery_movement>(188, 521),
        {187, 506, delay_look, nullptr, turn_delay},
    },
    {
        {152, 507, camera_look, flip_camera},
        {161, 508, language_look, nullptr, turn_language},
        {258, 509, hd_font_look, flip_hd_font},
        {162, 510, autosave_look, flip_autosave},
        {259, 511, window_look, try_window, turn_window},
        {163, 512, stretch_look, flip_stretch},
        {164, 513, border_look, flip_border},
        {176, 522, vsync_look, flip_vsync},
    },
    {
        {153, 514, map_battles_look, flip_map_battles},
        {352, 515, lost_monsters_look, give_up_lost_monsters},
        {353, 516, capped_look, give_up_cap},
        {354, 517, mute_look, TOGGLE_MUTE},
        {157, 518, piano_look, flip_piano},
        {158, 519, music_look, nullptr, turn_music},
        {159, 520, sound_look, nullptr, turn_sound},
        {179, 663, plain_look, show_controls},
    },
};

}  // namespace

// Nothing checks the range: the page must be 0 to 2 and the row 0 to 7. The header's -1 has to be
// sorted out by the caller.
const OptionRow& option_row(int page, int row) { return ROWS[page][row]; }

// Rows are told apart by their label, so no other row may use this one.
bool is_theme_row(const OptionRow& row) { return row.label == UI_THEME; }

}  // namespace vorlani
