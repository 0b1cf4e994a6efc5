/*
 * Keeps, for each room, a numbered list of pick-up places and whether each is still available.
 * load_world() seeds the working file from the slot if needed, matches the room's pick-ups to rows
 * by position and hides the taken ones. mark_pickup_taken() reads the file again, changes one row
 * and writes it back. Both go through a short-lived Registry, so the file is what carries the
 * state between calls.
 */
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
#include "runtime/utf8.h"

namespace vorlani {
namespace {

struct pickup_row {
    Point place;
    bool available = true;
};

// Row 2 has the keys "2 X", "2 Y" and "2 Availability".
std::string row_key(int row, std::string_view field) { return fmt::format("{} {}", row, field); }

/// The current room's section of the working file.
class Registry {
public:
    Registry() {
        // Numbering must have no gap: with rows 0, 1 and 3, reading ends after 1. A row without an
        // availability counts as taken.
        for (int row = 0; file.has(section, row_key(row, "X")); ++row) {
            const Point place{file.number(section, row_key(row, "X"), 0), file.number(section, row_key(row, "Y"), 0)};
            rows.push_back({place, file.number(section, row_key(row, "Availability"), 0) == 1});
        }
    }

    /// The row for that place, which is added if there is none.
    int row_at(Point place) {
        // Compares whole numbers, so a fraction in the file does not hide a match. Two pick-ups on
        // one rounded place share a row, and taking one marks both.
        const auto found = std::ranges::find_if(rows, [place](const pickup_row& row) {
            return round(row.place.x) == round(place.x) && round(row.place.y) == round(place.y);
        });
        // When nothing is found this equals the old size, which is the index the new row gets. It
        // must be worked out before push_back() invalidates the iterator.
        const int row = static_cast<int>(found - rows.begin());
        if (found == rows.end()) {
            rows.push_back({place});
            // Needs the row to be in the list already, because it writes to rows[row].
            set_available(row, true);
            file.set(section, row_key(row, "X"), place.x);
            file.set(section, row_key(row, "Y"), place.y);
        }
        return row;
    }

    bool available(int row) const { return rows[row].available; }

    void set_available(int row, bool available) {
        rows[row].available = available;
        file.set(section, row_key(row, "Availability"), available ? 1 : 0);
        changed = true;
    }

    [[nodiscard]] bool write() const {
        // With nothing changed the file is left alone, and that counts as success.
        if (!changed || file.save(WORLD_WORKING_FILE)) return true;
        debug_log("Could not write the world working file.");
        return false;
    }

private:
    // Should the working file not have been seeded, it must not start out empty and be saved over the real one.
    Ini file =
        Ini::load(file_exists(WORLD_WORKING_FILE) ? std::string(WORLD_WORKING_FILE) : world_save_file(game.save_num));
    std::string_view section = current_room().name();
    std::vector<pickup_row> rows;
    bool changed = false;
};

std::string slot_file(std::string_view stem, int slot) {
    // Slot 0 has no number: "world_save.sav", while slot 2 gives "world_save2.sav".
    return slot == 0 ? fmt::format("{}.sav", stem) : fmt::format("{}{}.sav", stem, slot);
}

}  // namespace

std::string world_save_file(int slot) { return slot_file("world_save", slot); }
std::string world_autosave_file(int slot) { return slot_file("world_save_autosave", slot); }
std::string world_backup_file(int slot) { return slot_file("world_save_backup", slot); }

std::string pickup_record_digest(std::string_view record) { return sha1_hex(Ini::parse(record).to_text()); }

bool sound_pickup_record(std::string_view record) {
    const std::string text = from_utf16(record).value_or(std::string(record));
    const Ini file = Ini::parse(text);
    const auto is_number = [&](std::string_view section, int row, std::string_view field) {
        return parse_number(file.text(section, row_key(row, field))).has_value();
    };
    std::size_t lines_read = 0;
    for (const std::string& section : file.sections()) {
        int rows = 0;
        for (; file.has(section, row_key(rows, "X")); ++rows) {
            const std::string availability = file.text(section, row_key(rows, "Availability"));
            const bool taken_or_not = parse_number(availability) == 0 || parse_number(availability) == 1;
            if (!taken_or_not || !is_number(section, rows, "X") || !is_number(section, rows, "Y")) return false;
        }
        // Each row has exactly three keys. Rows 0 and 2 without 1 count as one row but hold six
        // keys, so the record fails.
        if (rows == 0 || file.keys(section).size() != 3 * static_cast<std::size_t>(rows)) return false;
        // One line for the section's name and three for each row: a room with two rows accounts
        // for 7. An eighth line with text on it makes the totals differ.
        lines_read += 1 + 3 * rows;
    }
    // The reader passes over a line that makes no sense, and a cut or a flipped byte leaves one.
    const auto lines = split_lines(text);
    const auto written = std::ranges::count_if(lines, [](std::string_view line) { return !trim(line).empty(); });
    return lines_read > 0 && static_cast<std::size_t>(written) == lines_read;
}

void load_world() {
    if (edition.HTML) return;
    const std::string saved = world_save_file(game.save_num);
    // An existing working file is kept, since it may hold marks that have not been saved to the
    // slot yet.
    if (!file_exists(WORLD_WORKING_FILE) && file_exists(saved) && !copy_file(saved, WORLD_WORKING_FILE)) {
        debug_log("Could not copy the world save to the working file.");
    }

    // Sleeping ones must be included, because the player's cull() deactivates whatever lies far
    // off.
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
    // After a failed write the mark is lost with this Registry, so the next attempt finds the row
    // as the file has it.
    return registry.write() ? Marked::TAKEN : Marked::NOT_WRITTEN;
}

}  // namespace vorlani
