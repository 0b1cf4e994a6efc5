/*
 * Puts the player, a trainer and creature figures on their places for a battle, and afterwards
 * sends them back and renews the camera. Trainers and figures are picked as the nearest to a given
 * point, so that point must be where the figure stands at the time of the call, not where it is to
 * go.
 */
#include "battle/neighbours.h"
#include "overworld/camera.h"
#include "overworld/creatures.h"
#include "overworld/people.h"
#include "overworld/player.h"

// Moving everybody into place for a battle on the map, and back afterwards.

namespace vorlani {

void stage_player_for_battle(Point place) {
    Player* player = first<Player>();
    if (!player) return;
    player->x = player->target_x = place.x;
    player->y = player->target_y = place.y;
    player->dir = DIR_LEFT;
}

void stage_trainer_for_battle(Point near, Point place, int picture) {
    Trainer* trainer = nearest<Trainer>(near.x, near.y);
    if (!trainer) return;
    trainer->x = place.x;
    trainer->y = place.y;
    trainer->image_index = trainer->npc_image = picture;
    trainer->dir = DIR_RIGHT;
}

void create_monster_figure(Point place, int species, int variant) {
    create_with<Monster>(place.x, place.y, [=](Monster& figure) {
        figure.image_index = species;
        figure.mon_palette = variant;
    });
}

void restyle_monster_figure(Point near, int species, int variant, bool shown) {
    Monster* figure = nearest<Monster>(near.x, near.y);
    if (!figure) return;
    figure->image_index = species;
    figure->mon_palette = variant;
    figure->visible = shown;
}

// Once stage_trainer_for_battle has run, `near` has to be the battle place, because that is where
// the trainer now stands.
void send_trainer_home(Point near) {
    Trainer* trainer = nearest<Trainer>(near.x, near.y);
    if (!trainer) return;
    trainer->x = trainer->trainer_start_x;
    trainer->y = trainer->trainer_start_y;
    trainer->dir = DIR_DOWN;
}

void return_player_from_battle(Point place) {
    Player& player = *first<Player>();
    player.place_at(place.x, place.y);
    player.dir = DIR_DOWN;
}

// Whatever the old camera held is dropped: the new one has the full view size, no overrides and a
// cover of -0.5.
void recreate_camera(Point place) {
    destroy<Camera>();
    create<Camera>(place.x, place.y);
}

}  // namespace vorlani
