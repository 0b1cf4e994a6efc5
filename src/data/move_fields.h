#pragma once

#include "data/moves.h"

// "movedex.ini" stores a move as numbered fields. This is the only place that knows the numbers.

namespace vorlani {

/// The first three fields are texts; the rest are numbers.
enum MoveField { MOVE_FIELD_NAME, MOVE_FIELD_DESCRIPTION, MOVE_FIELD_SHEET, FIRST_MOVE_NUMBER_FIELD };
constexpr int MOVE_FIELD_COUNT = 43;

/// The effect sheet that MOVE_FIELD_SHEET names.
Sprite effect_sheet(EffectAnchor anchor);

/// 0 for a field that carries no meaning.
int get_number_field(const move_record& move, int field);
/// False, with nothing changed, when the value is out of the field's range.
[[nodiscard]] bool set_number_field(move_record& move, int field, double value);

}  // namespace vorlani
