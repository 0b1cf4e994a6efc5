#pragma once

#include "runtime/entity.h"

namespace vorlani {

/// The little book that writes itself in the view's lower left corner after a save. It waits while a menu is open.
class AutoSave : public Entity {
public:
    AutoSave();

    void on_create() override { end_update(); }
    void end_update() override;
    void on_animation_end() override;
    void draw() override;
};

/// Unless it is showing already, or there is no camera.
void show_save_indicator();

}  // namespace vorlani
