/*
 * Answers the game's platform calls from fields set beforehand and records what the game sends
 * out. Files live in memory, over the shipped ones, until use_save_folder() succeeds; from then on
 * files() gives the disk. The clock counts calls of poll_devices(), and entropy depends only on
 * the seed and the number of draws, so both repeat from run to run.
 */
#include "runtime/headless/headless_platform.h"

#include <iostream>
#include <stdexcept>
#include <utility>

namespace vorlani {
namespace {

template <class Answer>
Answer take_answer(std::deque<Answer>& answers) {
    if (answers.empty()) return {};
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

bool MemoryFiles::exists(std::string_view name) const { return saved.contains(name) || shipped_.exists(name); }

std::optional<std::string> MemoryFiles::read(std::string_view name) const {
    const auto found = saved.find(name);
    if (found == saved.end()) return shipped_.read(name);
    // A save that is too large reads as nothing; the shipped file of that name does not take its
    // place.
    if (found->second.size() > LARGEST_FILE) return std::nullopt;
    return found->second;
}

bool MemoryFiles::write(std::string_view name, std::string_view bytes) {
    if (!may_change()) return false;
    saved[std::string(name)] = bytes;
    return true;
}

bool MemoryFiles::remove(std::string_view name) {
    // Removing what is not there succeeds and uses up none of the allowed changes. Once a save is
    // removed, a shipped file of that name shows through again.
    if (!saved.contains(name)) return true;
    return may_change() && saved.erase(std::string(name)) > 0;
}

// With changes_left at 2, two changes succeed and the third fails. If recovers is set, that
// failure also lifts the limit, so the fourth and later ones succeed.
bool MemoryFiles::may_change() {
    if (!changes_left) return true;
    if (*changes_left <= 0) {
        if (recovers) changes_left.reset();
        return false;
    }
    --*changes_left;
    return true;
}

void HeadlessPlatform::use_save_folder(const std::filesystem::path& folder) {
    // The lock comes before the files, so a refused folder is never used for saves. An earlier
    // lock is released first, which lets the same folder be chosen twice. An UNAVAILABLE lock does
    // not stop the run, but saves_kept_to_one_copy() then gives false.
    folder_lock_.emplace(folder);
    if (folder_lock_->state() == FolderLock::TAKEN) throw std::runtime_error("a game is running in " + folder.string());
    disk_files_.emplace(folder, program_folder());
}

bool HeadlessPlatform::saves_kept_to_one_copy() const {
    return !folder_lock_ || folder_lock_->state() == FolderLock::HELD;
}

FileSystem& HeadlessPlatform::files() {
    if (disk_files_) return *disk_files_;
    return memory_files;
}

DeviceState HeadlessPlatform::poll_devices() {
    ++frames_;
    DeviceState state = devices;
    // Cleared after the copy, so a key press is reported by one poll only, while held keys stay
    // down until they are released.
    devices.last_key_down = -1;
    return state;
}

std::uint64_t HeadlessPlatform::entropy() {
    // SplitMix64, so that neighbouring seeds and draws have nothing in common.
    std::uint64_t bits = seed + ++entropy_draws_ * 0x9E3779B97F4A7C15;
    // A shift binds tighter than the exclusive or, so this mixes bits with bits >> 30 before it
    // multiplies.
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

std::optional<SystemInfo> HeadlessPlatform::system_info() const {
    if (!manufacturer) return std::nullopt;
    return SystemInfo{{"MANUFACTURER", *manufacturer}};
}

void HeadlessPlatform::log(std::string_view line) {
    logged.emplace_back(line);
    if (echo_log) std::clog << line << '\n';
}

bool HeadlessPlatform::set_clipboard_text(std::string_view text) {
    if (clipboard_works) clipboard = text;
    return clipboard_works;
}

bool HeadlessPlatform::open_link(std::string_view url) {
    links.emplace_back(url);
    return true;
}

bool HeadlessPlatform::ask_yes_no(std::string_view question) {
    messages.emplace_back(question);
    return take_answer(yes_no_answers);
}

std::optional<std::string> HeadlessPlatform::ask_text(std::string_view prompt, std::string_view /*suggestion*/) {
    messages.emplace_back(prompt);
    return take_answer(text_answers);
}

}  // namespace vorlani
