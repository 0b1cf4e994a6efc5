#pragma once

#include <array>
#include <span>
#include <string_view>

#include "runtime/geometry.h"

// The settings of this machine, shared by all save slots.

namespace vorlani {

constexpr std::string_view SETTINGS_FILE = "volume.ini";
constexpr std::string_view SETTINGS_SECTION = "Player";

/// The window sizes on offer; `game.window_sel` picks one.
inline constexpr std::array<Size, 10> window_size{{{1536, 864},
                                                   {1920, 1080},
                                                   {2560, 1440},
                                                   {2816, 1584},
                                                   {3840, 2160},
                                                   {256, 144},
                                                   {512, 288},
                                                   {640, 360},
                                                   {1024, 576},
                                                   {1280, 720}}};

/// The names of the languages that this edition offers, by language number.
std::span<const std::string_view> languages();
/// Switches language, so that every text is looked up afresh. One that is not on offer gives English.
void choose_language(int language);

void SAVE_SETTINGS();

/// What reading the settings file left to be done once the window has settled.
struct SettingsRead {
    bool found = false;
    bool window_resized = false;
};
SettingsRead load_settings();
/// Hides the window's border if the settings file says so.
void apply_borderless_setting();

}  // namespace vorlani
