/*
 * Plays scenes frame by frame, noting the figures, portraits, battle pictures and species that
 * turn up, and then checks that these are drawn and that the lines are written. A second test
 * joins what the triggered scenes give with wild creatures and evolutions, to see that every
 * species can be had. Both rely on perform(), which leaves the game's state and log as the scene
 * left them, so they must be read before the next performance.
 */
#include <map>

#include "battle/entry.h"
#include "content/faults.h"
#include "content/placements.h"
#include "content/sheets.h"
#include "content/sources.h"
#include "data/areas.h"
#include "data/new_monsters.h"
#include "data/party.h"
#include "data/species.h"
#include "foundation/localization.h"
#include "overworld/people.h"
#include "scenes/scene_fixture.h"

namespace vorlani {
namespace {

/// What a scene showed and gave.
struct Performance {
    // A sheet's name and a column in it. As a set, it keeps a figure seen on a hundred frames just
    // once.
    std::set<std::pair<std::string_view, int>> walkers;
    std::set<int> portraits, battle_pictures;
    /// Given, or there to be caught.
    std::set<int> species;
};

class ContentScenes : public SceneFixture {
public:
    // Begins with a restart, so that no scene depends on the one played before it. The answer
    // decides whether KEY_UP is pressed at a choice before it is confirmed, which lets two
    // performances take different branches.
    Performance perform(SceneScript script, bool answer) {
        restart();
        game.moni = 5000;
        ADD_PLAYER_MONSTER(0, 5);
        // Emptied after the set-up, so that the caller finds just what was logged during the
        // scene.
        platform.logged.clear();

        Performance seen;
        start_scene(script, START);
        // The limit keeps a scene that never ends from holding up the tests; what it showed until
        // then is still returned.
        for (int frames = 0; scene_running() && frames < TOO_LONG; ++frames) {
            // Looks before any key is pressed, so that the state right after the start counts too.
            watch(seen);
            if (answer && scene_offers_choice()) press_key(KEY_UP);
            scene_input_waiting() ? press_key(KEY_ENTER) : step();
        }
        // Gifts are read from the party at the end, along with the creature that was added before
        // the start.
        for (const monster_record& mon : party()) seen.species.insert(mon.species);
        return seen;
    }

    Faults faults;

private:
    static void watch(Performance& seen) {
        // This may be NONE, which check_portrait() lets pass.
        seen.portraits.insert(executor().portrait);
        if (game.trainer) seen.battle_pictures.insert(game.trainer_img);
        if (game.double_battle) seen.battle_pictures.insert(game.battle_partner.begin(), game.battle_partner.end());
        // A battle that begins without a trainer is against a wild creature, which stands first in
        // the enemy's party.
        if (!game.trainer && exists<BattleTransition>()) seen.species.insert(game.eparty[0].species);
        for (const Entity* entity : all<Entity>()) {
            const auto* person = dynamic_cast<const Person*>(entity);
            const Sprite sheet = entity->sprite_index;
            if (person && (sheet == spr_characters_index || sheet == spr_trainers_index))
                seen.walkers.emplace(sheet.name(), person->npc_image);
        }
    }
};

TEST_F(ContentScenes, HaveTheirLinesAndTheirCastIsDrawn) {
    std::map<std::string, std::string, std::less<>> places;
    // Lets a fault point to the line where the scene's function begins, which works because the
    // function bears the scene's name.
    for (const auto& [place, name] : mentions(R"(^void (\w+)\(Scene& )", "src/scenes/scripts")) places[name] = place;

    Sheets sheets(faults);
    for (const NamedScene& scene : all_scenes()) {
        const std::string& place = places[std::string(scene.name)];
        for (bool answer : {true, false}) {
            const Performance seen = perform(scene.script, answer);
            for (const std::string& line : platform.logged) {
                if (line.starts_with("Couldn't find message")) faults.add(place, "{}", line);
            }
            // The game has not been restarted since the performance, so the stages that the scene
            // set can still be read here.
            for (int key = 0; key < CHARACTER_COUNT; ++key) {
                if (game.characters[key] != 0 && CHAR_assign_text(key, game.characters[key]).empty())
                    faults.add(place, "char.txt has no key {}.{}", key, game.characters[key]);
            }
            for (const auto& [sheet, column] : seen.walkers) sheets.check_walker(place, Sprite::named(sheet), column);
            for (int portrait : seen.portraits) sheets.check_portrait(place, portrait);
            for (int picture : seen.battle_pictures) sheets.check_battle_picture(place, picture);
        }
    }
}

TEST_F(ContentScenes, AndTheWildOfferEverySpeciesWithoutTrading) {
    std::set<int> offered;
    for (const area_entry& area : area_table()) {
        for (const WildSpecies& wild : area.wild) {
            // An entry without weight does not count as an offer.
            if (wild.weight > 0) offered.insert(wild.species);
        }
    }
    // What is hooked varies, so many casts are needed: a creature with a chance of 2 in 100 is
    // missed by all 500 about 4 times in 100,000.
    for (int cast = 0; cast < 500; ++cast) {
        hook_a_creature();
        offered.insert(game.eparty[0].species);
    }
    // A set, so that a scene with several triggers is played once.
    std::set<std::string> triggered;
    for (const Placement& it : all_placements()) {
        if (it.kind == "trigger") triggered.insert(it.subject);
    }
    for (const std::string& name : triggered) offered.merge(perform(find_scene(name), true).species);

    // The order matters, as a creature is taken to evolve into the next number: if 3 is offered
    // and evolves, 4 is added before its turn comes, and can pass this on to 5.
    for (int species = 0; species < monster_count; ++species) {
        if (!offered.contains(species)) {
            faults.add("src/data/species.cpp", "species {}, {}, cannot be had", species, species_name(species));
        } else if (mondex[species].evolves()) {
            offered.insert(species + 1);
        }
    }
}

}  // namespace
}  // namespace vorlani
