#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every text the player reads, looked up in Localization/ by number or key.

namespace vorlani {

enum LanguageId { LANG_ENGLISH, LANG_JAPANESE, LANG_SPANISH, LANG_PORTUGUESE, LANG_FRENCH, LANG_KOREAN, LANG_GERMAN };

struct TextState {
    /// A LanguageId. Change it through set_language().
    int language = LANG_ENGLISH;
    /// Spanish, Portuguese and French run long, and get tighter layouts.
    bool running_lang = false;
    bool hd_font = false;
};
inline TextState text_state;

/// Also sets running_lang and empties the cache.
void set_language(int language);
/// Forgets what was read, so that the next lookups go to the files.
void clear_text_cache();
/// The current language's part of a path: "english_", "french/".
std::string_view assign_language();

/// Expands the tags /n/, /name/, /dosh/ and /region/, and drops any other.
std::string form_text(std::string_view words);

/// Where a line puts a name or a number, so that each language words and marks the sentence around it.
inline constexpr std::string_view SLOT = "{}";
/// The line with its slots filled in order. A value without a slot follows the line after a space.
std::string fill_slots(std::string_view line, std::initializer_list<std::string_view> values);

/// A numbered line of a file such as "ui.txt": in the current language, else in English, else a visible error.
std::string localize_text_misc(int key, std::string_view file);
/// A key that is already a text stands for itself.
inline std::string localize_text_misc(std::string_view key, std::string_view /*file*/) { return std::string(key); }

inline std::string ui_text(int line) { return localize_text_misc(line, "ui.txt"); }
inline std::string scene_text(int line) { return localize_text_misc(line, "scene.txt"); }
inline std::string world_text(int line) { return localize_text_misc(line, "world.txt"); }
inline std::string item_text(int line) { return localize_text_misc(line, "items.txt"); }
inline std::string intro_text(int line) { return localize_text_misc(line, "intro.txt"); }
inline std::string tutorial_text(int line) { return localize_text_misc(line, "tutorial.txt"); }
inline std::string monster_text(int line) { return localize_text_misc(line, "monsters.txt"); }
inline std::string move_text(int line) { return localize_text_misc(line, "moves.txt"); }

inline constexpr int UI_YES = 148;
inline constexpr int UI_NO = 149;
/// That the disk took nothing, and the last save is whole.
inline constexpr int UI_SAVE_FAILED = 730;
/// That nobody in the party can fight.
inline constexpr int UI_NO_FIGHTER = 614;

/// The pages of a conversation, with their tags expanded. A key that is not in its file has none.
using Pages = std::vector<std::string>;

enum class MessageFile { NPC, TRAINER, OBJECT };

/// Key -1 says "...". A trainer with `battles_over` (beaten or refusing, and not rebattleable) says its closing line.
Pages assign_text(int key, MessageFile file = MessageFile::NPC, bool battles_over = false);
/// What a story character says at that stage, in place of `dialogue`. A missing file is reported on the first of
/// those pages, and the rest stay.
Pages CHAR_assign_text(int character_key, int stage, Pages dialogue = {});
/// The line a trainer says once beaten, if there is one. A missing file is reported on the first of its pages.
std::optional<std::string> TRAINER_assign_battle_text(int key, Pages& dialogue);
inline constexpr auto& TRAINER_assign_battle_text_VE = TRAINER_assign_battle_text;

}  // namespace vorlani
