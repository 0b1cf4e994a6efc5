#include "overworld/pickup_registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "data/game_state.h"
#include "data/startup.h"
#include "foundation/edition.h"
#include "overworld/pickups.h"
#include "runtime/entities.h"
#include "runtime/files.h"
#include "runtime/ini.h"
#include "runtime/room.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

struct pickup_row {
    Point place;
    bool available = true;
};

/// The current room's section of the working file.
class Registry {
public:
    Registry() {
        for (int row = 0; file.has(section, key(row, "X")); ++row) {
            const Point place{file.number(section, key(row, "X"), 0), file.number(section, key(row, "Y"), 0)};
            rows.push_back({place, file.number(section, key(row, "Availability"), 0) == 1});
        }
    }

    /// The row for that place, which is added if there is none.
    int row_at(Point place) {
        const auto found = std::ranges::find_if(rows, [place](const pickup_row& row) {
            return round(row.place.x) == round(place.x) && round(row.place.y) == round(place.y);
        });
        const int row = static_cast<int>(found - rows.begin());
        if (found == rows.end()) {
            rows.push_back({place});
            set_available(row, true);
            file.set(section, key(row, "X"), place.x);
            file.set(section, key(row, "Y"), place.y);
        }
        return row;
    }

    bool available(int row) const { return rows[row].available; }

    void set_available(int row, bool available) {
        rows[row].available = available;
        file.set(section, key(row, "Availability"), available ? 1 : 0);
        changed = true;
    }

    [[nodiscard]] bool write() const {
        if (!changed || file.save(WORLD_WORKING_FILE)) return true;
        debug_log("Could not write the world working file.");
        return false;
    }

private:
    static std::string key(int row, std::string_view field) { return fmt::format("{} {}", row, field); }

    // Should the working file not have been seeded, it must not start out empty and be saved over the real one.
    Ini file =
        Ini::load(file_exists(WORLD_WORKING_FILE) ? std::string(WORLD_WORKING_FILE) : world_save_file(game.save_num));
    std::string_view section = current_room().name();
    std::vector<pickup_row> rows;
    bool changed = false;
};

std::string slot_file(std::string_view stem, int slot) {
    return slot == 0 ? fmt::format("{}.sav", stem) : fmt::format("{}{}.sav", stem, slot);
}

}  // namespace

std::string world_save_file(int slot) { return slot_file("world_save", slot); }
std::string world_autosave_file(int slot) { return slot_file("world_save_autosave", slot); }
std::string world_backup_file(int slot) { return slot_file("world_save_backup", slot); }

void load_world() {
    if (edition.HTML) return;
    const std::string saved = world_save_file(game.save_num);
    if (!file_exists(WORLD_WORKING_FILE) && file_exists(saved) && !copy_file(saved, WORLD_WORKING_FILE)) {
        debug_log("Could not copy the world save to the working file.");
    }

    const std::vector<Pickups*> pickups = all_even_asleep<Pickups>();
    if (pickups.empty()) return;
    Registry registry;
    for (Pickups* pickup : pickups) {
        if (!registry.available(registry.row_at({pickup->x, pickup->y}))) pickup->show_taken();
    }
    // Rows that are not written now are added again when a pick-up is taken.
    (void)registry.write();
}

Marked mark_pickup_taken(Point place) {
    if (edition.HTML) return Marked::NO_REGISTRY;
    Registry registry;
    registry.set_available(registry.row_at(place), false);
    return registry.write() ? Marked::TAKEN : Marked::NOT_WRITTEN;
}

}  // namespace vorlani
