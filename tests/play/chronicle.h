#pragma once

#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "play/bot.h"

namespace vorlani {

/// Watches a playthrough. At each stage of the story it prints a line and leaves a save folder with a screenshot;
/// all along it collects whatever was missing.
class Chronicle {
public:
    Chronicle(Bot& bot, std::filesystem::path folder);

    int stages_passed() const { return stages_passed_; }
    /// Missing assets and texts, each once.
    const std::set<std::string>& complaints() const { return complaints_; }

private:
    bool before_frame();
    void collect_complaints();
    void record(const std::string& stage);

    Bot& bot_;
    std::filesystem::path folder_;
    std::array<int, 3> recorded_{NONE, 0, 0};
    int stages_passed_ = 0;
    std::vector<std::filesystem::path> pictures_due_;
    int frames_until_picture_ = 0;
    std::set<std::string> complaints_;
};

}  // namespace vorlani
