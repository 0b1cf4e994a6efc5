/*
 * Sets up the look and depth of simple things placed in rooms. Constructors give the fixed
 * defaults, while choices that depend on the room, the position or the story's progress are made
 * in on_create. Items goes one step further and settles its depth by an alarm, because it needs
 * the player.
 */
#include "overworld/props.h"

#include "data/captures.h"
#include "data/game_state.h"
#include "data/party.h"
#include "overworld/player.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

constexpr Sprite spr_fairy_checker{"spr_fairy_checker"};
constexpr Sprite spr_great_fairies_1{"spr_great_fairies_1"};
constexpr Sprite spr_great_fairies_4{"spr_great_fairies_4"};
constexpr Sprite spr_egg_patch{"spr_egg_patch"};
constexpr Sprite spr_magma_capsule_1{"spr_magma_capsule_1"};
constexpr Sprite spr_wrecked_hovercraft{"spr_wrecked_hovercraft"};
constexpr Sprite spr_surfboard_event{"spr_surfboard_event"};

constexpr int FAIRY_FAMILY_SIZE = 3;
constexpr double EMBER_CAVERN_WEST = 8000;
constexpr int DUSKALINA_BATTLE_STAGE = 18;

}  // namespace

FairyChecker::FairyChecker() { sprite_index = spr_fairy_checker; }

void FairyChecker::on_create() {
    // The target is the last of its family.
    for (int species = target_monster; species > target_monster - FAIRY_FAMILY_SIZE; --species) {
        // For a target of 12 this tries 12, 11 and 10. The validity test comes first so that
        // has_caught is not asked about a number that is no species. The first catch advances the
        // image and returns, so several catches still advance it once.
        if (is_species(species) && has_caught(species)) {
            ++image_index;
            return;
        }
    }
}

GreatFairies::GreatFairies() {
    sprite_index = spr_great_fairies_1;
    image_speed = 1;
    depth = DEPTH_LOW_PROP;
}

void GreatFairies::on_create() {
    // Outside the caves the constructor's sprite stays; inside, the horizontal position tells
    // which of two groups stands here.
    if (current_room() == rm_caves) sprite_index = x > EMBER_CAVERN_WEST ? spr_great_fairies_2 : spr_great_fairies_3;
}

Duskalina::Duskalina() {
    sprite_index = spr_great_fairies_4;
    image_speed = 1;
}

void Duskalina::on_create() {
    // The comparison is strict: at stage 18 itself the first sprite still shows.
    if (game.quest[QUEST_FAIRY_ISLAND] > DUSKALINA_BATTLE_STAGE) sprite_index = spr_great_fairies_5;
}

EggPatch::EggPatch() {
    sprite_index = spr_egg_patch;
    depth = DEPTH_PLAYER;
}

Items::Items() { sprite_index = spr_pickups; }

void Items::on_create() { alarm[0] = 1; }

void Items::on_alarm(int) {
    // Placed one depth step to either side of the player, depending on whether the hovercraft is
    // in use at that moment. Without a player the depth is left as it was.
    if (const Player* player = first<Player>()) depth = player->depth + (game.hovercraft ? 1 : -1);
}

MagmaCapsule1::MagmaCapsule1() {
    sprite_index = spr_magma_capsule_1;
    image_speed = 1;
    mask = {};
}

WreckedHovercraft::WreckedHovercraft() {
    sprite_index = spr_wrecked_hovercraft;
    depth = DEPTH_LOW_PROP;
}

SurfboardEvent::SurfboardEvent() { sprite_index = spr_surfboard_event; }

}  // namespace vorlani
