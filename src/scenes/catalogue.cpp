/*
 * Gathers the chapters' scene lists into one table on first use and looks scripts up in it by
 * name; a few starters skip the lookup and pass their script straight to start_scene.
 */
#include "scenes/catalogue.h"

#include <algorithm>

#include "data/game_state.h"
#include "menus/neighbours.h"
#include "overworld/neighbours.h"

namespace vorlani {

const std::vector<NamedScene>& all_scenes() {
    static const std::vector<NamedScene> scenes = [] {
        std::vector<NamedScene> gathered;
        for (const auto chapter : {opening_scenes, setting_out_scenes, sage_scenes, xer_central_scenes, search_scenes,
                                   rescue_scenes, finale_scenes, fairy_island_scenes, temple_of_time_scenes,
                                   hovercraft_scenes, gift_scenes, service_scenes}) {
            std::ranges::copy(chapter(), std::back_inserter(gathered));
        }
        return gathered;
    }();
    return scenes;
}

SceneScript find_scene(std::string_view name) {
    // The match is exact, and the first of two equal names wins, in chapter order. Test the result
    // for null before start_scene, which calls the script unchecked.
    const auto found = std::ranges::find(all_scenes(), name, &NamedScene::name);
    return found == all_scenes().end() ? nullptr : found->script;
}

void start_duplicate_code_scene() { start_scene(scene_trade_duplicate_call, {game.px, game.py}); }
void start_flight(Point starter) { start_scene(scene_fly_away, starter); }
void start_fairy_island_intro() { start_scene(fairy_island_intro, {game.px, game.py}); }

}  // namespace vorlani
