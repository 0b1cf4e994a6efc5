#pragma once

#include "data/constants.h"
#include "overworld/bases.h"

namespace vorlani {

class Scene;
void scene_intro(Scene& scene);

/// Starts a scene when the player stops on it while a story counter holds its value.
class CutsceneTrigger : public Placed {
public:
    void (*script_to_execute)(Scene&) = scene_intro;
    int quest_num = QUEST_MAIN;
    int quest_val = 0;
    /// Fires whatever the counter holds.
    bool activate_regardless = false;
    /// Fires once a visit.
    bool kill_after_cutscene = true;
    /// Goes at once when the counter is wrong, so that it is not there should the story catch up during the visit.
    bool kill_on_create_if_unneeded = true;
    bool scene_at_frame_start = false;

    bool stage_matches() const;
    bool would_fire() const { return activate_regardless || stage_matches(); }

    void begin_update() override;
    void on_create() override;
    void on_alarm(int index) override;
    void collide() override;
    void draw() override {}
    using DrawsNothing = CutsceneTrigger;
};

}  // namespace vorlani
