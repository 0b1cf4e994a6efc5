/*
 * Takes a snapshot of the running game as one Json object. Most values are read straight from the
 * global game state and the runtime, while the party is walked twice, once for the raw fields and
 * once for the computed stats. The run itself is needed for its platform's messages, which are
 * emptied as they are reported, so a second call straight after the first shows none.
 */
#include "drive/state.h"

#include <utility>

#include "battle/battle.h"
#include "data/game_state.h"
#include "data/monster_fields.h"
#include "data/party.h"
#include "runtime/entities.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/system.h"

namespace vorlani::drive {
namespace {

Json fields_of(const monster_record& mon) {
    std::vector<Json> fields;
    for (int field = 0; field < MONSTER_FIELD_COUNT; ++field) {
        // get_field yields a variant; visiting it lets each value keep its own type in the Json.
        // The position in the array is the field number.
        std::visit([&](const auto& value) { fields.emplace_back(value); }, get_field(mon, field));
    }
    return Json::array(fields);
}

Json stats_of(const monster_record& mon) {
    std::vector<Json> stats;
    for (Stat stat : ALL_STATS) stats.emplace_back(GET_STAT(mon, stat));
    return Json::array(stats);
}

// Empty places are skipped, so a row number is not a party place: with places 0 and 2 filled, the
// rows are 0 and 1. Fields and stats go through this same filter, which keeps row n of both on the
// same monster.
Json each_in_party(Json (*describe)(const monster_record&)) {
    std::vector<Json> rows;
    for (const monster_record& mon : party()) {
        if (!mon.empty()) rows.push_back(describe(mon));
    }
    return Json::array(rows);
}

}  // namespace

Json describe_state(HeadlessRun& run) {
    const Battle* battle = first<Battle>();
    return Json::object({
        {"frame", runtime().frame()},
        {"room", current_room().name()},
        {"x", game.px},
        {"y", game.py},
        {"area", game.area},
        {"pause", static_cast<int>(game.pause)},
        {"interacting", game.interacting ? 1 : 0},
        {"quest", game.quest},
        {"moni", game.moni},
        {"badges", game.badges},
        {"party", each_in_party(fields_of)},
        {"stats", each_in_party(stats_of)},
        {"battle", battle ? Json(battle->menu) : Json(nullptr)},
        {"text", runtime().drawn_texts()},
        {"clipboard", clipboard_text()},
        // Messages, questions and prompts alike, each with the text that its box shows.
        {"messages", std::exchange(run.platform.messages, {})},
    });
}

}  // namespace vorlani::drive
