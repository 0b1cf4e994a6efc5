/*
 * Brings a headless run to a chosen save slot and turns share codes into Json. Opening a slot
 * first moves the run to the slot screen and clears away the old game, then starts the load and
 * steps until it settles. Decoding needs no run.
 */
#include "drive/saves.h"

#include <stdexcept>
#include <utility>

#include "data/game_state.h"
#include "data/globals.h"
#include "data/monster_fields.h"
#include "drive/arguments.h"
#include "foundation/rooms.h"
#include "frontend/share_codes.h"
#include "frontend/slot_format.h"
#include "frontend/slot_screen.h"
#include "runtime/entities.h"
#include "runtime/room.h"

namespace vorlani::drive {
namespace {

Json fields_of(const transfer_record& mon) {
    std::vector<Json> fields;
    for (int field = 0; field < TRANSFER_FIELD_COUNT; ++field) {
        std::visit([&](const auto& value) { fields.emplace_back(value); }, get_field(mon, field));
    }
    return Json::array(fields);
}

}  // namespace

void pose_as_handheld(HeadlessPlatform& platform) {
    platform.manufacturer = "pevlinharbord";
    FileSystem& files = platform.files();
    // An existing config.ini keeps its contents; just a missing one is created.
    if (!files.exists("config.ini") && !files.write("config.ini", "")) {
        throw std::runtime_error("cannot write config.ini to the save folder");
    }
}

void continue_slot(HeadlessRun& run, int slot) {
    room_goto(rm_saves);
    run.step();
    // As after a log-off, nothing of the game before is left: neither its state nor a fade under way.
    for (Entity* entity : all<Entity>()) {
        if (entity->persistent) destroy(*entity);
    }
    // Created after the sweep, which would destroy it too if it were persistent.
    create<Globals>(0, 0);
    if (!slot_filled(slot)) return;

    choose_slot(slot);
    // The wait has two ways out: the room changes, or no Startgame remains while the room stays
    // rm_saves, as with a refused slot.
    if (!run.step_until([] { return current_room() != rm_saves || !exists<Startgame>(); })) {
        throw ScriptError("the load never ended");
    }
}

Json describe_code(std::string_view code) {
    std::vector<Json> monsters;
    if (const monster_code_result single = OBC_DECODE_MONSTER(code); single.ok)
        monsters.push_back(fields_of(single.mon));
    // Both decoders get the same code. Empty team places are dropped, so four entries with one
    // empty add three rows; with no rows at all, "ok" is false.
    for (const transfer_record& mon : OBC_DECODE_TEAM(code).team) {
        if (!mon.empty()) monsters.push_back(fields_of(mon));
    }
    return Json::object({{"ok", !monsters.empty()}, {"monsters", Json::array(monsters)}});
}

}  // namespace vorlani::drive
