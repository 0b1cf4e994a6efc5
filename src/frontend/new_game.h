#pragma once

#include "frontend/keyboard.h"
#include "runtime/entity.h"

// The first screens of a new game. Each creates the next and removes itself: Language, Typing, ChooseACharacter, then
// the intro, which ends in start_game().

namespace vorlani {

/// The language, and then the rules of the run.
class Language : public Entity {
public:
    enum Option { OPTION_DIFFICULTY, OPTION_GAME_MODE, OPTION_CAPPED, OPTION_START, OPTION_COUNT };

    int sel = 0;
    /// A first confirm arms, and a second one acts.
    bool armed = false;
    bool choosing_options = false;

    void draw() override;

private:
    void draw_languages() const;
    void draw_options() const;
    void confirm();
};

/// The player's name.
class Typing : public Entity {
public:
    Keyboard keyboard;

    void draw() override;
};

/// Writes the first save and enters the bedroom.
void start_game();

}  // namespace vorlani
