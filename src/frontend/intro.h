#pragma once

#include <array>

#include "runtime/entity.h"

// The story so far, told between the character choice and the first room.

namespace vorlani {

/// The game of hide-and-seek, a line to each stage.
class IntroCutscene : public Entity {
public:
    enum Stage { FOREST, COUNTING, DUSK, FOUND_TWO, SEEKER, FIRST_CALL, SECOND_CALL, LAST_CALL, WHITE_OUT };

    int msg = FOREST;
    double flash = 0;

    void on_create() override;
    void draw() override;

private:
    void draw_creatures() const;
    void bring_creatures_in();
    void advance();
    void white_out();

    /// The opacity of each pair of creatures.
    std::array<double, 3> pairs_{};
    double opening_cover_ = 1;
    int frames_in_stage_ = 0;
};

/// Maiko is taken: three pictures that fade in over each other.
class IntroCutscene2 : public Entity {
public:
    void on_create() override;
    void draw() override;

private:
    double flash_ = 1.5;
    double closing_cover_ = 0;
    std::array<double, 3> pictures_{};
    int frame_ = 0;
};

/// The professor's speech.
class ProfessorPrologue : public Entity {
public:
    int msg = 0;
    double alph = 0;

    void on_create() override;
    void update() override;
    void draw() override;

private:
    int frame_ = 0;
};

}  // namespace vorlani
