#include "frontend/waiting_save.h"

#include "frontend/saving.h"
#include "overworld/player.h"
#include "runtime/entities.h"

namespace vorlani {
namespace {

/// Goes with the room: what a room set up before the player arrived belongs to that room's save.
class WaitingSave : public Entity {
public:
    bool quietly = true;

    void begin_update() override {
        if (player_out_of_place()) return;
        destroy(*this);
        quietly ? autosave_quietly() : autosave();
    }
};

}  // namespace

bool player_out_of_place() {
    const Player* player = first<Player>();
    return player && !player->placed();
}

void autosave_once_placed(bool quietly) {
    WaitingSave* waiting = first<WaitingSave>();
    if (!waiting) waiting = &create<WaitingSave>();
    waiting->quietly = waiting->quietly && quietly;
}

}  // namespace vorlani
