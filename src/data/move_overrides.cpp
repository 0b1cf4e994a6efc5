/*
 * Lays the sections of "movedex.ini" over the moves and texts passed in. The two texts are taken
 * here, while read_move() sends the sheet name to set_anchor() and the other fields to
 * set_number_field().
 */
#include "data/move_overrides.h"

#include <fmt/format.h>

#include <cmath>

#include "data/move_fields.h"
#include "runtime/ini.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr std::string_view OVERRIDE_FILE = "movedex.ini";

std::string key_of(int field) { return fmt::format("Val{}", field); }

bool set_anchor(move_record& move, std::string_view sheet) {
    // The file names a sheet by its sprite, so the anchor is found by comparing names; an unknown
    // name leaves the move as it was.
    for (EffectAnchor anchor : {OVER_TARGET, OVER_USER}) {
        if (effect_sheet(anchor).name() != sheet) continue;
        move.anchor = anchor;
        return true;
    }
    return false;
}

void read_move(const Ini& file, const std::string& section, move_record& move) {
    for (int field = MOVE_FIELD_SHEET; field < MOVE_FIELD_COUNT; ++field) {
        const std::string key = key_of(field);
        // An absent key keeps the value that the move already has.
        if (!file.has(section, key)) continue;
        // A NAN fails the range check in set_number_field(), so a number field for which it comes
        // back keeps its value and is logged.
        const bool taken = field == MOVE_FIELD_SHEET ? set_anchor(move, file.text(section, key))
                                                     : set_number_field(move, field, file.number(section, key, NAN));
        if (!taken) debug_log(fmt::format("{}: {} {} is out of range and was ignored", OVERRIDE_FILE, section, key));
    }
}

}  // namespace

void apply_move_overrides(std::array<move_record, MOVE_COUNT>& moves, std::array<MoveTexts, MOVE_COUNT>& texts) {
    const Ini file = Ini::load(OVERRIDE_FILE);
    for (int move = 0; move < MOVE_COUNT; ++move) {
        const std::string section = fmt::format("Move_{}", move);
        if (!file.has(section)) continue;
        texts[move] = {file.text(section, key_of(MOVE_FIELD_NAME)), file.text(section, key_of(MOVE_FIELD_DESCRIPTION))};
        read_move(file, section, moves[move]);
    }
}

}  // namespace vorlani
