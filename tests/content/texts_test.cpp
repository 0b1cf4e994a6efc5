/*
 * Reads the text files of each language and holds them against the game's rules and against
 * English: keys, pages, tags, marks, glyphs and room on the screen. The tests run once for each
 * language. The fixture loads English first and then the language under test, which stays the
 * current one, so fonts and widths are those of that language. Many checks go through each_page()
 * and shown(), which gives a page with its tags and slots filled.
 */
#include <set>

#include "content/boxes.h"
#include "content/faults.h"
#include "content/manuscript.h"
#include "foundation/localization.h"
#include "menus/layout.h"
#include "runtime/font.h"
#include "runtime/utf8.h"
#include "support/game_fixture.h"

// One language alone: vorlani-tests --gtest_filter='Content*french'

namespace vorlani {
namespace {

// Indexed by the language's number, so the order must be that of the LANG_ constants. A new
// language needs a name here and a place in the range at the end of the file.
constexpr const char* LANGUAGE_NAMES[] = {"english", "japanese", "spanish", "portuguese", "french", "korean"};
constexpr int MOST_TAGS = 8;
/// Names and cries may be the same in every language; a sentence may not.
constexpr int LONGEST_SHARED_TEXT = 28;

/// The lines of ui.txt that are said in the dialogue box.
constexpr std::string_view SPOKEN_UI_LINES = "211-223 230-233 850";
/// The lines of ui.txt that follow a name or another line without a space.
constexpr std::string_view GLUED_UI_LINES = "20 21 26 27 55-68 102";
/// The lines of ui.txt that end a sentence that another line began.
constexpr std::string_view GOES_ON_UI_LINES = "5 26 127";
/// The rows of the pause menu, which line breaks part.
constexpr std::string_view LIST_UI_LINES = "150 151";

/// The places where the code puts a name or a number.
int slots_in(std::string_view words) {
    int slots = 0;
    // Goes on behind the slot just found, so two slots side by side count as two.
    for (std::size_t at = words.find(SLOT); at != words.npos; at = words.find(SLOT, at + SLOT.size())) ++slots;
    return slots;
}

// Keys may have a fraction, and are compared as they are: 26.5 is not taken for the 26 in a list.
bool is_listed(std::string_view list, double key) { return std::ranges::count(listed_numbers(list), key) > 0; }

bool is_spoken(std::string_view file, double key) {
    // In ui.txt just the listed lines are spoken; any other file is spoken as a whole or not at
    // all.
    if (file == "ui") return is_listed(SPOKEN_UI_LINES, key);
    return file == "scene" || file == "world" || std::ranges::count(BLOCK_FILES, file) > 0;
}

/// An unclosed tag runs to the end of the text.
std::multiset<std::string> tags_in(std::string_view words) {
    // Repeated tags are kept, because the limit on tags and the rows of a list depend on how many
    // there are.
    std::multiset<std::string> tags;
    for (std::size_t open; (open = words.find('/')) != words.npos;) {
        // Without a closing slash find() gives npos, which min() brings down to the last
        // character. In "a/n/b" the tag opens at 1 and closes at 3, so end is 4, the tag is "/n/"
        // and "b" is left to search.
        const std::size_t end = std::min(words.find('/', open + 1), words.size() - 1) + 1;
        tags.emplace(words.substr(open, end - open));
        words.remove_prefix(end);
    }
    return tags;
}

/// A translation may move a name to another page, and breaks its lines where it likes.
std::set<std::string> filled_tags_in(const Entry& entry) {
    // A plain set over all pages of the entry, so that neither the page nor the number of times a
    // tag is used makes a difference.
    std::set<std::string> tags;
    for (const Page& page : entry.all_pages()) tags.merge(tags_in(page.words));
    tags.erase("/n/");
    return tags;
}

class Texts : public GameFixture, public testing::WithParamInterface<int> {
public:
    // The files are read in the body and not in an initialiser list, because reading may add to
    // faults, which is declared after the two maps. English must come first, since reading also
    // switches the language and the one under test has to remain.
    Texts() {
        english = read_files(LANG_ENGLISH);
        files = read_files(GetParam());
        // Pages that address the player are checked with this name, so its length and its script
        // take part in the checks of width and glyphs.
        game.player_name = GetParam() == LANG_JAPANESE ? "しゅんのすけ" : "Mohammed";
    }
    // The language outlives the fixture, so it is put back for the tests that follow.
    ~Texts() override { set_language(LANG_ENGLISH); }

    template <class Visit>
    void each_page(Visit visit) {
        for (const auto& [name, file] : files) {
            for (const auto& [key, entry] : file.entries) {
                for (const Page& page : entry.all_pages()) visit(name, key, page);
            }
        }
    }

    /// With a long name in each slot.
    static std::string shown(const Page& page) {
        std::string words(trim(form_text(page.words)));
        // The slots are counted once, before the first is filled, and each round fills one of
        // them.
        for (int slots = slots_in(words); slots > 0; --slots) words = fill_slots(words, {"Mohammedan"});
        return words;
    }

    // Under English both hold the same files. The keys are views of the names in KEYED_FILES and
    // BLOCK_FILES, not copies.
    std::map<std::string_view, Manuscript> english, files;
    Faults faults;

private:
    std::map<std::string_view, Manuscript> read_files(int language) {
        // Needed before any file is read, as the path of a missing file is also made from the
        // current language.
        set_language(language);
        std::map<std::string_view, Manuscript> found;
        for (const auto names : {std::span<const std::string_view>(KEYED_FILES), {BLOCK_FILES}}) {
            for (std::string_view name : names) {
                // A missing file is noted and left out of the map, so that the other files are
                // still checked.
                if (auto file = read_manuscript(name)) {
                    found[name] = std::move(*file);
                } else {
                    faults.add(fmt::format("Localization/{}{}.txt", assign_language(), name), "is missing");
                }
            }
        }
        return found;
    }
};

TEST_P(Texts, AreReadAsTheyWereMeant) {
    for (const auto& [name, file] : files) {
        // What the reader could not make sense of comes as pages too, with the complaint as their
        // words.
        for (const Page& flaw : file.flaws) faults.add(flaw.place, "{}", flaw.words);
        for (const auto& [key, entry] : file.entries) {
            if (entry.pages.empty()) faults.add(entry.place, "key {} has no pages", key);
            if (name == "trainer" && entry.closing.empty()) faults.add(entry.place, "key {} has no closing line", key);
        }
    }
    each_page([&](std::string_view name, double key, const Page& page) {
        const std::multiset<std::string> tags = tags_in(page.words);
        for (const std::string& tag : tags) {
            // A stray slash is caught here as well: "and/or" yields the piece "/or", which is none
            // of the four.
            if (tag != "/n/" && tag != "/name/" && tag != "/dosh/" && tag != "/region/")
                faults.add(page.place, "\"{}\" is no tag, and \"/\" may stand in tags only", tag);
        }
        // Line breaks are tags too and use up this limit.
        if (tags.size() > MOST_TAGS) faults.add(page.place, "only the first {} tags are filled in", MOST_TAGS);
        if (std::ranges::count(BLOCK_FILES, name) > 0) {
            if (parse_number(page.words))
                faults.add(page.place, "a bare number is taken for a key; is a \".\" missing?");
            if (trim(page.words).empty()) faults.add(page.place, "an empty page");
        }
        // The rule on glued lines is for scripts that put spaces between words, and the menu font
        // tells which they are.
        const bool spaced = menu_font() != FONT_CJK;
        const std::string_view first = text_slice(trim(page.words), 0, 1);
        // A character whose upper and lower case differ is a letter. A mark or a digit has no case
        // and passes.
        if (name == "ui" && is_listed(GLUED_UI_LINES, key) && spaced && to_upper(first) != to_lower(first))
            faults.add(page.place, "key {} is trimmed and glued to what comes before, so begin it with a mark", key);
    });
}

TEST_P(Texts, HaveTheKeysPagesAndTagsOfEnglish) {
    // Compared with itself, English would have each of its longer sentences reported as not
    // translated.
    if (GetParam() == LANG_ENGLISH) return;
    for (const auto& [name, file] : files) {
        // If the English file is missing, this makes an empty one, and the keys of the translation
        // are then reported as unknown to English.
        const Manuscript& source = english[name];
        for (const auto& [key, entry] : file.entries) {
            if (!source.entries.contains(key)) faults.add(entry.place, "English has no key {}", key);
        }
        for (const auto& [key, original] : source.entries) {
            if (!file.entries.contains(key)) {
                faults.add(file.path, "lacks key {} of {}", key, original.place);
                continue;
            }
            const Entry& entry = file.entries.at(key);
            // Has to be settled before the pages are compared by index below, for there the two
            // lists must be equally long.
            if (entry.pages.size() != original.pages.size() || entry.closing.size() != original.closing.size()) {
                faults.add(entry.place, "key {} has {}+{} pages, and {} has {}+{}", key, entry.pages.size(),
                           entry.closing.size(), original.place, original.pages.size(), original.closing.size());
                continue;
            }
            if (filled_tags_in(entry) != filled_tags_in(original)) {
                faults.add(entry.place, "key {} has the tags [{}], and {} has [{}]", key,
                           fmt::join(filled_tags_in(entry), " "), original.place,
                           fmt::join(filled_tags_in(original), " "));
            }
            const std::vector<Page> pages = entry.all_pages(), originals = original.all_pages();
            for (std::size_t index = 0; index < pages.size(); ++index) {
                const auto& [place, words] = pages[index];
                // Counted in characters: an equal text of 28 is accepted as a name or a cry, and
                // one of 29 is not.
                if (words == originals[index].words && text_length(words) > LONGEST_SHARED_TEXT)
                    faults.add(place, "key {} is still in English", key);
                if (slots_in(words) != slots_in(originals[index].words)) {
                    faults.add(place, "key {} has {} places for what the game puts in, and English has {}", key,
                               slots_in(words), slots_in(originals[index].words));
                }
                // Here the line breaks count, unlike in filled_tags_in(): a list with two of them
                // has three rows, and a translation with one would lose a row.
                if (name == "ui" && is_listed(LIST_UI_LINES, key) && tags_in(words) != tags_in(originals[index].words))
                    faults.add(place, "key {} needs as many rows as in English", key);
            }
        }
    }
}

TEST_P(Texts, MarkQuestionsAndExclamationsAsTheirLanguageDoes) {
    // Runs such as "?!" or "???" are one mark.
    const auto closers = [](std::string_view words) {
        // Each run is its first byte and the byte behind its last: "Eh?! No!" gives 2 to 4 and 7
        // to 8.
        std::vector<std::pair<std::size_t, std::size_t>> runs;
        for (std::size_t at = words.find_first_of("?!"); at != words.npos; at = words.find_first_of("?!", at)) {
            const std::size_t end = std::min(words.find_first_not_of("?!", at), words.size());
            runs.emplace_back(at, end);
            at = end;
        }
        return runs;
    };
    each_page([&](std::string_view name, double key, const Page& page) {
        const std::string words = shown(page);
        if (GetParam() == LANG_JAPANESE && words.find_first_of("?!") != words.npos)
            faults.add(page.place, "key {} has a half-width \"?\" or \"!\"; Japanese writes \"？\" and \"！\"", key);
        // The full-width marks take several bytes in UTF-8, so they are searched for as whole
        // strings; find_first_of() would match single bytes that other characters share.
        if (GetParam() == LANG_KOREAN && (words.find("？") != words.npos || words.find("！") != words.npos))
            faults.add(page.place, "key {} has a full-width \"？\" or \"！\"; Korean writes \"?\" and \"!\"", key);
        // From here on it is Spanish alone. A line that goes on with another's sentence may have
        // had its opening mark there.
        if (GetParam() != LANG_SPANISH || (name == "ui" && is_listed(GOES_ON_UI_LINES, key))) return;
        // Each question and exclamation opens with its own mark since the last one closed.
        std::size_t since = 0;
        for (const auto& [at, end] : closers(words)) {
            const std::string_view sentence = std::string_view(words).substr(since, at - since);
            // In "¿Sí? No!" the first piece holds its mark, but the second, " No", has none and is
            // a fault. A closing mark with nothing before it, as on a page that is just "?!", is
            // let pass.
            if (at - since > 0 && sentence.find("¿") == sentence.npos && sentence.find("¡") == sentence.npos)
                faults.add(page.place, "key {} closes \"{}\" without opening it with \"¿\" or \"¡\"", key, sentence);
            since = end;
        }
    });
}

TEST_P(Texts, UseOnlyGlyphsThatTheirFontsHave) {
    const auto check = [&](const Page& page, std::string_view words, int face, std::string_view face_name) {
        font(face);
        for (char32_t code : to_code_points(words)) {
            // A line break is not drawn and needs no glyph. The replacement character is a fault
            // even where the font has a glyph for it, as it stands for text that could not be
            // decoded.
            if (code != U'\n' && (code == REPLACEMENT_CHARACTER || !font_has_glyph(face, code)))
                faults.add(page.place, "the {} font lacks \"{}\" (U+{:04X})", face_name, to_utf8(code), +code);
        }
    };
    each_page([&](std::string_view name, double key, const Page& page) {
        check(page, shown(page), menu_font(), "pixel");
        if (is_spoken(name, key)) {
            check(page, shown(page), GetParam() == LANG_KOREAN ? FONT_HD_KOREAN : FONT_HD, "HD");
        } else {
            // Text that is not spoken may be set in capitals, and a font can have "é" and yet lack
            // "É".
            check(page, to_upper(shown(page)), menu_font(FONT_CAPS), "pixel");
        }
    });
}

TEST_P(Texts, FitTheDialogueBox) {
    each_page([&](std::string_view name, double key, const Page& page) {
        if (!is_spoken(name, key)) return;
        std::string words = shown(page);
        // A creature's name is put to these two.
        if (name == "world" && key == 57) words += " Mohammedan";
        if (name == "scene" && key == 956) words = "*" + words;
        for (bool hd_font : {false, true}) {
            // Leaves the page at the first font it does not fit, so that one page gives one fault.
            if (const auto excess = dialogue_overflow(words, hd_font))
                return faults.add(page.place, "key {} {}", key, *excess);
        }
    });
}

TEST_P(Texts, FitTheirPlacesOnTheScreens) {
    const auto check = [&](const TextBox& box, double key, const Page& page) {
        if (const auto excess = overflow(box, shown(page))) faults.add(page.place, "key {} {}", key, *excess);
    };
    for (const TextBox& box : text_boxes()) {
        // Asking files[] for a missing file would add an empty one, so this is tested first.
        if (!files.contains(box.file)) continue;
        for (const auto& [key, entry] : files[box.file].entries) {
            // The first page alone is measured against these boxes.
            if (is_listed(box.keys, key)) check(box, key, entry.pages.front());
        }
    }
    // A beaten trainer's last line is said in the battle's message box.
    for (const auto& [key, entry] : files["trainer"].entries) {
        if (!entry.closing.empty()) check({.style = Style::MAIN, .width = 238, .lines = 3}, key, entry.closing.back());
    }
}

// The end of the range is not part of it, hence the + 1. The names become the last part of each
// test's name, which is what a filter for one language goes by.
INSTANTIATE_TEST_SUITE_P(Content, Texts, testing::Range<int>(LANG_ENGLISH, LANG_KOREAN + 1),
                         [](const auto& language) { return LANGUAGE_NAMES[language.param]; });

}  // namespace
}  // namespace vorlani
