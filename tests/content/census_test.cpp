/*
 * Compares what the maps place with the rows of census.txt and errands.txt, and the names of
 * characters with one another. The fixture gathers the placements before a test body runs, and a
 * row is matched to them by kind, subject, words and gate. The census strikes placements off one
 * shared list, so the order of rows and placements decides which row gets what. Mismatches are
 * gathered in faults, so that one run reports them together.
 */
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <set>
#include <sstream>

#include "content/content_fixture.h"
#include "content/listing.h"
#include "data/areas.h"
#include "data/items.h"
#include "foundation/localization.h"
#include "foundation/tiles.h"
#include "overworld/people.h"
#include "overworld/pickups.h"
#include "support/folders.h"

namespace vorlani {
namespace {

using ContentCensus = ContentFixture;

// Both ends count: a talker that continues nothing may be left out of the census with key 500 or
// 699, but not with 499 or 700.
constexpr int FIRST_FREE_KEY = 500, LAST_FREE_KEY = 699;

/// The interiors that the maps name, by room and screen.
std::map<std::tuple<std::string, int, int>, std::string> read_cells() {
    std::map<std::tuple<std::string, int, int>, std::string> cells;
    for (const auto& file : std::filesystem::recursive_directory_iterator(source_folder() / "content/maps")) {
        if (file.path().extension() != ".map") continue;
        std::ifstream map(file.path());
        for (std::string line; std::getline(map, line);) {
            std::istringstream words(line);
            std::string cell, name;
            int column = 0, row = 0;
            char comma = 0;
            // "cell mill 2,1" puts mill at column 2, row 1 of the room whose folder holds the map.
            // The folder's name must equal Room::name(), by which place_of looks it up.
            if (words >> cell >> name >> column >> comma >> row && cell == "cell" && comma == ',')
                cells[{file.path().parent_path().filename().string(), column, row}] = name;
        }
    }
    return cells;
}

/// Its interior, or else the area of the world it stands in, as one word.
std::string place_of(const Placement& it) {
    static const auto cells = read_cells();
    const int column = static_cast<int>(it.placed->x / SCREEN_WIDTH),
              row = static_cast<int>(it.placed->y / SCREEN_HEIGHT);
    if (const auto cell = cells.find({std::string(it.room.name()), column, row}); cell != cells.end())
        return cell->second;
    // Listings are split at blanks, so an area's name can match one word there only with
    // underscores.
    std::string area(area_name(tile_at(it.room, LAYER_AREAS, {it.placed->x, it.placed->y})));
    std::ranges::replace(area, ' ', '_');
    return area.empty() ? std::string(it.room.name()) : area;
}

bool is_counted_by(const Placement& it, const Listed& row) {
    const auto is_listed = [&](const std::string& word) { return std::ranges::count(row.words, word) > 0; };
    // answers_to finds the row's words among the placement's words and details; all_of asks the
    // reverse for its words alone. So a row may leave out a detail such as "left", but not a word
    // such as "nurse".
    return it.room == row.room && it.answers_to(row.kind, row.subject, row.words) && it.gate == row.gate &&
           std::ranges::all_of(it.words, is_listed);
}

bool may_go_unlisted(const Placement& it) {
    if (it.kind == "talker" && !it.continues) {
        const int key = it.as<NpcBase>()->my_message_key;
        return key >= FIRST_FREE_KEY && key <= LAST_FREE_KEY;
    }
    const auto* bush = it.as<BerryBush>();
    return it.kind == "extra" || it.continues || (bush && bush->item_to_give == BerryBush().item_to_give);
}

TEST_F(ContentCensus, EveryRoomHoldsWhatIsListedAndNoMore) {
    std::list<const Placement*> uncounted;
    // Continuations go to the back, so that a row takes the things they continue first. A
    // continuation left over is excused by may_go_unlisted.
    for (const Placement& it : placements) it.continues ? uncounted.push_back(&it) : uncounted.push_front(&it);

    // The choosiest rows go first, so that a vague one does not take what they need.
    std::vector<Listed> rows = read_listing("census.txt");
    // A word weighs 2 and a named subject 1, so "any" with one word goes before a named subject
    // without words. Equal rows keep the order of the file.
    std::ranges::stable_sort(rows, std::greater(),
                             [](const Listed& row) { return 2 * row.words.size() + (row.subject != "any"); });
    for (const Listed& row : rows) {
        int found = 0;
        // With a count of 2 and three matches, two are struck off and the third stays for a later
        // row or the loop below.
        uncounted.remove_if(
            [&](const Placement* it) { return found < row.count && is_counted_by(*it, row) && ++found; });
        if (found < row.count)
            faults.add(row.place, "{} has {} of {}: {}", row.room.name(), found, row.count, row.text());
    }
    for (const Placement* it : uncounted) {
        if (!may_go_unlisted(*it)) faults.add(it->place(), "not in the census: {}", it->text());
    }
}

TEST_F(ContentCensus, EveryErrandOfTheQuestLogLeadsWhereItsPersonOrPlaceIs) {
    for (const Listed& row : read_listing("errands.txt")) {
        const int line = std::stoi(row.subject);
        std::vector<std::string> instance = row.words;
        const auto says =
            std::ranges::find_if(instance, [](const std::string& word) { return word.starts_with("says="); });
        if (says == instance.end() || instance.size() < 3) {
            faults.add(row.place, "names no instance, or not what ui.txt {} says", line);
            continue;
        }
        std::string words = says->substr(std::string_view("says=").size());
        std::ranges::replace(words, '_', ' ');
        // This has to wait until the words are copied, since says points into instance. Kind and
        // subject are then at 0 and 1.
        instance.erase(says);
        if (ui_text(line).find(words) == std::string::npos)
            faults.add(row.place, "ui.txt {} no longer says \"{}\": \"{}\"", line, words, ui_text(line));

        std::vector<const Placement*> found;
        for (const Placement& it : placements) {
            if (it.answers_to(instance.at(0), instance.at(1), std::span(instance).subspan(2))) found.push_back(&it);
        }
        const auto at_the_place = [&](const Placement* it) {
            return it->room == row.room && place_of(*it) == row.kind;
        };
        // A sign may share its number with a person: only the same kind of thing counts as the same.
        std::set<std::string_view> kinds;
        for (const Placement* it : found) {
            // The thing must stand there in every made-up game in which the errand's condition
            // holds.
            if (at_the_place(it) && row.gate.implies(it->gate)) kinds.insert(it->placed->kind);
        }
        if (kinds.empty())
            faults.add(row.place, "ui.txt {} sends the player to {}, but {}{} is not always there", line, row.kind,
                       fmt::join(instance, " "), row.condition);
        for (const Placement* it : found) {
            // Here a single shared game is enough, for the player could then find the wrong one.
            if (kinds.contains(it->placed->kind) && !at_the_place(it) && it->gate.overlaps(row.gate))
                faults.add(row.place, "ui.txt {} sends the player to {}, but {} can be in {} too ({})", line, row.kind,
                           it->text(), place_of(*it), it->place());
        }
    }
}

TEST_F(ContentCensus, EachStoryCharacterIsOnePersonWhateverTheName) {
    // Their lines are kept by key, so a second name on a key speaks the first one's lines.
    std::map<int, std::pair<std::string, std::string>> named;
    for (const Placement& it : placements) {
        const auto* character = it.as<Character>();
        if (!character || character->my_name.empty()) continue;
        // The first name seen for a key stays in the map, and later ones are measured against it.
        const auto [first, fresh] = named.try_emplace(character->character_key, character->my_name, it.place());
        if (!fresh && first->second.first != character->my_name)
            faults.add(it.place(), "{} has the lines of character {}, who is {} at {}", character->my_name,
                       character->character_key, first->second.first, first->second.second);
    }
}

}  // namespace
}  // namespace vorlani
