/*
 * Turns a key and a file name into the text the player reads. Numbered lines go through
 * localize_text_misc(), look_up() and look_in(), while conversations read blocks through
 * assign_text(), CHAR_assign_text() and TRAINER_assign_battle_text(); what is found on either path
 * passes through form_text(), which expands the tags. The shared cache holds the parsed files
 * together with views into them, so its parts must be dropped together, as clear_text_cache()
 * does. Pointers taken from it are good only until then.
 */
#include "foundation/localization.h"

#include <fmt/format.h>

#include <iterator>
#include <map>
#include <unordered_map>
#include <utility>

#include "foundation/neighbours.h"
#include "foundation/shortcuts.h"
#include "foundation/text_files.h"
#include "foundation/utilities.h"
#include "runtime/files.h"
#include "runtime/system.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

// Indexed by LanguageId, so the order must match that enum. English has a file name prefix where
// the others have folders: "Localization/english_ui.txt", "Localization/french/ui.txt".
constexpr std::string_view PREFIXES[] = {"english_", "japanese/", "spanish/", "portuguese/",
                                         "french/",  "korean/",   "german/"};
constexpr std::string_view ENGLISH = PREFIXES[LANG_ENGLISH];
constexpr std::string_view FILE_NOT_FOUND = " File Not Found. Please add it to /Localization/[LANGUAGE]";
// Slashes after the eighth tag are left as plain text.
constexpr int MOST_TAGS = 8;
// A text of three characters, even "/n/", is returned as it is.
constexpr int SHORTEST_TAGGED_TEXT = 4;

std::string path_of(std::string_view prefix, std::string_view file) {
    return fmt::format("Localization/{}{}", prefix, file);
}

/// Files by path, each read when first asked for.
template <class File>
class Shelf {
public:
    /// Null when the file does not exist.
    const File* open(std::string_view prefix, std::string_view file) {
        const auto [place, is_new] = files_.try_emplace(path_of(prefix, file));
        if (is_new) {
            // A missing file leaves an empty optional behind, so the disk is not tried again until
            // the cache is cleared.
            if (auto lines = read_lines(place->first)) place->second.emplace(std::move(*lines));
        }
        return place->second ? &*place->second : nullptr;
    }

private:
    // The map's elements do not move when it grows, so pointers from open() hold until the shelf
    // is emptied.
    std::unordered_map<std::string, std::optional<File>> files_;
};

struct TextCache {
    Shelf<KeyedFile> keyed;
    Shelf<BlockFile> blocks;
    /// The messages found so far, by file name and key. Their tags are left in, as name and money can change.
    std::map<std::string, std::unordered_map<int, std::string_view>, std::less<>> found;
};
TextCache cache;

std::string tag_value(std::string_view tag) {
    if (tag == "n") return "\n";
    if (tag == "name") return tag_player_name();
    if (tag == "dosh") return number_text(tag_money());
    if (tag == "region") return tag_region();
    return {};
}

/// A message, or else the error to show in its place.
struct Lookup {
    const std::string* message = nullptr;
    std::string error;

    bool settled() const { return message || !error.empty(); }
};

// Tells three cases apart: the message, a flaw in the file with an answer to show instead, or
// nothing, which lets look_up() go on to English.
Lookup look_in(const KeyedFile* file, int key) {
    if (!file) return {};
    if (const std::string* message = file->message(key)) return {message};
    if (!file->flaw()) return {};
    debug_log(file->flaw()->log_line);
    return {nullptr, file->flaw()->answer};
}

Lookup look_up(int key, std::string_view file) {
    // This choice is made for the whole file; the fallback below is made for a single message that
    // the chosen file lacks.
    const std::string_view prefix = cache.keyed.open(assign_language(), file) ? assign_language() : ENGLISH;
    Lookup lookup = look_in(cache.keyed.open(prefix, file), key);
    if (lookup.message && text_state.language == LANG_KOREAN) font(FONT_CJK);

    if (!lookup.settled() && text_state.language != LANG_ENGLISH) {
        debug_log(fmt::format("Message {} not found in localized file. Attempting fallback...", key));
        lookup = look_in(cache.keyed.open(ENGLISH, file), key);
        if (lookup.message)
            debug_log(fmt::format("Message {} found in English fallback and cached to text_temp.", key));
    }
    if (!lookup.settled()) {
        debug_log(fmt::format("Couldn't find message {} in file {}", key, path_of(prefix, file)));
        lookup.error = fmt::format("Error : M{}", key);
    }
    return lookup;
}

std::string_view name_of(MessageFile file) {
    switch (file) {
        case MessageFile::TRAINER: return "trainer.txt";
        case MessageFile::OBJECT: return "object.txt";
        case MessageFile::NPC: break;
    }
    return "npc.txt";
}

std::string not_found(std::string_view prefix, std::string_view file) {
    return fmt::format("{}{}{}", prefix, file, FILE_NOT_FOUND);
}

/// Without its file, the first page says which one is missing.
void say_missing(Pages& dialogue, std::string_view file) {
    if (dialogue.empty()) dialogue.emplace_back();
    dialogue.front() = not_found("[LANGUAGE]_", file);
}

Pages formed(std::span<const std::string> lines) {
    Pages pages;
    for (const std::string& line : lines) pages.push_back(form_text(line));
    return pages;
}

/// The last line of a trainer's second block, if it has one.
Pages closing_line(const BlockFile& trainers, int key) {
    const auto lines = trainers.block(key, 1);
    // last(1) on an empty span is undefined, so a trainer without a second block is caught first.
    return lines.empty() ? Pages{} : formed(lines.last(1));
}

}  // namespace

void set_language(int language) {
    text_state.language = language;
    text_state.running_lang = exists_in_list(language, LANG_SPANISH, LANG_PORTUGUESE, LANG_FRENCH);
    // The found messages are listed by file and key without the language, so old ones would still
    // be served after the switch.
    clear_text_cache();
}

void clear_text_cache() { cache = {}; }

std::string_view assign_language() {
    const int language = text_state.language;
    return language >= 0 && language < std::ssize(PREFIXES) ? PREFIXES[language] : ENGLISH;
}

std::string form_text(std::string_view words) {
    if (words.find('/') == words.npos || text_length(words) < SHORTEST_TAGGED_TEXT) return std::string(words);
    // What a tag puts in is not searched again, so a slash in the player's name is only a slash.
    std::string result;
    // In "Hi /name/!" the slashes are at 3 and 8: "Hi " and the name go to the result, and "!"
    // remains. An unpaired slash ends the loop, so "10/20" stays whole, but "a/b/c" becomes "ac".
    for (int tags = 0; tags < MOST_TAGS; ++tags) {
        const std::size_t open = words.find('/');
        const std::size_t close = open == words.npos ? open : words.find('/', open + 1);
        if (close == words.npos) break;
        result.append(words.substr(0, open)).append(tag_value(words.substr(open + 1, close - open - 1)));
        words.remove_prefix(close + 1);
    }
    return result.append(words);
}

std::string fill_slots(std::string_view line, std::initializer_list<std::string_view> values) {
    // What a value puts in is not searched again, so braces in a nickname stay as they are.
    std::string result;
    for (const std::string_view value : values) {
        const std::size_t slot = line.find(SLOT);
        // After the first value without a slot the line is used up, so "Found" with "Rope" and "3"
        // gives "Found Rope 3".
        if (slot == line.npos) {
            result.append(line).append(" ").append(value);
            line = {};
            continue;
        }
        result.append(line.substr(0, slot)).append(value);
        line.remove_prefix(slot + SLOT.size());
        // "Timber!" is a move's whole name, and is not followed by a second "!".
        for (const std::string_view mark : {"!", "?", ".", "！", "？", "。"}) {
            // Only an equal mark is dropped: "{} used {}!" with "Pip" and "Timber!" gives "Pip
            // used Timber!", while a "?" after "Timber!" would stay.
            if (value.ends_with(mark) && line.starts_with(mark)) line.remove_prefix(mark.size());
        }
    }
    return result.append(line);
}

std::string localize_text_misc(int key, std::string_view file) {
    auto listed = cache.found.find(file);
    if (listed == cache.found.end()) listed = cache.found.try_emplace(std::string(file)).first;

    auto entry = listed->second.find(key);
    if (entry == listed->second.end()) {
        const Lookup lookup = look_up(key, file);
        // An error is not stored, so a later call for the same key searches and logs again.
        if (!lookup.message) return lookup.error;
        entry = listed->second.emplace(key, *lookup.message).first;
    }
    return std::string(trim(form_text(entry->second)));
}

Pages assign_text(int key, MessageFile file, bool battles_over) {
    if (key == -1) return {"..."};
    const BlockFile* messages = cache.blocks.open(assign_language(), name_of(file));
    if (!messages) {
        const std::string complaint = not_found(assign_language(), name_of(file));
        debug_log(complaint);
        // English stands in only when the whole file is missing; a key absent from a localized
        // file gives no pages.
        messages = cache.blocks.open(ENGLISH, name_of(file));
        if (!messages) return {complaint};
    }
    return file == MessageFile::TRAINER && battles_over ? closing_line(*messages, key) : formed(messages->block(key));
}

Pages CHAR_assign_text(int character_key, int stage, Pages dialogue) {
    const BlockFile* messages = cache.blocks.open(assign_language(), "char.txt");
    if (!messages) {
        say_missing(dialogue, "char.txt");
        return dialogue;
    }
    // Character 12 at stage 3 has the key 12.3. There is no English fallback here.
    const auto key = parse_number(fmt::format("{}.{}", character_key, stage));
    return key ? formed(messages->block(*key)) : Pages{};
}

std::optional<std::string> TRAINER_assign_battle_text(int key, Pages& dialogue) {
    const BlockFile* trainers = cache.blocks.open(assign_language(), "trainer.txt");
    if (!trainers) {
        say_missing(dialogue, "trainer.txt");
        return std::nullopt;
    }
    const Pages line = closing_line(*trainers, key);
    return line.empty() ? std::nullopt : std::optional(line.front());
}

}  // namespace vorlani
