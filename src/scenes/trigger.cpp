#include "scenes/trigger.h"

#include "battle/entry.h"
#include "data/game_state.h"
#include "overworld/neighbours.h"
#include "overworld/player.h"
#include "scenes/catalogue.h"
#include "scenes/scene.h"

namespace vorlani {
namespace {

constexpr int TIMER_ARMING = 0;
constexpr int ARMING_FRAMES = 4;

}  // namespace

bool CutsceneTrigger::stage_matches() const { return game.quest[quest_num] == quest_val; }

void CutsceneTrigger::on_create() { alarm[TIMER_ARMING] = ARMING_FRAMES; }

void CutsceneTrigger::on_alarm(int) {
    if (kill_on_create_if_unneeded && !would_fire()) destroy(*this);
}

// A scene that ends in this frame's update has given the input back by the time triggers look, so one that stays
// under the player would start again at once; it waits for the next frame.
void CutsceneTrigger::begin_update() { scene_at_frame_start = exists<Cutscene>(); }

void CutsceneTrigger::collide() {
    if (game.interacting || scene_at_frame_start || !would_fire() || !touches_player()) return;
    if (!first<Player>()->on_target() || exists<Cutscene>()) return;
    // The flashbacks have no battles, and their scenes start without the wait.
    if (!exists<Maiko>() && (alarm_running(TIMER_ARMING) || exists<BattleTransition>())) return;

    seize_input();
    start_scene(script_to_execute, {x, y});
    if (kill_after_cutscene) destroy(*this);
}

bool on_scene_trigger(const Entity& player) { return meeting<CutsceneTrigger>(player) != nullptr; }

bool on_armed_scene_trigger(const Entity& player) {
    return on_scene_trigger(player) && nearest<CutsceneTrigger>(player.x, player.y)->stage_matches();
}

void offer_partner_heal(const Entity& player) {
    CutsceneTrigger& trigger = create<CutsceneTrigger>(player.x, player.y);
    trigger.script_to_execute = scene_ai_heal_party;
    trigger.activate_regardless = true;
    trigger.kill_on_create_if_unneeded = false;
}

}  // namespace vorlani
