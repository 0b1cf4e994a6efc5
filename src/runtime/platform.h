#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/devices.h"
#include "runtime/image.h"
#include "runtime/system.h"
#include "runtime/window_frame.h"

namespace vorlani {

/// What is down during one frame. A tap shorter than a frame is reported as down for one.
struct DeviceState {
    struct Pad {
        bool connected = false;
        std::bitset<PAD_BUTTON_COUNT> buttons;
        Point stick;
    };

    std::bitset<KEY_COUNT> keys;
    /// Of the keys that went down since the last poll, the latest; -1 when none did.
    int last_key_down = -1;
    std::array<Pad, PAD_SLOTS> pads;
    std::bitset<MOUSE_MIDDLE + 1> mouse_buttons;
    /// In window pixels.
    Point pointer;
    /// Notches turned since the last poll, down positive.
    int wheel = 0;
    bool close_requested = false;
};

/// Makes the noise. The runtime decides what plays and how loud; a voice is one playing instance of a sound.
/// A voice is silent until its first adjust(). One that does not loop ends by itself, and is then forgotten.
class Speakers {
public:
    virtual ~Speakers() = default;
    virtual void start(int /*voice*/, const std::string& /*path*/, bool /*loop*/) {}
    virtual void adjust(int /*voice*/, double /*gain*/, double /*pitch*/, bool /*paused*/) {}
    virtual void stop(int /*voice*/) {}
};

/// The working folder, as files.h describes it.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool exists(std::string_view name) const = 0;
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    virtual bool write(std::string_view name, std::string_view bytes) = 0;
    virtual bool remove(std::string_view name) = 0;
};

/// Everything that comes from outside the game. One is SDL; one is headless, for tests.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Window& window() = 0;
    virtual Speakers& speakers() = 0;
    virtual FileSystem& files() = 0;
    /// False where the save folder could not be locked, so that a second copy of the game could share it unseen.
    virtual bool saves_kept_to_one_copy() const = 0;
    virtual Store& store() = 0;
    virtual std::string asset_folder() const = 0;

    /// Asked once, at the start of each frame.
    virtual DeviceState poll_devices() = 0;
    /// Shows a finished frame of the window's size.
    virtual void present(const WindowFrame& frame) = 0;

    virtual double milliseconds() const = 0;
    virtual int weekday() const = 0;
    virtual std::uint64_t entropy() = 0;
    virtual std::optional<SystemInfo> system_info() const = 0;
    virtual void log(std::string_view line) = 0;

    virtual std::string clipboard_text() const = 0;
    virtual bool set_clipboard_text(std::string_view text) = 0;
    virtual bool open_link(std::string_view url) = 0;

    virtual void show_message(std::string_view message) = 0;
    virtual bool ask_yes_no(std::string_view question) = 0;
    virtual std::optional<std::string> ask_text(std::string_view prompt, std::string_view suggestion) = 0;
};

}  // namespace vorlani
