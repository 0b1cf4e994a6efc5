/*
 * Runs the first screens of a new game and sets up the state that play starts from. Language
 * serves two lists with one cursor: first the languages, then the rules, with armed and
 * choosing_options telling which step a confirm belongs to. Typing lets the keyboard edit
 * game.player_name directly and passes on to the character choice once the name is long enough.
 * After the intro, start_game() resets position, clock and files, writes the save and enters the
 * room.
 */
#include "frontend/new_game.h"

#include <algorithm>

#include "data/game_state.h"
#include "data/settings.h"
#include "data/startup.h"
#include "foundation/edition.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/neighbours.h"
#include "foundation/shortcuts.h"
#include "foundation/sound.h"
#include "frontend/character_choice.h"
#include "frontend/saving.h"
#include "frontend/share_codes.h"
#include "frontend/slot_files.h"
#include "runtime/entities.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr Sprite spr_new_game_night{"spr_new_game_night"};
constexpr Sprite spr_new_game_dawn{"spr_new_game_dawn"};

/// Each in its own language, by language number.
struct LanguageRow {
    std::string_view label, prompt;
};
// Indexed by language number up to the size of languages(), so a new language needs its row here,
// at the same position.
constexpr LanguageRow LANGUAGE_ROWS[] = {
    {"English", "Confirm again for English."},
    {"にほんご", "にほんご で プレイ しますか？"},
    {"Español", "¿Empezar en español?"},
    {"Portuguese", "Começar em português?"},
    {"Français", "Confirmez à nouveau pour le français."},
    {"한국어", "Enter 키를 누르세요"},
};

constexpr int UI_CHOOSE_LANGUAGE = 300;
constexpr int UI_OPTIONS_HEADING = 742;
constexpr int UI_YOUR_NAME = 745;
// Each label is followed by the lines of its values.
constexpr int UI_DIFFICULTY = 335, UI_GAME_MODE = 339, UI_START = 342, UI_CAPPED = 343;
constexpr int UI_ABOUT_DIFFICULTY = 346, UI_ABOUT_GAME_MODE = 347, UI_ABOUT_CAPPED = 349;

constexpr double MIDDLE = SCREEN_WIDTH / 2;
constexpr int NAME_LIMIT = 8;

constexpr Point BEDROOM{384, 48};
constexpr int HOME_AREA = 1;

int screen_font() { return text_state.language == LANG_KOREAN ? FONT_CJK : FONT_MAIN; }

/// Korean sits higher in its font than the other scripts do in theirs.
void draw_in_language(int language, double y, std::string_view words) {
    constexpr int KOREAN_DROP = 4;
    const bool korean = language == LANG_KOREAN;
    // Its Latin letters too, even before the game is in Korean.
    font(korean ? FONT_CJK : FONT_MAIN, language);
    draw_text(MIDDLE, y + (korean ? KOREAN_DROP : 0), words);
}

std::string option_label(int option) {
    const auto label = [](int line, int value) { return ui_text(line) + ' ' + ui_text(line + 1 + value); };
    switch (option) {
        case Language::OPTION_DIFFICULTY: return label(UI_DIFFICULTY, game.game_difficulty);
        case Language::OPTION_GAME_MODE: return label(UI_GAME_MODE, game.game_mode);
        case Language::OPTION_CAPPED: return label(UI_CAPPED, game.game_capped_monsters);
        default: return ui_text(UI_START);
    }
}

// The start row has no description, so nothing is drawn for it.
void describe_option(int option) {
    constexpr int TOP = 110;
    color(INK_DISABLED);
    switch (option) {
        case Language::OPTION_DIFFICULTY: return text(MIDDLE, TOP, ui_text(UI_ABOUT_DIFFICULTY), 220);
        case Language::OPTION_GAME_MODE: return text(MIDDLE, TOP, ui_text(UI_ABOUT_GAME_MODE + game.game_mode), 240);
        case Language::OPTION_CAPPED:
            return text(MIDDLE, TOP, ui_text(UI_ABOUT_CAPPED + game.game_capped_monsters), 240);
    }
}

void change_option(int option) {
    if (option == Language::OPTION_DIFFICULTY)
        game.game_difficulty = (game.game_difficulty + 1) % (DIFFICULTY_HARD + 1);
    if (option == Language::OPTION_GAME_MODE) game.game_mode = 1 - game.game_mode;
    if (option == Language::OPTION_CAPPED) game.game_capped_monsters = !game.game_capped_monsters;
    // Sounds for the start row as well, although that changes nothing.
    sfx(snd_select);
}

}  // namespace

bool prologue_needs_touch_buttons() { return exists<Language>() || exists<Typing>() || exists<ChooseACharacter>(); }

void Language::draw() {
    fill_screen(1, INK);
    format(WHITE, 1, screen_font(), ALIGN_CENTER, ALIGN_TOP);
    paint(0, 0, spr_new_game_night);
    if (choosing_options) {
        // Runs before the options are drawn, so the new value shows at once. The press that picks
        // a language cannot also change an option, because confirm() sets choosing_options only at
        // the end of the frame.
        if (press(INPUT_CONFIRM)) change_option(sel);
        draw_options();
    } else {
        draw_languages();
    }

    // While a language's prompt is up the cursor is locked, so the second confirm takes the
    // language that the prompt names.
    if (choosing_options || !armed) {
        sel += press(INPUT_DOWN) - press(INPUT_UP);
        if (press(INPUT_ANY_DIRECTION)) sfx(snd_switch_sel);
        // Stepping below the last language returns to the first, while stepping up from the first
        // stays there. The options, fewer than the languages, stop at the start row instead.
        if (sel < 0 || sel >= std::ssize(languages())) sel = 0;
        if (choosing_options) sel = std::min<int>(sel, OPTION_START);
    }
    if (press(INPUT_BACK) || press(INPUT_MENU)) {
        // This disarms but does not leave the options. The next confirm there arms again, so the
        // start row then needs two.
        armed = false;
        sfx(snd_back);
    }
    if (press(INPUT_CONFIRM)) confirm();
}

void Language::draw_languages() const {
    constexpr int TOP = 48, STEP = 11;
    text(MIDDLE, 8, ui_text(UI_CHOOSE_LANGUAGE));
    for (int row = 0; row < std::ssize(languages()); ++row) {
        color(row == sel ? INK_SELECTED : WHITE);
        draw_in_language(row, TOP + STEP * row, LANGUAGE_ROWS[row].label);
    }
    paint(MIDDLE - 34, TOP + STEP * sel + 3, spr_cursor_white, CURSOR_ARROW);
    color(INK_SELECTED);
    // The game's language has not changed yet at this point, so the prompt is drawn with the row's
    // own language and font.
    if (armed) draw_in_language(sel, 116, LANGUAGE_ROWS[sel].prompt);
}

void Language::draw_options() const {
    constexpr int TOP = 49;
    text(MIDDLE, 8, ui_text(UI_OPTIONS_HEADING));
    for (int row = 0; row < OPTION_COUNT; ++row) {
        const std::string label = option_label(row);
        const int row_y = TOP + LINE_STEP * row;
        color(row == sel ? INK_SELECTED : WHITE);
        text(MIDDLE, row_y, label);
        // The label is centred and its width changes with the value, so the cursor is placed from
        // the measured half width.
        if (row == sel) paint(MIDDLE - text_width(label) / 2 - 11, row_y + 3, spr_cursor_white, CURSOR_ARROW);
    }
    describe_option(sel);
}

void Language::confirm() {
    if (!armed) {
        armed = true;
    } else if (!choosing_options) {
        // Comes with the second confirm only. From the next frame the options are drawn in this
        // language. armed stays true, so a single confirm is enough to start.
        choose_language(sel);
        choosing_options = true;
        sel = 0;
    } else if (sel == OPTION_START) {
        create<Typing>(0, 0);
        destroy(*this);
    } else {
        // change_option() has already acted on this press and played its sound.
        return;
    }
    sfx(snd_select);
}

void Typing::draw() {
    format(WHITE, 1, FONT_MAIN, ALIGN_RIGHT, ALIGN_TOP);
    paint(x, y, spr_new_game_dawn);
    outline(x + 63, y + 7, INK, WHITE, ui_text(UI_YOUR_NAME));
    keyboard.draw(game.player_name, {x, y});
    keyboard.move_cursor();
    if (press(INPUT_MENU) || press(INPUT_RUN) || press(INPUT_TAB)) keyboard.next_page();
    // The name is stored while it is being typed, so it is still there when the player comes back
    // from the character choice.
    if (!keyboard.edit(game.player_name, NAME_LIMIT)) return;

    // One character is enough on mobile, two elsewhere. A shorter name keeps the screen open.
    const int shortest = edition.MOBILE ? 1 : 2;
    if (text_length(game.player_name) < shortest) return sfx(snd_back);
    sfx(snd_choose_character);
    create<ChooseACharacter>(x, y);
    destroy(*this);
}

void start_game() {
    init_battles();
    game.curr_rm = rm_houses;
    game.start_x = game.px = BEDROOM.x;
    game.start_y = game.py = BEDROOM.y;
    game.area = HOME_AREA;
    // The clock has run since the program started: the title and the prologue are not play.
    game.gametime = 0;
    game.save_uid.clear();
    OBC_SAVE_UID();

    // World files left in this slot by an earlier game go before save() runs. Deleting them
    // afterwards could remove what it has just written.
    delete_file(WORLD_WORKING_FILE);
    delete_world_files(game.save_num);
    save();
    room_goto(game.curr_rm);
}

}  // namespace vorlani
