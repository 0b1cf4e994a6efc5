/*
 * Checks that what the code and the maps refer to is really there: sprites, sounds, numbered lines
 * of text, rooms and drawn figures. The code's side is gathered by running patterns over its
 * source with mentions(), the maps' side by walking the placements. Whatever is missing goes into
 * one list of faults together with its place, and the loops carry on, so a single run can show
 * many faults.
 */
#include "content/content_fixture.h"
#include "content/manuscript.h"
#include "content/sheets.h"
#include "content/sources.h"
#include "data/moves.h"
#include "data/species.h"
#include "foundation/shortcuts.h"
#include "overworld/doors.h"
#include "overworld/people.h"
#include "overworld/pickups.h"
#include "rooms/map_room.h"
#include "runtime/audio.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

/// The stages that set-up functions and talks put each story character at, by its key.
constexpr std::string_view CHARACTER_STAGES[] = {"0-2 4", "0 1", "0-5", "0-2", "0", "0-3", "0 1", "0 2-6", "0 1",
                                                 "0 1",   "",    "0 1", "0-2", "0", "0",   "0",   "0-3"};
/// His gift is heard as he reaches this page.
constexpr int FOUND_CLERK = 6, FOUND_CLERK_PAGES = 6;
// Compared with the width of a name in FONT_MAIN; a name of exactly this width still fits.
constexpr int NAME_SIGN_WIDTH = 73;

class ContentReferences : public ContentFixture {
public:
    // A line counts as missing when the text that comes back for its key begins with "Error", so
    // no real line may begin with that word.
    void check_line(std::string_view place, std::string_view file, int key) {
        if (localize_text_misc(key, file).starts_with("Error")) faults.add(place, "{} has no line {}", file, key);
    }

    // The character key goes before the message key: a talker with both is checked in char.txt
    // alone, and one with neither just for the width of its name.
    void check_talker(const Placement& it, const NpcBase& talker) {
        if (talker.character_key != NONE) {
            // The key is the index into the table, so the entries must stay in order. Key 0 has
            // "0-2 4" and is looked up at stages 0, 1, 2 and 4; a key past the end of the table is
            // looked up at stage 0.
            const bool known = talker.character_key < std::ssize(CHARACTER_STAGES);
            for (int stage : listed_numbers(known ? CHARACTER_STAGES[talker.character_key] : "0")) {
                if (CHAR_assign_text(talker.character_key, stage).empty())
                    faults.add(it.place(), "char.txt has no key {}.{}", talker.character_key, stage);
            }
        } else if (talker.my_message_key != NONE) {
            // The first cast that succeeds decides on the file, and whatever is neither a Trainer
            // nor an ObjectDialogue falls to npc.txt.
            const auto [file, name] = it.as<Trainer>()          ? std::pair(MessageFile::TRAINER, "trainer.txt")
                                      : it.as<ObjectDialogue>() ? std::pair(MessageFile::OBJECT, "object.txt")
                                                                : std::pair(MessageFile::NPC, "npc.txt");
            const Pages pages = assign_text(talker.my_message_key, file);
            if (pages.empty()) faults.add(it.place(), "{} has no key {}", name, talker.my_message_key);
            // Compared with exactly 1, since a key without pages has been reported just above.
            if (talker.nurse && pages.size() == 1 && file == MessageFile::NPC)
                faults.add(it.place(), "a healer heals on turning a page, and key {} has only one", it.subject);
        }
        // The width depends on the font in use, so it has to be chosen before measuring.
        font(FONT_MAIN);
        if (text_width(talker.my_name) > NAME_SIGN_WIDTH) faults.add(it.place(), "the name is wider than its sign");
    }

    // Writes into the same list as the checks above, so drawings and texts are reported together.
    Sheets sheets{faults};
};

TEST_F(ContentReferences, EverySpriteAndSoundOfTheCodeIsBaked) {
    // The pattern holds a bracket followed by a quote, which would end a plain raw string; hence
    // the delimiter "re".
    for (const auto& [place, name] : mentions(R"re("(spr_\w+)")re")) {
        // These two only mark an entity as unseen.
        if (name == spr_coll.name() || name == spr_interaction.name()) continue;
        if (!sprite_exists(Sprite::named(name))) faults.add(place, "there is no sprite {}", name);
    }
    // The outer group takes the whole name, because mentions() hands back the first group; the
    // inner one merely offers the two prefixes.
    for (const auto& [place, name] : mentions(R"re("((snd|pia)_\w+)")re")) {
        if (!sound_exists(Sound::named(name))) faults.add(place, "there is no sound {}", name);
    }
}

// The numbers are read from the source text, so a constant is found only if its "= number" stands
// on the same line.
TEST_F(ContentReferences, EveryLineThatTheCodeNamesIsWritten) {
    for (const auto& [place, key] : mentions(R"(\bUI_\w+ = (\d+))")) check_line(place, "ui.txt", std::stoi(key));
    // Exactly four spaces must come before LINE_; a constant with another indent is not seen.
    for (const auto& [place, key] : mentions(R"(^    LINE_\w+ = (\d+))", "src/battle"))
        check_line(place, "ui.txt", std::stoi(key));
    for (const auto& [place, key] : mentions(R"(\bWORLD_\w+ = (\d+))", "src/overworld"))
        check_line(place, "world.txt", std::stoi(key));

    // Three lines for each creature and two for each move, without gaps: with 10 species, keys 0
    // to 29 must exist.
    for (int line = 0; line < 3 * monster_count; ++line) check_line("src/data/species.cpp", "monsters.txt", line);
    for (int line = 0; line < 2 * MOVE_COUNT; ++line) check_line("src/data/move_table.cpp", "moves.txt", line);
    for (const auto& item : itemdex) {
        for (int line : {item.name_text, item.description_text}) check_line("src/data/items.cpp", "items.txt", line);
    }
}

TEST_F(ContentReferences, EveryNameInEveryMapMeansSomething) {
    for (const Placement& it : placements) {
        // Emptied for each placement, so that what is logged below belongs to this one.
        platform.logged.clear();
        // A copy, so that emptying its conditions leaves the map's own data as it is.
        placed_instance always = *it.placed;
        always.present = {};
        set_up_instance(always);
        for (const std::string& line : platform.logged) {
            // Lines that do not begin with this instance's own source are passed over. The fault
            // drops that prefix up to the first space, as the place is given anyway; without a
            // space npos + 1 is 0 and the line is kept whole.
            if (line.starts_with(it.placed->source)) faults.add(it.place(), "{}", line.substr(line.find(' ') + 1));
        }

        if (it.as<DoorBase>() && !room_data(it.as<DoorBase>()->room_to_go_to))
            faults.add(it.place(), "this leads to a room without a map");
        // A hidden layer may name a tileset that has no sprite.
        for (const TileLayer& layer : room_data(it.room)->layout.layers) {
            if (layer.visible && !sprite_exists(layer.tileset))
                faults.add(it.room.name(), "there is no sprite {}", layer.tileset.name());
        }
    }
}

TEST_F(ContentReferences, EveryTalkerAndPickUpHasItsText) {
    for (const Placement& it : placements) {
        if (it.as<NpcBase>()) check_talker(it, *it.as<NpcBase>());
        if (const auto* pickup = it.as<Pickups>()) {
            // A message holds either words or the number of a line, and just the numbers need
            // looking up.
            for (const std::string& message : {pickup->msg1, pickup->msg2, pickup->msg3}) {
                if (const auto line = parse_number(message)) check_line(it.place(), "world.txt", *line);
            }
        }
    }
    if (std::ssize(CHAR_assign_text(FOUND_CLERK, 0)) < FOUND_CLERK_PAGES)
        faults.add("Localization/english_char.txt", "key {}.0 needs {} pages", FOUND_CLERK, FOUND_CLERK_PAGES);
}

TEST_F(ContentReferences, EveryCreatureIsDrawn) {
    // The creature's name serves as the place, since no map line is concerned.
    for (int species = 0; species < monster_count; ++species) sheets.check_creature(species_name(species), species);
}

TEST_F(ContentReferences, EveryoneInTheMapsIsDrawn) {
    for (const Placement& it : placements) {
        const auto* person = it.as<NpcBase>();
        // A person whose map entry names its own sprite is passed over, because the column below
        // is meant for the two shared sheets.
        if (!person || person->sprite_index == spr_interaction || !it.placed->value_of("sprite").empty()) continue;
        const int look = it.placed->frame;
        const auto* trainer = it.as<Trainer>();
        sheets.check_walker(it.place(), trainer ? spr_trainers_index : spr_characters_index, look);
        // The kind written in the map decides here and not the class, so a Trainer placed under
        // another kind needs no battle picture for its own look.
        if (it.kind == "trainer") sheets.check_battle_picture(it.place(), look);
        if (trainer && trainer->is_a_double_battle) sheets.check_battle_picture(it.place(), trainer->double_partner);
        if (it.words.contains("portrait")) sheets.check_portrait(it.place(), portrait_of_column(look));
    }
}

}  // namespace
}  // namespace vorlani
