/*
 * Reads a route and has the bot play it, one errand after another. Each line becomes an Errand,
 * and run hands most of them to pursue, hunt or train, which loop until their own test holds. A
 * lap of pursue or hunt tends the party, tries for the goal and falls back on clearing the way.
 * Defeats lead to training and an empty bag to shopping, which may train for the money first. The
 * wanted species and the current quarry reach the bot through the callback set in the constructor.
 */
#include "play/route.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "data/areas.h"
#include "data/game_state.h"
#include "data/party.h"
#include "overworld/doors.h"
#include "overworld/people.h"
#include "overworld/pickups.h"
#include "rooms/map_room.h"
#include "scenes/catalogue.h"
#include "scenes/trigger.h"

namespace vorlani {
namespace {

// Thirty hours of play per errand, counted in frames from the moment the errand starts.
constexpr std::int64_t FRAMES_FOR_AN_ERRAND = 30LL * 60 * 60 * FRAMES_PER_SECOND;
constexpr int SETOUTS_FROM_ONE_PLACE = 30;
constexpr int LEVELS_AFTER_A_DEFEAT = 2;
constexpr int CAPTALS_TO_CARRY = 15;
constexpr int TOOLS[] = {ITEM_HATCHET, ITEM_ROCK_MALLET, ITEM_HAGSTONE, ITEM_EMBER_SAW};

// Turns a test on one type into a goal over any entity: the cast gives null for other types, so
// the test sees only a Kind or something derived from it. The test is copied in because goals
// outlive this call, as those kept in fences do.
template <class Kind, class Test>
Goal goal_of(Test test) {
    return {[=](const Entity& thing) {
        const auto* kind = dynamic_cast<const Kind*>(&thing);
        return kind && test(*kind);
    }};
}

// An unknown name throws while the goal is being made. Otherwise a misspelt scene would only show
// up later, as a goal that nothing matches.
Goal scene_goal(const std::vector<std::string>& names) {
    std::vector<SceneScript> scripts;
    for (const std::string& name : names) {
        if (!scripts.emplace_back(find_scene(name))) throw Stuck("there is no scene " + name);
    }
    return goal_of<CutsceneTrigger>([=](const CutsceneTrigger& trigger) {
        return trigger.would_fire() && std::ranges::count(scripts, trigger.script_to_execute) > 0;
    });
}

Goal trainer_goal(int key) {
    return goal_of<Trainer>([=](const Trainer& trainer) { return trainer.my_message_key == key; });
}

Goal pickup_goal(int item) {
    return goal_of<Pickups>([=](const Pickups& pickup) { return pickup.item_to_give == item && pickup.talkable; });
}

Goal character_goal(int key) {
    return goal_of<NpcBase>([=](const NpcBase& person) { return person.character_key == key; });
}

/// "scene NAME...", "trainer KEY", "item ITEM", "character KEY" or "person KEY".
Goal named_goal(const std::vector<std::string>& words) {
    if (words.at(0) == "scene") return scene_goal({words.begin() + 1, words.end()});
    // A missing key throws from at, and one that is not a number throws from stoi. The word
    // "person" has no branch of its own and falls through to the last return.
    const int key = std::stoi(words.at(1));
    if (words[0] == "trainer") return trainer_goal(key);
    if (words[0] == "item") return pickup_goal(key);
    if (words[0] == "character") return character_goal(key);
    return goal_of<NpcBase>([=](const NpcBase& person) { return person.my_message_key == key; });
}

// The first of equals wins: levels 12, 15 and 15 give row 1.
int strongest_row() {
    return static_cast<int>(std::ranges::max_element(party(), {}, &monster_record::level) - party().begin());
}

// A first slot without weight marks the area as having no wild creatures, whatever the later slots
// hold.
bool has_wild_life(const area_entry* area) {
    return area && area->wild[0].weight > 0 && (!area->needs_hagstone || inv_hasitem(ITEM_HAGSTONE));
}

int captals_in_bag() { return inv_count(ITEM_CAPTAL) + inv_count(ITEM_GOOD_CAPTAL) + inv_count(ITEM_BEST_CAPTAL); }

}  // namespace

std::vector<Errand> read_route(const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines) throw Stuck("cannot read " + file.string());
    std::vector<Errand> route;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // The number goes up before blank lines are skipped, so it matches the line in the file: a
        // third line reading "heal" gets a source that ends in ":3: heal".
        Errand errand{fmt::format("{}:{}: {}", file.filename().string(), ++number, line)};
        std::istringstream words(line.substr(0, line.find('#')));
        if (!(words >> errand.verb)) continue;
        for (std::string word; words >> word && word != "until";) errand.words.push_back(word);
        // For "go scene x until stage >= 4" the loop above stops at "until" and leaves " stage >=
        // 4" to be parsed. Without an "until" the stream is already spent, getline fails and the
        // condition stays empty.
        if (std::string condition; std::getline(words, condition)) errand.until = Condition::parse(condition);
        route.push_back(std::move(errand));
    }
    return route;
}

Journey::Journey(Bot& bot) : bot_(bot) {
    // A species on the want list counts until it is caught, while the quarry decides for itself.
    // The callback holds this, so the journey must live for as long as the bot may ask.
    bot_.wanted = [this](int species) {
        return (wanted_.contains(species) && GET_CAP_DATA(species) != CAPTURE_CAUGHT) || (quarry_ && quarry_(species));
    };
}

void Journey::look_after_party() {
    // Leaving early skips the change of lead and the new moves as well as the rest.
    if (party_count() == 0 || current_room() == rm_maiko_flashback || !may_rest_) return;
    bot_.make_lead(strongest_row());
    bot_.learn_best_moves();
    if (bot_.needs_rest()) bot_.rest();
}

// Tries for a missing tool first and for an unbeaten trainer only if no tool can be approached.
// False means that neither could be.
bool Journey::clear_the_way() {
    const Goal tool = goal_of<Pickups>([](const Pickups& pickup) {
        return std::ranges::count(TOOLS, pickup.item_to_give) > 0 && !inv_hasitem(pickup.item_to_give);
    });
    const Goal gatekeeper = goal_of<Trainer>([](const Trainer& trainer) {
        // The check against NONE comes first because the key is used as an index. Any mark other
        // than 0 settles a trainer, a refusal included.
        return !trainer.rebattleable && trainer.my_message_key != NONE && game.trainers[trainer.my_message_key] == 0;
    });
    return bot_.approach(tool) || bot_.approach(gatekeeper);
}

void Journey::pursue(const Goal& goal, const std::function<bool()>& done) {
    std::map<std::tuple<double, double, int>, int> setouts;
    while (!done()) {
        // A new position or another battle starts a fresh count, so only standing still in both
        // respects adds up. The 31st setout from the same state gives up.
        if (++setouts[{game.px, game.py, bot_.battles}] > SETOUTS_FROM_ONE_PLACE)
            bot_.give_up("going round in circles");
        const int defeats = bot_.defeats;
        look_after_party();
        // Resting can move the player or the story on, so the goal may have been met in the
        // meantime.
        if (done()) return;
        if (!bot_.approach(goal) && !clear_the_way()) bot_.give_up("no way there");
        // Losing with a strongest level of 20 means training to 22 before the next try.
        if (bot_.defeats > defeats) train(party()[strongest_row()].level + LEVELS_AFTER_A_DEFEAT);
        if (!wanted_.empty() && captals_in_bag() == 0) restock_captals();
    }
}

void Journey::train(int level) {
    // Training needs rests even during a "push" errand, so they are allowed here and the old
    // setting is put back at the end.
    const bool might_rest = std::exchange(may_rest_, true);
    level = std::min(level, mon_max_level);
    const auto lead_level = [] { return party()[strongest_row()].level; };
    // The strongest wild creatures within reach that are no danger.
    int floor = lead_level();
    // With a lead at level 20, areas must first offer creatures of level 20 or more, then 17, then
    // 14, until one is within reach. The lowest level there must not exceed the lead's. Levels are
    // read afresh at each call, so the choice follows the lead as it grows.
    const auto suits = [&](int id) {
        const area_entry* area = find_area(id);
        return has_wild_life(area) && area->highest_level >= floor && area->lowest_level <= lead_level();
    };
    while (lead_level() < level && floor > 0 && !Atlas().way_to({.grass = suits})) floor -= 3;
    // When no grass suits, the levels stay as they are and the closing rest is left out.
    const bool trains = lead_level() < level && Atlas().way_to({.grass = suits});
    while (trains && lead_level() < level) {
        look_after_party();
        bot_.pace_in_grass(suits);
    }
    look_after_party();
    if (trains) bot_.rest();
    may_rest_ = might_rest;
}

void Journey::restock_captals() {
    // Money for a third of the load ends the training: at a price of 50 that is 5 * 50 = 250.
    while (game.moni < CAPTALS_TO_CARRY / 3 * itemdex[ITEM_GOOD_CAPTAL].price)
        train(party()[strongest_row()].level + 1);
    bot_.buy(ITEM_GOOD_CAPTAL, CAPTALS_TO_CARRY);
}

void Journey::hunt(std::function<bool(int species)> quarry, const std::function<bool()>& done) {
    const auto haunt = [&](int id) {
        const area_entry* area = find_area(id);
        return has_wild_life(area) && std::ranges::any_of(area->wild, [&](const WildSpecies& wild) {
                   return wild.weight > 0 && quarry(wild.species);
               });
    };
    while (!done()) {
        if (captals_in_bag() == 0) restock_captals();
        look_after_party();
        // Asking done again here stops the bot from catching more once the hunt has been satisfied
        // in the middle of a walk.
        quarry_ = [&](int species) { return !done() && quarry(species); };
        if (Atlas().way_to({.grass = haunt})) {
            bot_.pace_in_grass(haunt);
        } else if (!clear_the_way()) {
            bot_.give_up("it lives nowhere within reach");
        }
        // The quarry refers to locals of this call and must not outlive it.
        quarry_ = nullptr;
    }
}

void Journey::run(const Errand& errand) {
    bot_.deadline = runtime().frame() + FRAMES_FOR_AN_ERRAND;
    // An errand without a condition is never over by this test.
    const auto over = [&] { return errand.until && errand.until->holds(story_fact); };
    const auto number = [&](std::size_t index) { return std::stoi(errand.words.at(index)); };
    const std::string& verb = errand.verb;

    // A fence needs its condition: value throws when there is none. Fences and wants come before
    // the check on over, since they only register something for later.
    if (verb == "fence") return fences_.push_back({errand.source, named_goal(errand.words), errand.until.value()});
    if (verb == "want") {
        for (const std::string& species : errand.words) wanted_.insert(std::stoi(species));
        return;
    }
    if (over()) return;

    if (verb == "go" || verb == "talk") {
        pursue(named_goal(errand.words), over);
    } else if (verb == "visit") {
        // Ends when the bot has arrived, whatever the story says by then.
        do {
            if (!bot_.approach(named_goal(errand.words))) bot_.give_up("no way there");
        } while (!bot_.arrived());
    } else if (verb == "leave") {
        const Room here = current_room();
        pursue(goal_of<DoorBase>([=](const DoorBase& door) { return door.room_to_go_to != here; }),
               [&] { return current_room() != here; });
    } else if (verb == "push") {
        // For stretches on which a rest would undo what has been won.
        may_rest_ = false;
        pursue(named_goal(errand.words), over);
        may_rest_ = true;
    } else if (verb == "fight") {
        for (const std::string& word : errand.words) {
            const int key = std::stoi(word);
            // Meeting the condition also passes over the trainers still to come.
            pursue(trainer_goal(key), [&] { return game.trainers[key] != 0 || over(); });
        }
    } else if (verb == "take") {
        for (const std::string& word : errand.words) {
            const int item = std::stoi(word);
            pursue(pickup_goal(item), [&] { return inv_hasitem(item); });
        }
    } else if (verb == "heal") {
        if (!bot_.rest()) bot_.give_up("no rest point within reach");
    } else if (verb == "buy") {
        bot_.buy(number(0), number(1));
    } else if (verb == "dismount") {
        if (game.hovercraft) bot_.use_item(ITEM_HOVERCRAFT);
    } else if (verb == "train") {
        train(number(0));
    } else if (verb == "catch" && errand.words.at(0) == "element") {
        const auto of_element = [element = number(1)](int species) { return mondex[species].element1 == element; };
        hunt(of_element, [&] {
            return std::ranges::any_of(party(),
                                       [&](const auto& mon) { return !mon.empty() && of_element(mon.species); });
        });
    } else if (verb == "catch") {
        // Species are compared as text, so the route must write them without leading zeros.
        hunt([&](int species) { return std::ranges::count(errand.words, std::to_string(species)) > 0; }, over);
    } else if (verb == "pedestals") {
        bot_.solve_pedestals();
    } else {
        throw Stuck("unknown errand");
    }
}

void Journey::check_fences() const {
    for (const Fence& fence : fences_) {
        // A fence stops mattering once its condition holds, and a way is looked for only while it
        // does not.
        if (!fence.until.holds(story_fact) && Atlas().way_to(fence.goal))
            bot_.give_up("open too early: " + fence.source);
    }
}

}  // namespace vorlani
