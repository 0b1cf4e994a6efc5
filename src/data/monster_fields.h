#pragma once

#include <string>
#include <variant>

#include "data/monster.h"

// Save files and share codes store a creature as numbered fields. This is the only place that knows the numbers.

namespace vorlani {

constexpr int MONSTER_FIELD_COUNT = 33;
constexpr int TRANSFER_FIELD_COUNT = 22;

/// A name is text; every other field is a number.
using FieldValue = std::variant<double, std::string>;

FieldValue get_field(const monster_record& mon, int field);
FieldValue get_field(const transfer_record& mon, int field);

/// A value of the wrong kind (get_field tells the right one) or a field that carries no meaning is ignored.
void set_field(monster_record& mon, int field, const FieldValue& value);
void set_field(transfer_record& mon, int field, const FieldValue& value);

/// Brings a record read from a file into range, so that it can index the tables. One of no known species is emptied.
void make_valid(monster_record& mon);
void make_valid(transfer_record& mon);

}  // namespace vorlani
