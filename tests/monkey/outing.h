#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "monkey/hands.h"

namespace vorlani::monkey {

/// One run of random input from a save folder, which is itself never written. Whatever is wrong is thrown.
class Outing : public HeadlessRun {
public:
    Outing(const std::filesystem::path& saves, bool handheld, std::uint64_t seed);

    /// Plays so many frames, then on until the player is free to walk, and then continues from what was saved, twice in
    /// a row, and sees that the player can walk from where they stand.
    void play(int frames);

    std::int64_t frames_played = 0;
    /// The rooms, menu screens and battle states that were seen.
    std::set<std::string> seen;

private:
    void resume();
    /// Continues, and plays until the player is free to walk. False when the game has been left meanwhile.
    [[nodiscard]] bool continue_and_settle();
    void check_footing();
    void frame();
    void offer_code();
    void watch_creatures();
    void watch_freedom();
    void note_sights();

    Hands hands_;
    /// From the title on, the creatures may be those of any slot, or of none.
    bool left_the_game_ = false;
    int frames_since_leaving_ = 0;
    int creatures_ = 0, fewest_creatures_ = 0;
    bool release_agreed_ = false;
    int frames_held_ = 0, frames_on_the_spot_ = 0;
    Point spot_;
};

}  // namespace vorlani::monkey
