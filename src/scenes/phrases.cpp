/*
 * Spells out common beats of a scene as short runs of verbs. Calling a phrase only queues entries,
 * which the executor plays later, one a frame at most. A phrase called inside IF_YES or IF_NO is
 * queued wholly under that answer.
 */
#include <algorithm>

#include "data/party.h"
#include "foundation/sounds.h"
#include "foundation/sprites.h"
#include "scenes/scene.h"

namespace vorlani {

void Scene::say(const Speaker& speaker, int first, int last) {
    // With last left at NONE, max falls back to first: 10 alone gives one line, while 10 and 12
    // give three lines and six entries.
    for (int line = first; line <= std::max(first, last); ++line) {
        ADD_TEXT(line, speaker);
        WAIT_INPUT();
    }
}

void Scene::narrate(Color ink, int first, int last) {
    for (int line = first; line <= std::max(first, last); ++line) {
        ADD_NARRATIVE_TEXT(line, ink);
        WAIT_INPUT();
    }
}

void Scene::narrate_for(double seconds, Color ink, int line) {
    ADD_NARRATIVE_TEXT(line, ink);
    WAIT(seconds);
}

void Scene::pause(double seconds) {
    CLEAR_TEXT();
    WAIT(seconds);
}

void Scene::fade_to_black(double then_wait) {
    FADE_IN();
    WAIT(then_wait);
}

void Scene::fade_back(double then_wait) {
    FADE_OUT();
    WAIT(then_wait);
}

void Scene::face(std::initializer_list<Puppet> all, Direction dir) {
    // One entry per figure, so three figures turn over three frames and not together.
    for (const Puppet& who : all) face(who, dir);
}

void Scene::emote(std::initializer_list<Puppet> all, Emote emote) {
    for (const Puppet& who : all) SET_EMOJI(who, emote);
}

void Scene::startle(std::initializer_list<Puppet> all) {
    PLAY_SFX(snd_cutscene_start);
    emote(all, EMOTE_ALARM);
}

void Scene::enter(Puppet who, int column, Direction dir) {
    // The figure has to exist before SETUP_NPC runs, since a puppet is looked up only when a verb
    // plays.
    ADD_OBJECT(who, pd);
    SETUP_NPC(who, column, dir);
}

void Scene::fly_in(std::initializer_list<Puppet> all, Loudness loudness) {
    for (const Puppet& who : all) ADD_OBJECT_FLIGHT_ENTRY(who, pd);
    await_flyer(loudness);
}

void Scene::fly_out(std::initializer_list<Puppet> all, Loudness loudness) {
    for (const Puppet& who : all) DEL_OBJECT_FLIGHT_EXIT(who, pd - 1);
    await_flyer(loudness);
}

void Scene::await_flyer(Loudness loudness) {
    WAIT(FLIGHT_SECONDS);
    FLASH();
    loudness == AS_MUSIC ? PLAY_SOUND(snd_screen_flash) : PLAY_SFX(snd_screen_flash);
}

void Scene::dress_as_trainer(Puppet who, int column, Direction dir) {
    SETUP_NPC(who, column, dir);
    SET_SPRITE(who, spr_trainers_index);
}

void Scene::wild_battle(Opponent creature, int backdrop, Sprite transition, bool dark) {
    START_BATTLE(0, NONE, {creature});
    // Both edits follow START_BATTLE and land while its transition runs; the wait then holds the
    // queue until the battle is on.
    EDIT_BATTLE_INFO({.transition = transition, .backdrop = backdrop, .music = snd_battle_alt});
    EDIT_BATTLE_EXTRA(dark);
    WAIT(1.5);
}

void Scene::rest_here() {
    run([] { HEAL_PARTY(true, true); });
}

}  // namespace vorlani
