/*
 * Lists the main-story stages reached so far as a scrolling list, with the chosen entry's
 * description below. build_quest_log() fills the table of text numbers. Stepping and drawing work
 * out the list afresh from game.quest, so it follows the story by itself. Only the cursor,
 * `selected`, is kept between frames, and it is an index into that list, not a stage number. The
 * table has to be built before drawing, or entries show the fallback texts.
 */
#include "menus/quest_log.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/colors.h"
#include "data/game_state.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "menus/arrows.h"
#include "menus/layout.h"
#include "menus/menus.h"

namespace vorlani {
namespace {

constexpr int UI_DONE = 304, UI_NOW = 305, UI_NO_TITLE = 306, UI_NO_DESCRIPTION = 307, UI_TO_THE_MAP = 771,
              UI_QUESTS = 772;

/// Stages with the line of their title in ui.txt; the description is the next line.
constexpr std::pair<int, int> TITLES[] = {{0, 400},  {2, 402},  {5, 404},  {8, 406},  {10, 408}, {11, 410}, {14, 412},
                                          {16, 414}, {17, 418}, {18, 420}, {19, 422}, {20, 424}, {22, 426}, {23, 428},
                                          {24, 430}, {25, 432}, {26, 434}, {27, 525}, {28, 436}, {29, 438}, {30, 440},
                                          {31, 442}, {33, 444}, {34, 446}, {36, 448}, {38, 450}, {39, 452}, {40, 454}};
constexpr int STAGE_SAGE = 16, TRAINER_SAGE = 19, SAGE_HAS_SPOKEN = 2;
constexpr int UI_AFTER_THE_SAGE = 416, UI_ALL_CAUGHT = 456;

constexpr int ROWS_SHOWN = 8, ROW_STEP = 12, LAST_ROW_MIDDLE = 92, LIST_LEFT = 68;
constexpr Rect DESCRIPTION{10, 113, 236, 30};

struct quest_log_entry {
    int title = UI_NO_TITLE;
    int description = UI_NO_DESCRIPTION;
};
// Indexed by stage without a bounds check, so no stage in TITLES may exceed STORY_SECOND_REGION.
std::array<quest_log_entry, STORY_SECOND_REGION + 1> quest_log;
int selected = 0;

/// Oldest first. The last is the current entry: the latest stage reached that has a title. A stage without one is a
/// step along the way that the entry before it describes, so that entry is not done yet.
std::vector<int> listed_stages() {
    // At 12 the list is 0, 2, 5, 8, 10, 11 and the current entry is 11. A negative value counts as
    // 0, and stage 0 has a title, so the list is never empty.
    const int current = std::clamp(game.quest[QUEST_MAIN], 0, STORY_SECOND_REGION);
    std::vector<int> stages;
    for (int stage = 0; stage <= current; ++stage)
        if (quest_log_has_title(stage)) stages.push_back(stage);
    return stages;
}

void draw_entry(double x, double middle, int stage, bool current, Color prefix_ink, Color title_ink) {
    const std::string prefix = ui_text(current ? UI_NOW : UI_DONE) + " ";
    put_text(x, middle, prefix, {.ink = prefix_ink});
    const double title_x = x + text_width(prefix);
    // The title starts where the prefix ends and gets the room left up to x = 222, so a longer
    // prefix narrows it.
    put_text(title_x, middle, ui_text(quest_log[stage].title), {.ink = title_ink, .width = 222 - title_x});
}

}  // namespace

void build_quest_log() {
    // Comes first so that a repeated build puts the usual sage text back before the choice below.
    for (auto [stage, title] : TITLES) quest_log[stage] = {title, title + 1};
    if (game.quest[QUEST_MAIN] == STAGE_SAGE && game.trainers[TRAINER_SAGE] == SAGE_HAS_SPOKEN)
        quest_log[STAGE_SAGE] = {UI_AFTER_THE_SAGE, UI_AFTER_THE_SAGE + 1};
    if (game.monsters_caught >= monster_count) quest_log[STORY_SECOND_REGION].description = UI_ALL_CAUGHT;
}

bool quest_log_has_title(int stage) { return std::ranges::count(TITLES, stage, &std::pair<int, int>::first) > 0; }

void select_current_quest() { selected = std::ssize(listed_stages()) - 1; }

void step_quest_log() {
    const int wanted = std::clamp<int>(selected + Arrows().vertical(), 0, std::ssize(listed_stages()) - 1);
    if (wanted != selected) sfx(snd_select);
    selected = wanted;
}

void draw_quest_log() {
    const auto& ink = col[RAMP_PURPLE];
    const std::vector<int> stages = listed_stages();
    const int count = std::ssize(stages);
    selected = std::min(selected, count - 1);
    // The chosen row is the top one until the window meets the end of the list. With 12 entries,
    // choosing 2 shows 2 to 9 and choosing 11 shows 4 to 11.
    const int top = std::min(selected, std::max(0, count - ROWS_SHOWN));
    const int end = std::min(count, top + ROWS_SHOWN);

    put_text(29, 11, ui_text(UI_QUESTS), {.ink = CREAM, .align = ALIGN_CENTER, .width = 44});
    put_paragraph(29, 55, ui_text(UI_TO_THE_MAP),
                  {.ink = ink[0], .font = FONT_SMALL, .align = ALIGN_CENTER, .width = 54});
    for (int row = top; row < end; ++row) {
        // Counted up from the bottom, so a short list rests on the last line: three entries lie at
        // 68, 80 and 92.
        const double middle = LAST_ROW_MIDDLE - (end - 1 - row) * ROW_STEP;
        const bool chosen = row == selected;
        if (chosen) put_text(LIST_LEFT - 6, middle, ">", {.ink = ink[0]});
        draw_entry(LIST_LEFT, middle, stages[row], row == count - 1, ink[chosen ? 0 : 1], ink[chosen ? 1 : 0]);
    }
    if (top > 0) put_sprite(242, 4, spr_cursor_white, ARROW_UP);
    if (end < count) put_sprite(242, 89, spr_cursor_white, ARROW_DOWN);

    draw_entry(touch_buttons_shown() ? LIST_LEFT : DESCRIPTION.x, 107, stages[selected], selected == count - 1, ink[3],
               ink[1]);
    put_text_box(between_touch_buttons(DESCRIPTION), ui_text(quest_log[stages[selected]].description), {.ink = ink[2]});
}

}  // namespace vorlani
