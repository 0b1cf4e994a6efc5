/*
 * Lists how much room the screens give to each text and measures texts against it. A caller takes
 * the boxes from text_boxes() and passes each text to overflow(), which sets it into the box's
 * pattern with the widest likely neighbours, then compares width and line count.
 * dialogue_overflow() judges dialogue by the shape it takes when typed out. Results depend on the
 * language in text_state and on the selected font, which both functions set before they measure.
 */
#include "content/boxes.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "content/manuscript.h"
#include "data/game_state.h"
#include "foundation/dialogue.h"
#include "menus/layout.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

using enum Style;

// The number after the slash is a step: 0-431/3 stands for 0, 3, 6 and so on. The table uses the
// same range from 1 and from 2 for the other texts of each species.
constexpr std::string_view SPECIES_NAMES = "0-431/3", MOVE_NAMES = "0-285/2", MOVE_NOTES = "1-285/2";
constexpr std::string_view ITEM_NAMES = "0-114/2 115 118-126 128", ITEM_NOTES = "1-113/2 116 117 129";

// clang-format off
constexpr TextBox BOXES[] = {
    {"monsters", SPECIES_NAMES, MAIN, 82},
    {"monsters", SPECIES_NAMES, SMALL, 68},
    {"monsters", "1-431/3", NARROW, 232},
    {"monsters", "2-431/3", INDEX_ENTRY, 232, 3},
    {"moves", MOVE_NAMES, NARROW, 76},
    {"moves", MOVE_NOTES, MAIN, 221, 2},
    {"items", ITEM_NAMES, SMALL, 82},
    {"items", ITEM_NAMES, TEXT_BOX, 50, 21},
    {"items", ITEM_NOTES, TEXT_BOX, 135, 30},
    {"intro", "0-5", MAIN, 244, 3},
    {"intro", "10-23", MAIN, 248, 3},
    {"tutorial", "0-26/2", SMALL, 124},
    {"tutorial", "100-104", MAIN, 160},
    {"tutorial", "110-114", TEXT_BOX, 226, 24},

    // Narration on a timer has to be read in a glance, in a breath, or in a few seconds.
    {"scene", "302 305-307 312 314 315", MAIN, 112},
    {"scene", "297-301 311 318 321 323", MAIN, 224},
    {"scene", "296 303 304 308-310 313 316 317 319 320 322 392 393 544 999", MAIN, 224, 2},

    // Title and new game
    {"ui", "148 149", MAIN, 32},
    {"ui", "179", MAIN, 91},
    {"ui", "736-740", MAIN, 64},
    // The save screen's bar: both hints from x 30, each after a 13-pixel key and 8 apart, and the hold label
    // ending at x 193. This keeps two hint gaps between them.
    {"ui", "737", MAIN, 120, 1, "{} {738} {744}"},
    {"ui", "199 300 734 735 741 742 746 747", MAIN, 248},
    {"ui", "745", MAIN, 61},
    {"ui", "260-262", MAIN, 210, 2},
    {"ui", "336-338", MAIN, 220, 1, "{335} {}"},
    {"ui", "340 341", MAIN, 220, 1, "{339} {}"},
    {"ui", "344 345", MAIN, 220, 1, "{343} {}"},
    {"ui", "346", MAIN, 220, 3},
    {"ui", "347-350", MAIN, 240, 3},
    // What the save folder's files came to, in the game's own message box, followed by the longest name of a file.
    {"ui", "730 731 749 756 920", MAIN, 216, 6, "{} (world_save_autosave3.sav)"},

    // Battle
    {"ui", "0-3", SMALL, 70},
    {"ui", "5", MAIN, 148, 3, "{4} {species} {}"},
    {"ui", "6-9 16 17 22-25 34 85-89 99 100 105-107 128 608 700 901", MAIN, 238, 3},
    {"ui", "890", MAIN, 238, 3, "{=24}"},
    {"ui", "891", MAIN, 238, 3, "{=25}"},
    {"ui", "12 13 15 29-33 35-39 45-48 55-68 70-75 91-94 124 638 860", MAIN, 238, 2, "{species} {}"},
    {"ui", "90", MAIN, 238, 2, "{=species,level}"},
    {"ui", "95", MAIN, 238, 2, "{=species}"},
    {"ui", "900", MAIN, 238, 3, "{=species}"},
    {"ui", "101", MAIN, 238, 2, "{} {species}{102=species}"},
    {"ui", "125", MAIN, 238, 2, "{=species,species}"},
    {"ui", "10 21", MAIN, 238, 3, "{species}{21}{10=species,move}"},
    {"ui", "863", MAIN, 202, 2},
    {"ui", "104", MAIN, 244, 2},
    {"ui", "120 122", MAIN, 85, 1, "{} 100"},
    {"ui", "121", MAIN, 96, 1, "{} 100"},
    {"ui", "123", SMALL, 53, 1, "{} 30/30"},
    {"ui", "126 127", MAIN, 148},

    // Party, a creature's pages, index and storage
    {"ui", "315", SMALL, 250, 1, "{} Vorlani"},
    {"ui", "861 862 902-909", SMALL, 250},
    {"ui", "316 317", SMALL, 108},
    {"ui", "810", SMALL, 104},
    {"ui", "811-814", SMALL, 44},
    {"ui", "130 319", SMALL, 150, 1, "VORLANI {}"},
    {"ui", "136", SMALL, 140},
    {"ui", "131", SMALL, 27},
    {"ui", "132", SMALL, 41},
    {"ui", "133 137 139", MAIN, 221, 2},
    {"ui", "138", SMALL, 94, 1, "{} 100"},
    {"ui", "143 144", MAIN, 180},
    {"ui", "318", MAIN, 42, 1, "{}100"},
    {"ui", "320-322", SMALL, 100},
    {"ui", "323", MAIN, 200, 2},
    {"ui", "324", MAIN, 200, 2, "{} 0.50{325} Electric {326}"},
    {"ui", "327", MAIN, 200, 2, "{} 0.50{325} Electric {328}"},
    {"ui", "815 816 820", SMALL, 84},
    {"ui", "817 818", MAIN, 128},
    {"ui", "819", SMALL, 134},
    {"ui", "821", MAIN, 42, 2},
    {"ui", "822 823", SMALL, 236},
    {"ui", "146 147", SMALL, 54, 1, "{} 144"},
    {"ui", "824", MAIN, 80, 1, "{} 12"},
    {"ui", "825-828", SMALL, 38},

    // Trade and battle centers
    {"ui", "605 611-616 619 626 650 652 659 662 733 832 833", MAIN, 200, 4},
    {"ui", "618 622 623 651", SMALL, 118},
    {"ui", "624 625 661", SMALL, 162},
    {"ui", "660", SMALL, 162, 1, "{} {player}"},
    {"ui", "620 621", SMALL, 128},
    {"ui", "627 648", MAIN, 236, 2},
    {"ui", "629", MAIN, 120, 2, "{=species}"},
    {"ui", "653", MAIN, 120, 6},
    {"ui", "631", MAIN, 120, 2},
    {"ui", "632 633", SMALL, 236, 1, "{=level}"},
    {"ui", "634 649", SMALL, 236, 1, "{} 100"},
    {"ui", "654", SMALL, 236, 1, "{=species}"},
    {"ui", "655", SMALL, 236, 1, "{species} {}"},
    {"ui", "639 641-643", SMALL, 104},
    {"ui", "644-647", SMALL, 104, 1, "< {} >"},
    {"ui", "656", SMALL, 88},
    {"ui", "829-831", SMALL, 98},

    // Pause menu, device and options
    {"ui", "150 151", SMALL, 50, 6},
    {"ui", "240 241 769", MAIN, 220, 8},
    {"ui", "760-767", SMALL, 80},
    {"ui", "177 635", SMALL, 124},
    {"ui", "160", MAIN, 90, 1, "{} 3/3"},
    {"ui", "152-155 162-164 176 186 188 258 352-354", SMALL, 116},
    {"ui", "158 159 161 178 259 314", SMALL, 80},
    {"ui", "336-338", SMALL, 116, 1, "{335} {}"},
    {"ui", "203-210", SMALL, 116, 1, "{187} {}"},
    {"ui", "171 172", SMALL, 116, 1, "{157} {}"},
    {"ui", "500-522 663", SMALL, 204},

    // Bag, shop and ID card
    {"ui", "180-185", SMALL, 76},
    {"ui", "190", SMALL, 136},
    {"ui", "308", SMALL, 56, 1, "{} 99x"},
    {"ui", "309", SMALL, 48, 1, "{} 99x"},
    {"ui", "310", SMALL, 70},
    {"ui", "311", SMALL, 86, 1, "{} 10000"},
    {"ui", "312", SMALL, 86},
    {"ui", "189", MAIN, 160},
    {"ui", "195 330", SMALL, 130, 1, "{} {player}"},
    {"ui", "196", SMALL, 130, 1, "{}999999"},
    {"ui", "197", SMALL, 130, 1, "{} 144 {768} 144"},
    {"ui", "198", SMALL, 130, 1, "{} 99h 59m"},

    // Map and quest log
    {"ui", "200", SMALL, 244},
    {"ui", "301 303", MAIN, 240, 1, "{} Gad'riel's Domain"},
    {"ui", "302", MAIN, 240, 1, "{=area}"},
    {"ui", "527", SMALL, 140, 4},
    {"ui", "771", SMALL, 54, 3},
    {"ui", "772", SMALL, 44},
    {"ui", "306 400-454/2 525", SMALL, 154, 1, "{304} {}"},
    {"ui", "306 400-454/2 525", SMALL, 154, 1, "{305} {}"},
    {"ui", "307 401-455/2 456 526", TEXT_BOX, 178, 30},
    {"ui", "720", MAIN, 120},
};
// clang-format on

bool speaks(int language) { return text_state.language == language; }

// Returns the text that is widest in the font selected at the time, so the same keys can give
// another name for another style. Among equally wide texts the first is kept, and the result is
// empty if no key gives a usable one.
std::string widest(std::string (*text_of)(int), std::string_view keys) {
    std::string found;
    for (int key : listed_numbers(keys)) {
        const std::string name = text_of(key);
        if (!name.starts_with("Error") && text_width(name) > text_width(found)) found = name;
    }
    return found;
}

std::string stand_in(std::string_view name, std::string_view words) {
    // Tested before the plain names, because the part before the sign may be empty or a number and
    // is resolved by a call of its own.
    if (const std::size_t equals = name.find('='); equals != name.npos) {
        std::string line = stand_in(name.substr(0, equals), words);
        // The stand-ins hold no slots, so each fills the first one left.
        for (const auto value : std::views::split(name.substr(equals + 1), ','))
            line = fill_slots(line, {stand_in(std::string_view(value.begin(), value.end()), words)});
        return line;
    }
    if (name.empty()) return std::string(words);
    // Taken as it is, so the long name has to be in the game state before anything is measured.
    if (name == "player") return game.player_name;
    if (name == "species") return widest(monster_text, SPECIES_NAMES);
    if (name == "move") return widest(move_text, MOVE_NAMES);
    if (name == "level") return "100";
    if (name == "area") return "Gad'riel's Domain";
    // What is left must be the number of an interface text, and value() relies on its parsing as
    // one.
    return ui_text(parse_number(name).value());
}

std::string filled_in(std::string_view pattern, std::string_view words) {
    const std::size_t open = pattern.find('{'), close = pattern.find('}');
    // Ends the recursion, also for the empty rest after a closing brace. An opening brace needs
    // its closing one, as the lengths below are computed from both.
    if (open == pattern.npos) return std::string(pattern);
    return std::string(pattern.substr(0, open)) + stand_in(pattern.substr(open + 1, close - open - 1), words) +
           filled_in(pattern.substr(close + 1), words);
}

int lines_allowed(const TextBox& box) {
    // The division rounds down, so a line that fits only in part does not count. A height of 30
    // pixels holds 3 lines in Japanese at 9 each, and 4 at 7 each in languages other than Japanese
    // and Korean.
    if (box.style == TEXT_BOX) return box.lines / (speaks(LANG_KOREAN) ? LINE_STEP : speaks(LANG_JAPANESE) ? 9 : 7);
    // The condition adds 0 or 1, which turns the 3 lines of an index entry into 4.
    return box.lines + (box.style == INDEX_ENTRY && text_state.running_lang);
}

}  // namespace

// The table lives as long as the program, so the span may be kept.
std::span<const TextBox> text_boxes() { return BOXES; }

// Returns nothing when the text fits. Width is judged before the number of lines, so a text that
// fails both is reported for its width.
std::optional<std::string> overflow(const TextBox& box, std::string_view words) {
    const bool capitals = box.style == NARROW && text_state.running_lang;
    // Must come before filled_in(), since widest() compares names in the font that is selected.
    font(menu_font(capitals ? FONT_CAPS : box.style == SMALL || box.style == TEXT_BOX ? FONT_SMALL : FONT_MAIN));
    const std::string shown = capitals ? to_upper(filled_in(box.pattern, words)) : filled_in(box.pattern, words);
    const int allowed = lines_allowed(box);

    // The last advance ends in a blank column.
    const int width = text_width(shown, allowed == 1 ? KEEP : box.width) - 1;
    if (width > box.width)
        return fmt::format("is {} pixels wide, and has room for {}: \"{}\"", width, box.width, shown);
    // Wrapped with the same limit as the measurement above, so both checks judge the same layout.
    const std::vector<std::string_view> lines = wrap_text(shown, allowed == 1 ? KEEP : box.width);
    if (std::ssize(lines) <= allowed) return std::nullopt;
    // The index counts from zero, so this is the first line without room; it exists because there
    // are more lines than allowed.
    return fmt::format("takes {} lines of {} pixels, and has room for {}; over: \"{}\"", lines.size(), box.width,
                       allowed, lines[allowed]);
}

std::optional<std::string> dialogue_overflow(std::string_view words, bool hd_font) {
    // Korean lines stand further apart, so only those three languages fit a fourth.
    const int allowed = !hd_font && text_state.running_lang ? 4 : 3;
    font(FONT_MAIN);
    // The flag is on for this one measurement at most, and is false after every call.
    text_state.hd_font = hd_font;
    const TypedShape shape = typed_shape(words, DIALOGUE_WIDTH);
    text_state.hd_font = false;

    const std::string_view box = hd_font ? "the dialogue box in the HD font" : "the dialogue box";
    // Comes before the line count, as a word wider than the box is a problem however few lines
    // there are.
    if (shape.too_wide) return fmt::format("has a word wider than {}", box);
    if (shape.lines <= allowed) return std::nullopt;
    // Four lines in the HD font give "takes 4 lines, and the dialogue box in the HD font holds 3".
    return fmt::format("takes {} lines, and {} holds {}", shape.lines, box, allowed);
}

}  // namespace vorlani
