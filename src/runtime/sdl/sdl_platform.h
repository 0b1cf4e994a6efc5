#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/platform.h"

namespace vorlani {

struct SdlSettings {
    std::string title;
    std::filesystem::path save_folder, asset_folder;
    /// For the modal prompts.
    int font = 0;
    /// Stands in for the machine's own, unless empty.
    std::string manufacturer;
    /// Whether the save folder is locked against a second copy.
    bool saves_locked = true;
};

/// The platform that players get. Throws when there is no display.
std::unique_ptr<Platform> open_sdl_platform(SdlSettings settings);

}  // namespace vorlani
