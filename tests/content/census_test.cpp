#include <list>

#include "content/content_fixture.h"
#include "content/listing.h"
#include "data/items.h"
#include "overworld/people.h"
#include "overworld/pickups.h"

namespace vorlani {
namespace {

using ContentCensus = ContentFixture;

constexpr int FIRST_FREE_KEY = 500, LAST_FREE_KEY = 699;

bool is_counted_by(const Placement& it, const Listed& row) {
    const auto is_listed = [&](const std::string& word) { return std::ranges::count(row.words, word) > 0; };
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
    for (const Placement& it : placements) it.continues ? uncounted.push_back(&it) : uncounted.push_front(&it);

    // The choosiest rows go first, so that a vague one does not take what they need.
    std::vector<Listed> rows = read_listing("census.txt");
    std::ranges::stable_sort(rows, std::greater(),
                             [](const Listed& row) { return 2 * row.words.size() + (row.subject != "any"); });
    for (const Listed& row : rows) {
        int found = 0;
        uncounted.remove_if(
            [&](const Placement* it) { return found < row.count && is_counted_by(*it, row) && ++found; });
        if (found < row.count)
            faults.add(row.place, "{} has {} of {}: {}", row.room.name(), found, row.count, row.text());
    }
    for (const Placement* it : uncounted) {
        if (!may_go_unlisted(*it)) faults.add(it->place(), "not in the census: {}", it->text());
    }
}

}  // namespace
}  // namespace vorlani
