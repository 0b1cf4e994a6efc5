#pragma once

#include <string_view>
#include <vector>

#include "scenes/scene.h"

// Every scene by the name that the map files know it by. The scripts are in scripts/, a chapter to a file.

namespace vorlani {

struct NamedScene {
    std::string_view name;
    SceneScript script = nullptr;
};
#define NAMED_SCENE(script) \
    NamedScene { #script, script }

const std::vector<NamedScene>& all_scenes();
/// Null for an unknown name.
SceneScript find_scene(std::string_view name);

/// The kitten Mom gives at the start, in the colouring it has on the rug and in the party.
inline constexpr int NEKOCHAN_SPECIES = 12, NEKOCHAN_VARIANT = 4;

// The few that code starts by itself.
void scene_intro(Scene& scene);
void scene_ai_heal_party(Scene& scene);
void scene_flight_center_offer(Scene& scene);
void scene_fly_away(Scene& scene);
void scene_trade_duplicate_call(Scene& scene);
void fairy_island_intro(Scene& scene);

using Chapter = std::vector<NamedScene>;
Chapter opening_scenes();
Chapter setting_out_scenes();
Chapter sage_scenes();
Chapter xer_central_scenes();
Chapter search_scenes();
Chapter rescue_scenes();
Chapter finale_scenes();
Chapter fairy_island_scenes();
Chapter temple_of_time_scenes();
Chapter hovercraft_scenes();
Chapter gift_scenes();
Chapter service_scenes();

}  // namespace vorlani
