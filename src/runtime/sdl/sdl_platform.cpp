/*
 * Puts the runtime's Platform on top of SDL, handing most requests to the window, input, speakers
 * and files it owns. Each poll goes through poll_devices(), which turns the pointer into window
 * pixels and keeps the result. Messages and questions share run_prompt(), a small loop of its own
 * that paints, waits and polls until the player answers; the caller, and so the game's frame,
 * stands still meanwhile.
 */
#include "runtime/sdl/sdl_platform.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <random>
#include <utility>

#include "runtime/disk_files.h"
#include "runtime/prompt.h"
#include "runtime/sdl/openal_speakers.h"
#include "runtime/sdl/sdl_input.h"
#include "runtime/sdl/sdl_window.h"

namespace vorlani {
namespace {

// Whole milliseconds, rounded down: 60 frames a second would give 16.
constexpr int PROMPT_FRAME_MILLISECONDS = 1000 / FRAMES_PER_SECOND;

// Empty when the file cannot be read; system_info() then leaves the entry out.
std::string machine_manufacturer() {
    std::string vendor;
    std::ifstream file("/sys/class/dmi/id/sys_vendor");
    std::getline(file, vendor);
    return vendor;
}

class SdlPlatform : public Platform {
public:
    explicit SdlPlatform(SdlSettings settings) : settings_(std::move(settings)) {}

    Window& window() override { return window_; }
    Speakers& speakers() override { return *speakers_; }
    FileSystem& files() override { return files_; }
    bool saves_kept_to_one_copy() const override { return settings_.saves_locked; }
    Store& store() override { return store_; }
    std::string asset_folder() const override { return settings_.asset_folder; }

    DeviceState poll_devices() override {
        last_polled_ = input_.poll();
        window_.measure();
        // SdlInput reports the pointer in SDL's window coordinates, so the game and the prompts
        // both get it converted from here.
        last_polled_.pointer = window_.to_pixels(last_polled_.pointer);
        return last_polled_;
    }

    void present(const WindowFrame& frame) override { window_.present(frame); }

    // Counted from the platform's creation on a steady clock, so setting the system's time does
    // not make it jump.
    double milliseconds() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
    }

    int weekday() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // From 0 for Sunday to 6 for Saturday.
        return local.tm_wday;
    }

    std::uint64_t entropy() override { return std::uniform_int_distribution<std::uint64_t>()(random_device_); }

    std::optional<SystemInfo> system_info() const override {
        SystemInfo info{{"PLATFORM", SDL_GetPlatform()}, {"VIDEO_DRIVER", SDL_GetCurrentVideoDriver()}};
        const std::string maker = settings_.manufacturer.empty() ? machine_manufacturer() : settings_.manufacturer;
        if (!maker.empty()) info.emplace_back("MANUFACTURER", maker);
        return info;
    }

    void log(std::string_view line) override { std::clog << line << '\n'; }

    std::string clipboard_text() const override {
        // SDL hands over a buffer that the caller must release with SDL_free(), which the pointer
        // does on return.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    bool set_clipboard_text(std::string_view text) override {
        // A string_view need not end in a zero, which SDL relies on, hence the copy.
        return SDL_SetClipboardText(std::string(text).c_str()) == 0;
    }

    bool open_link(std::string_view url) override { return SDL_OpenURL(std::string(url).c_str()) == 0; }

    void show_message(std::string_view message) override { run_prompt(Prompt::MESSAGE, message); }
    // Only whether there is an entry counts: a yes gives one even if its text is empty.
    bool ask_yes_no(std::string_view question) override { return run_prompt(Prompt::YES_NO, question).has_value(); }

    std::optional<std::string> ask_text(std::string_view prompt, std::string_view suggestion) override {
        SDL_StartTextInput();
        auto entry = run_prompt(Prompt::TEXT_ENTRY, prompt, suggestion);
        SDL_StopTextInput();
        return entry;
    }

private:
    /// The entry, or nothing when the player declines.
    std::optional<std::string> run_prompt(Prompt::Kind kind, std::string_view text, std::string_view suggestion = "") {
        Prompt prompt(kind, text, suggestion, last_polled_);
        // The answer is empty until the player decides, then true or false. Presses polled in this
        // loop are used up here and do not show again as new ones in the game's next poll.
        while (!prompt.answer().has_value()) {
            WindowFrame frame;
            frame.show_image(prompt.paint(settings_.font, window_.size()));
            present(frame);
            SDL_Delay(PROMPT_FRAME_MILLISECONDS);
            const DeviceState state = poll_devices();
            prompt.update(state, input_.typed(), window_.size());
        }
        return *prompt.answer() ? std::optional(prompt.entry()) : std::nullopt;
    }

    // Has to stay first: members are built in the order of their declaration, and window_ and
    // files_ read from it.
    SdlSettings settings_;
    SdlWindow window_{settings_.title};
    SdlInput input_;
    std::unique_ptr<Speakers> speakers_ = open_speakers();
    DiskFiles files_{settings_.save_folder, program_folder()};
    Store store_;
    DeviceState last_polled_;
    std::random_device random_device_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace

std::unique_ptr<Platform> open_sdl_platform(SdlSettings settings) {
    return std::make_unique<SdlPlatform>(std::move(settings));
}

}  // namespace vorlani
