#pragma once

#include <span>
#include <string_view>

// Every way that bytes from outside reach the game. The fuzzer invents inputs for them, and a test replays cases/.

namespace vorlani::fuzz {

enum class Depth {
    /// Only hands the input to its reader.
    READ,
    /// Also plays the real game with it, which takes hundreds of times as long.
    PLAY,
};

struct Target {
    std::string_view name;
    /// Throws when the game has broken a promise. An input that stands for several files has form feeds between them.
    void (*feed)(std::string_view input, Depth depth);
};

std::span<const Target> targets();

}  // namespace vorlani::fuzz
