/*
 * Gives a cutscene its steps for text, questions, fades and full-screen pictures. Most steps only
 * set fields on the executor, such as a message, an alpha or the step by which it changes, and
 * leave the gradual part to it. Questions also hold the executor for input, and an answer step
 * reads the selection that the question before it left behind. The persistent fades use entities
 * of their own in place of the executor's fields.
 */
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "scenes/scene.h"

namespace vorlani {
namespace {

constexpr int FRAMES_AFTER_ANSWER = 5;
// The place of "no" in the choices of a yes-or-no question, which is selected at first.
constexpr int CHOICE_NO = 1;

void show(Cutscene& executor, std::string words, const Speaker& speaker) {
    executor.msg = std::move(words);
    // Starts the new words from their beginning, however far the previous message had got.
    executor.text_progress = 0;
    executor.my_name = speaker.name;
    executor.portrait = speaker.portrait;
    sfx(snd_confirm_dialogue);
}

}  // namespace

void Scene::WAIT(double seconds) {
    // Seconds become whole frames: at 60 frames a second, 1.5 seconds set the alarm to 90.
    CUTSCENE_ADD_ACTION(
        [=](Cutscene& executor) { executor.alarm[Cutscene::TIMER_WAIT] = round(seconds * FRAMES_PER_SECOND); });
}

void Scene::WAIT_INPUT() {
    CUTSCENE_ADD_ACTION([](Cutscene& executor) { executor.hold_for_input(1); });
}

void Scene::ADD_TEXT(int line, const Speaker& speaker) {
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) { show(executor, scene_text(line), speaker); });
}

void Scene::ADD_TEXT(std::string words, const Speaker& speaker) {
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) { show(executor, words, speaker); });
}

void Scene::CLEAR_TEXT() {
    CUTSCENE_ADD_ACTION([](Cutscene& executor) {
        executor.msg.clear();
        executor.text_progress = 0;
    });
}

void Scene::ADD_TEXT_YESNO(std::string message) {
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) {
        // Name, portrait and text progress are left alone, so the question keeps the speaker of
        // the line before it.
        executor.msg = message;
        executor.choice = {ui_text(UI_YES), ui_text(UI_NO)};
        // Both flags are cleared before the wait, so that an earlier question's answer is not
        // taken for this one's.
        executor.yes = executor.no = false;
        executor.sel = CHOICE_NO;
        executor.hold_for_input(FRAMES_AFTER_ANSWER);
    });
}

void Scene::ADD_VARCHECK_YESNO(int value) {
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) { executor.vartocheck = value; });
}

void Scene::CLEAR_YESNO() {
    CUTSCENE_ADD_ACTION([](Cutscene& executor) { executor.yes = executor.no = false; });
}

void Scene::ADD_TEXT_CHOICES(Cutscene::Choices choices) {
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) {
        executor.choice = choices;
        executor.sel = 0;
        executor.hold_for_input(1);
    });
}

void Scene::ADD_TEXT_ANSWERS(Cutscene::Choices answers) {
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) {
        executor.answer = answers;
        // The reply stands at the same place as the choice: selection 1 shows answers[1]. The step
        // therefore belongs after ADD_TEXT_CHOICES, with at least as many answers as choices.
        executor.msg = answers[executor.sel];
    });
}

void Scene::ADD_NARRATIVE_TEXT(int line, Color ink, Timing timing) {
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) {
        executor.narrative_msg = scene_text(line);
        executor.narrative_incr = SCENE_FADE_STEP;
        executor.narrative_color = ink;
        // Without AT_ONCE the alpha starts from its present value and only the increment is set.
        if (timing == AT_ONCE) executor.narrative_alph = 1;
    });
}

void Scene::CLEAR_NARRATIVE_TEXT(Timing timing) {
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) {
        // The message itself stays, since it must still be drawn while it fades.
        executor.narrative_incr = -SCENE_FADE_STEP;
        if (timing == AT_ONCE) executor.narrative_alph = 0;
    });
}

void Scene::FLASH() {
    CUTSCENE_ADD_ACTION([](Cutscene& executor) { executor.flash = 1; });
}

void Scene::FADE_IN(Color cover, Timing timing) {
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) {
        executor.fade_color = cover;
        // A gradual fade restarts from a clear screen, even if an earlier cover was still showing.
        executor.fade_alph = timing == AT_ONCE ? 1 : 0;
        executor.fade = SCENE_FADE_STEP;
    });
}

void Scene::FADE_OUT() {
    CUTSCENE_ADD_ACTION([](Cutscene& executor) { executor.fade = -SCENE_FADE_STEP; });
}

void Scene::CLEAR_FADE() {
    CUTSCENE_ADD_ACTION([](Cutscene& executor) { executor.fade = executor.fade_alph = 0; });
}

void Scene::FADE_IN_PERSIST(Color cover) {
    run([=] {
        CutsceneFade& layer = create<CutsceneFade>();
        layer.fade_color = cover;
        layer.fade = SCENE_FADE_STEP;
    });
}

void Scene::FADE_OUT_PERSIST() {
    run([] {
        // Turns the layers round without removing them; CLEAR_FADE_PERSIST destroys them at once.
        for (CutsceneFade* layer : all<CutsceneFade>()) layer->fade = -SCENE_FADE_STEP;
    });
}

void Scene::CLEAR_FADE_PERSIST() { run(destroy<CutsceneFade>); }

void Scene::ADD_PAINTING(Cutscene::Painting picture) {
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) { executor.painting = picture; });
}

void Scene::CLEAR_PAINTING() { ADD_PAINTING({}); }

}  // namespace vorlani
