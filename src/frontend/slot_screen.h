#pragma once

#include <array>
#include <string>

#include "data/constants.h"
#include "frontend/slot_files.h"
#include "runtime/entity.h"

namespace vorlani {

constexpr int UI_DELETE_FAILED = 732;

struct save_slot_summary {
    std::string name = "START";
    int character = NONE;
    std::string play_time = "0";
    int caught = 0;
    int story_stage = 0;
    bool game_mode = false, hard_mode = false, capped = false;

    bool filled() const { return character != NONE; }
};

save_slot_summary summarize_slot(int slot);
/// The first half of the story counts for less at first, because its stages pass quickly.
int story_percentage(int stage);

/// Continues the slot, or starts a new game in an empty one. Only for use in rm_saves.
void choose_slot(int slot);

/// The four save slots: continue one, start a new game, or hold up to delete.
class Saves : public Entity {
public:
    std::array<save_slot_summary, SAVE_SLOTS> slots;
    int sel = 0;
    double delete_timer = 0;
    double delete_alpha = 0;

    void on_create() override;
    void draw() override;

private:
    bool committed() const;
    void draw_slot(int slot, bool deleting) const;
    void move_selection();
    void wind_delete_timer(bool deleting);
    void fade_to_deletion();
};

/// Fades to black, loads the slot, and fades the saved room in.
class Startgame : public Entity {
public:
    double alph = 0;

    Startgame();

    void on_room_end() override { left_slot_screen_ = true; }
    void update() override;
    void draw_gui_late() override;

private:
    int frames_in_slot_screen_ = 0;
    bool left_slot_screen_ = false;
};

}  // namespace vorlani
