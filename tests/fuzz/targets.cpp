/*
 * Turns raw fuzzer input into share codes, save files, settings, move tables or texts, and
 * requires the game to cope with them. Each feed function makes its own Visit, lays the input down
 * and runs the readers on it. At Depth::READ it stops there; at Depth::PLAY it also enters the
 * game and uses menus, saves or fights. Broken input may be refused, but a broken promise goes to
 * require.
 */
#include "fuzz/targets.h"

#include <optional>
#include <vector>

#include "data/game_state.h"
#include "data/moves.h"
#include "data/settings.h"
#include "data/startup.h"
#include "foundation/dialogue.h"
#include "foundation/localization.h"
#include "frontend/slot_files.h"
#include "frontend/slot_format.h"
#include "frontend/trading.h"
#include "fuzz/visit.h"
#include "overworld/neighbours.h"
#include "overworld/pickup_registry.h"
#include "overworld/player.h"
#include "runtime/files.h"
#include "support/save_texts.h"

namespace vorlani::fuzz {
namespace {

constexpr int TEXT_KEYS = 6;

// Writes the creature out and reads it back, comparing species, level, affinity and effort. It is
// also called with what a failed decoding left, so even that record has to survive the round trip.
void check_decoded(const transfer_record& mon) {
    const segment_result again = OBC_DECODE_MONSTER_SEGMENT(OBC_ENCODE_MONSTER_SEGMENT(mon));
    require(again.ok && again.mon.species == mon.species && again.mon.level == mon.level &&
                again.mon.affinity == mon.affinity && again.mon.effort == mon.effort,
            "a creature that came in a code can be sent on");
}

void receive(Visit& visit, std::string_view code) {
    const receive_check check = OBC_RECEIVE_CHECK(code);
    if (!check.ok) return;
    // A negative row means that nothing was received, so it is tested before the row is used as an
    // index.
    const int row = OBC_RECEIVE_COMMIT(check, true);
    require(row >= 0 && game.monsters.at(row).alive(), "a received creature arrives alive");
    // Puts the newcomer at the head of the party, so that the menus and the fight deal with it.
    std::swap(game.monsters[0], game.monsters[row]);
    visit.browse_menus();
    visit.save_and_return();
    visit.fight_wild_creature();
}

// Takes the way a player would, from the clipboard through the code center. A Player must exist,
// so the visit has to have entered the game before.
void challenge(Visit& visit, std::string_view code) {
    visit.platform.clipboard = code;
    open_code_center(*first<Player>(), CodeCenter::BATTLE);
    visit.step();
    visit.press_key(KEY_DOWN);
    visit.press_key(KEY_ENTER);
    require(game.obc_battle_active, "a sound team code starts a battle");
    visit.fight();
}

void feed_code(std::string_view code, Depth depth) {
    Visit visit;
    const monster_code_result single = OBC_DECODE_MONSTER(code);
    const team_code_result team = OBC_DECODE_TEAM(code);
    check_decoded(single.mon);
    for (const transfer_record& mon : team.team) check_decoded(mon);
    // A code that is neither a creature nor a team ends here, which spares the cost of entering
    // the game.
    if (depth == Depth::READ || (!single.ok && !team.ok)) return;

    require(visit.enter(), "the small save can be continued");
    single.ok ? receive(visit, code) : challenge(visit, code);
}

/// No fuzzer guesses a checksum, but anyone who reads the source can make one.
void feed_signed_code(std::string_view body, Depth depth) {
    feed_code(std::string(body) + '#' + OBC_CHECKSUM(body), depth);
}

void play_a_little(Visit& visit) {
    visit.browse_menus();
    visit.walk();
    visit.save_and_return();
    visit.fight_wild_creature();
}

/// The pieces of the input are laid over a whole game in the slot file and its twin, for a fuzzer would never write
/// every key itself. Then come the pending note, in which "{twin}" stands for the twin's digest, and, when there is a
/// fourth piece, a twin taken as it stands.
void feed_slot(std::string_view input, Depth depth) {
    Visit visit;
    (void)read_game(Ini::parse(input));
    // With "a\fb\fc\fd" the slot file is the whole game plus a, the note is made from c, and the
    // twin is d alone. Without the d it would be the whole game plus b.
    const std::vector<std::string> pieces = OBC_STRING_SPLIT(input, "\f");
    auto& files = visit.platform.memory_files.saved;
    const std::string twin = game_file(0, SaveKind::AUTO);
    static const std::string whole = whole_save();
    files[game_file(0)] = whole + (pieces.empty() ? "" : pieces[0]);
    if (pieces.size() > 1) files[twin] = pieces.size() > 3 ? pieces[3] : whole + pieces[1];
    // Must follow the line that fills the twin, since the digest is taken of its final bytes.
    if (pieces.size() > 2) files[pending_file(0)] = replaced(pieces[2], "{twin}", sha1_hex(files[twin]));
    if (const auto saved = newest_game(0)) (void)read_game(saved->contents);
    if (depth == Depth::READ) return;

    // Copied before entering, which may itself write to the slot. The comparison counts when a
    // message was shown.
    const std::string before = visit.platform.memory_files.saved[game_file(0)];
    if (visit.enter()) return play_a_little(visit);
    require(visit.platform.messages.empty() || visit.platform.memory_files.saved[game_file(0)] == before,
            "a slot that is refused is left as it was");
}

void feed_world(std::string_view input, Depth depth) {
    Visit visit;
    visit.put_files({world_save_file(0), world_autosave_file(0), pending_file(0)}, input);
    newest_game(0);
    mark_pickup_taken({208, 1184});
    if (depth == Depth::READ) return;

    // Optional texts keep a missing file apart from an empty one, so creating or removing a file
    // counts as a change.
    const auto slot_files = [&] {
        std::vector<std::optional<std::string>> texts;
        for (const std::string& name : {game_file(0), world_save_file(0), world_autosave_file(0), pending_file(0)}) {
            texts.push_back(read_file(name));
        }
        return texts;
    };
    // Taken after the calls above, so that what they wrote is not blamed on the refused entry.
    const auto before = slot_files();
    if (!visit.enter()) {
        require(!visit.platform.messages.empty() && slot_files() == before,
                "a game whose pick-ups are not whole is refused in a word, and left as it was");
        return;
    }
    // A second pick-up is added to the registry that the input supplied, and the save then has to
    // write both out.
    mark_pickup_taken({1184, 1408});
    visit.save_and_return();
}

void feed_settings(std::string_view input, Depth depth) {
    Visit visit;
    visit.put_files({SETTINGS_FILE, "battle_options.ini"}, input);
    load_settings();
    apply_borderless_setting();
    assign_battle_customization();
    // The input may have chosen another language, so English is put back before the visit goes on
    // or the next input comes.
    set_language(LANG_ENGLISH);
    if (depth == Depth::READ) return;

    require(visit.enter(), "no settings keep a game from being continued");
    play_a_little(visit);
}

void feed_movedex(std::string_view input, Depth depth) {
    Visit visit;
    visit.put_files({"movedex.ini"}, input);
    init_moves_data();
    if (depth == Depth::READ) return;

    require(visit.enter(), "no move keeps a game from being continued");
    // Gives the lead creature the first moves of the table, one to a slot, so that the menus and
    // the fight use what the input wrote there.
    for (int slot = 0; slot < MOVE_SLOTS; ++slot) game.monsters[0].moves[slot] = full_slot(slot);
    visit.browse_menus();
    visit.fight_wild_creature();
}

void lay_out(const Pages& pages) {
    for (const std::string& page : pages) {
        typed_shape(page, DIALOGUE_WIDTH);
        // Half the page's size as the progress catches the typing midway: a page of 9 bytes is
        // drawn at 4.5.
        text_typing(0, 0, page, static_cast<double>(page.size()) / 2, 1, DIALOGUE_WIDTH);
    }
}

/// The input stands in for the files of both kinds, in a language that depends on its length.
void feed_text(std::string_view input, Depth depth) {
    Visit visit;
    // The remainder runs from 0 to LANG_KOREAN, and the same input gives the same language each
    // time, so a finding can be repeated.
    const int language = static_cast<int>(input.size() % (LANG_KOREAN + 1));
    set_language(language);
    auto& files = visit.platform.memory_files.saved;
    // The language has to be set by now, because assign_language() supplies part of each file
    // name.
    for (const char* name : {"ui", "monsters", "moves", "items", "npc", "trainer", "object", "char"}) {
        files["Localization/" + std::string(assign_language()) + name + ".txt"] = input;
    }
    for (int key = 0; key < TEXT_KEYS; ++key) {
        // Odd keys are asked for with the last argument true and even ones with false, so both
        // ways are tried.
        Pages pages = assign_text(key, MessageFile::TRAINER, key % 2 == 1);
        TRAINER_assign_battle_text(key, pages);
        lay_out(pages);
        lay_out(assign_text(key));
        lay_out(CHAR_assign_text(0, key));
        lay_out({ui_text(key)});
    }
    if (depth == Depth::PLAY) {
        // Entering the game reads the settings, so the language is written there too, or the visit
        // could leave the texts under test.
        files[std::string(SETTINGS_FILE)] = "[Player]\nLanguage=" + std::to_string(language);
        require(visit.enter(), "no text keeps a game from being continued");
        visit.browse_menus();
        visit.fight_wild_creature();
    }
    set_language(LANG_ENGLISH);
}

// The names double as folder names under tests/fuzz/cases and as values of FUZZ_TARGET, so a
// renamed target needs its folder renamed with it.
constexpr Target TARGETS[] = {
    {"code", feed_code},         {"signed_code", feed_signed_code}, {"slot", feed_slot}, {"world", feed_world},
    {"settings", feed_settings}, {"movedex", feed_movedex},         {"text", feed_text},
};

}  // namespace

// The span looks at a constant array that lives as long as the program, so callers may keep
// references to its targets.
std::span<const Target> targets() { return TARGETS; }

}  // namespace vorlani::fuzz
