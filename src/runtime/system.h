#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/geometry.h"

// The machine round the game: window, clock, clipboard, dialogs, the store.

namespace vorlani {

class Window {
public:
    virtual ~Window() = default;
    /// In the pixels that post-draw paints.
    virtual Size size() const = 0;
    virtual void resize(Size size) = 0;
    virtual Size display_size() const = 0;
    virtual void center() = 0;
    virtual bool fullscreen() const = 0;
    virtual void set_fullscreen(bool on) = 0;
    virtual bool bordered() const = 0;
    virtual void set_bordered(bool on) = 0;
    virtual void set_vsync(bool on) = 0;
};
Window& window();

/// A store platform. As it stands this class is "no store", which is what we ship.
class Store {
public:
    virtual ~Store() = default;
    virtual void pump() {}
    virtual bool ready() const { return false; }
    virtual bool achievement_unlocked(std::string_view /*name*/) const { return false; }
    virtual void unlock_achievement(std::string_view /*name*/) {}
    virtual std::string player_name() const { return {}; }
    virtual std::string language() const { return {}; }
    /// The store's own handheld, which is always in full screen.
    virtual bool on_store_device() const { return false; }
    virtual bool screenshot_requested() { return false; }
    virtual void send_screenshot(std::string_view /*file*/, Size /*size*/) {}
};
Store& store();

/// A line for the developer; the player never sees it.
void debug_log(std::string_view line);

/// Since the program started.
double clock_milliseconds();
/// 0 is Sunday.
int weekday();

using SystemInfo = std::vector<std::pair<std::string, std::string>>;
std::optional<SystemInfo> system_info();

/// Empty when the clipboard holds no text.
std::string clipboard_text();
bool set_clipboard_text(std::string_view text);
/// Only http and https links are opened.
bool open_link(std::string_view url);
/// Lower-case hexadecimal.
std::string sha1_hex(std::string_view bytes);

/// False where a second copy of the game could share the saves unseen.
bool saves_kept_to_one_copy();

// The game stands still until these are answered.
void show_message(std::string_view message);
bool ask_yes_no(std::string_view question);
/// Nothing when the player cancels.
std::optional<std::string> ask_text(std::string_view prompt, std::string_view suggestion = "");

/// Writes the window as the last frame left it, as a PNG file in the save folder.
bool save_screenshot(std::string_view file);

/// Both take effect at the end of the frame.
void restart_game();
void end_game();

}  // namespace vorlani
