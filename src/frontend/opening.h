#pragma once

#include <array>

#include "runtime/entity.h"

namespace vorlani {

/// The opening animation: a flight over Xelos, the game in the forest, the great fairies, and the last stand.
class OpeningScene : public Entity {
public:
    void on_create() override;
    void draw() override;

private:
    /// A picture that shoots in and then creeps the last few pixels.
    struct Slide {
        double position = 0;

        void advance(double speed);
    };

    void draw_landscape() const;
    void run_flight();
    void run_forest();
    void run_fairies();
    void run_rivalry();
    void run_last_cut();
    void play_cues() const;

    int frame_ = 0;
    double opening_cover_ = 1;
    double flyer_travel_ = 0, runner_travel_ = 0;
    std::array<Slide, 3> fairies_{{{1}}};
    Slide rivals_;
    int rivalry_frames_ = 0;
    /// Below 0 until the last cut begins.
    int last_cut_frame_ = -1;
};

}  // namespace vorlani
