#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "runtime/disk_files.h"
#include "runtime/folder_lock.h"
#include "runtime/platform.h"

namespace vorlani {

/// A save folder in memory, over the files that ship beside the program.
class MemoryFiles : public FileSystem {
public:
    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool remove(std::string_view name) override;

    std::map<std::string, std::string, std::less<>> saved;
    /// When set, that many more writes and removals succeed, and then all fail, as after a crash or on a full disk.
    std::optional<int> changes_left;
    /// Only the first of those failures happens.
    bool recovers = false;

private:
    bool may_change();

    DiskFiles shipped_{program_folder(), program_folder()};
};

/// A window that is its whole display, as on a phone.
class HeadlessWindow : public Window {
public:
    Size size() const override { return current_size; }
    void resize(Size size) override { current_size = size; }
    Size display_size() const override { return display.value_or(current_size); }
    void center() override { ++times_centered; }
    bool fullscreen() const override { return is_fullscreen; }
    void set_fullscreen(bool on) override { is_fullscreen = on; }
    bool bordered() const override { return has_border; }
    void set_bordered(bool on) override { has_border = on; }
    void set_vsync(bool on) override { vsync = on; }

    Size current_size = FIRST_WINDOW_SIZE;
    /// For a display larger than the window.
    std::optional<Size> display;
    int times_centered = 0;
    bool is_fullscreen = false, has_border = true, vsync = false;
};

/// A platform with no outside: what comes in is set beforehand, and what goes out is kept to be looked at.
class HeadlessPlatform : public Platform {
public:
    // What comes in.
    DeviceState devices;
    std::uint64_t seed = 1;
    int today = 0;
    /// Without one there is no system information at all.
    std::optional<std::string> manufacturer = "headless";
    std::string assets = program_folder() / "assets";
    /// Dialogs take their answers from the front. With none left the answer is "no", or "cancel".
    std::deque<bool> yes_no_answers;
    std::deque<std::optional<std::string>> text_answers;

    // What goes out. `messages` holds the text of every dialog.
    std::vector<std::string> logged, messages, links;
    /// Also writes the log to the standard error.
    bool echo_log = false;

    std::string clipboard;
    bool clipboard_works = true;
    HeadlessWindow headless_window;
    MemoryFiles memory_files;
    std::unique_ptr<Store> store_service = std::make_unique<Store>();
    std::unique_ptr<Speakers> sound_output = std::make_unique<Speakers>();

    /// Keeps the saves in that folder instead of `memory_files`. Throws while a game runs there.
    void use_save_folder(const std::filesystem::path& folder);

    Window& window() override { return headless_window; }
    Speakers& speakers() override { return *sound_output; }
    FileSystem& files() override;
    /// Saves in memory are this game's alone.
    bool saves_kept_to_one_copy() const override;
    Store& store() override { return *store_service; }
    std::string asset_folder() const override { return assets; }

    DeviceState poll_devices() override;
    void present(const WindowFrame&) override {}

    double milliseconds() const override { return static_cast<double>(frames_) * 1000 / FRAMES_PER_SECOND; }
    int weekday() const override { return today; }
    std::uint64_t entropy() override;
    std::optional<SystemInfo> system_info() const override;
    void log(std::string_view line) override;

    std::string clipboard_text() const override { return clipboard; }
    bool set_clipboard_text(std::string_view text) override;
    bool open_link(std::string_view url) override;

    void show_message(std::string_view message) override { messages.emplace_back(message); }
    bool ask_yes_no(std::string_view question) override;
    std::optional<std::string> ask_text(std::string_view prompt, std::string_view suggestion) override;

private:
    std::optional<DiskFiles> disk_files_;
    std::optional<FolderLock> folder_lock_;
    std::int64_t frames_ = 0;
    std::uint64_t entropy_draws_ = 0;
};

}  // namespace vorlani
