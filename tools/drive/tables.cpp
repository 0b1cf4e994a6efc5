/*
 * Dumps the game's fixed data as Json arrays. One generic loop calls a row builder for each id
 * from 0 up, so a row's position is its id and no row may be left out. The columns carry no names,
 * so readers depend on their order.
 */
#include "drive/tables.h"

#include "data/learnsets.h"
#include "data/move_fields.h"
#include "data/species.h"

namespace vorlani::drive {
namespace {

Json species_row(int species) {
    const species_record& record = mondex[species];
    std::vector<Json> fields{species_name(species)};
    // The base values follow the name directly, so their number shifts every later column.
    fields.insert(fields.end(), record.base.begin(), record.base.end());
    // The 0 and the 1 fill two fields that carry no meaning.
    fields.insert(fields.end(),
                  {Json(+record.element1), Json(+record.element2), Json(0.0), Json(1.0), species_subtitle(species),
                   species_description(species), Json(record.evolution_level)});
    return Json::array(fields);
}

Json move_row(int move) {
    std::vector<Json> fields{move_name(move), move_description(move), effect_sheet(movedex[move].anchor).name()};
    // Text fills columns 0 to 2; the numeric fields follow, with FIRST_MOVE_NUMBER_FIELD in column
    // 3.
    for (int field = FIRST_MOVE_NUMBER_FIELD; field < MOVE_FIELD_COUNT; ++field) {
        fields.emplace_back(get_number_field(movedex[move], field));
    }
    return Json::array(fields);
}

Json learnset_row(int species) {
    std::vector<Json> pairs;
    // Each entry is a [move, level] pair; a species that learns nothing gives an empty array,
    // which keeps its place.
    for (const auto [move, level] : movepool[species]) pairs.emplace_back(std::array{move, level});
    return Json::array(pairs);
}

Json table(int rows, Json (*row)(int)) {
    std::vector<Json> all;
    for (int id = 0; id < rows; ++id) all.push_back(row(id));
    return Json::array(all);
}

}  // namespace

Json describe_tables() {
    return Json::object({
        {"mondex", table(monster_count, species_row)},
        {"movedex", table(MOVE_COUNT, move_row)},
        {"movepool", table(monster_count, learnset_row)},
    });
}

}  // namespace vorlani::drive
