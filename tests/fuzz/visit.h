#pragma once

#include <initializer_list>
#include <string_view>

#include "runtime/headless/headless_run.h"

namespace vorlani::fuzz {

/// Throws unless it holds.
void require(bool holds, std::string_view promise);

/// A short stay in the real game, which makes it use whatever it has read. Slot 0 starts out with a small sound save.
class Visit : public HeadlessRun {
public:
    /// Until enter() the runtime holds an empty room, which is all that a reader needs.
    Visit();

    /// Gives each file its piece of the input, as far as there are pieces.
    void put_files(std::initializer_list<std::string_view> names, std::string_view input);
    /// Launches the game and continues slot 0. False when the slot is refused.
    [[nodiscard]] bool enter();

    void walk();
    void browse_menus();
    void fight_wild_creature();
    /// Plays the first turns of a battle that is about to start.
    void fight();
    /// What the game writes it must read again, with every creature.
    void save_and_return();
};

}  // namespace vorlani::fuzz
