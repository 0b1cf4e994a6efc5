#pragma once

#include "data/game_state.h"

namespace vorlani {

enum InfoPage {
    INFO_PAGE_SUMMARY,
    INFO_PAGE_MOVES,
    INFO_PAGE_LEARN,
    INFO_PAGE_POINTS,
    INFO_PAGE_POINTS_EDIT,
    INFO_PAGE_ELEMENTS,
};

enum class InfoMode { PARTY, BATTLE, STORED };
enum class SummaryEntry { CLOSED, NICKNAME, FORM };

inline constexpr int MENU_THEME_COUNT = 8;

struct FormChange {
    static constexpr int FRAMES = 80;
    /// The smoke is thickest with this many frames left.
    static constexpr int TAKES_EFFECT = 20;

    int row = NONE;
    int target_offset = 0;
    int frames_left = 0;
};

/// What the info screen shows.
struct InfoView {
    static constexpr int WOBBLE_FRAMES = 18;

    InfoMode mode = InfoMode::PARTY;
    int row = 0;
    InfoPage page = INFO_PAGE_SUMMARY;
    SummaryEntry entry = SummaryEntry::CLOSED;
    int move_slot = NONE;
    int learn_cursor = 0;
    int stat_line = 0;
    /// The marked element, counted through the row of those attacked and on through the row of attackers.
    int element_selection = 0;
    /// The frame of the shake with which a creature greets the player.
    int wobble = WOBBLE_FRAMES;
    FormChange form_change;

    monster_record& mon() const { return game.monsters[row]; }
};

void draw_info(const InfoView& screen);

}  // namespace vorlani
