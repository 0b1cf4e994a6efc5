/*
 * Builds the services a game needs and runs it one frame at a time. A step reads the devices,
 * takes the entities through the update phases and then the draw phases, and afterwards enters a
 * requested room and carries out a requested restart. Both chains of phases stop at the first one
 * that returns false, which cuts the frame short, yet the room change, the mixer and the frame
 * count still get their turn.
 */
#include "runtime/runtime.h"

#include <cassert>
#include <utility>

#include "runtime/audio.h"
#include "runtime/canvas.h"
#include "runtime/device_tracker.h"
#include "runtime/mixer.h"
#include "runtime/platform.h"
#include "runtime/world.h"

namespace vorlani {
namespace {

// Set before the constructor builds the members and cleared last in the destructor, so runtime()
// works in the launch hook and during sound_stop_all().
Runtime* current = nullptr;

}  // namespace

// Needs a living Runtime; the pointer is null before and after.
Runtime& runtime() { return *current; }

Runtime::Runtime(Platform& platform, GameHooks hooks) : platform_(platform), hooks_(std::move(hooks)) {
    assert(current == nullptr);
    current = this;
    canvas_ = std::make_unique<Canvas>();
    devices_ = std::make_unique<Devices>();
    mixer_ = std::make_unique<Mixer>(platform);
    world_ = std::make_unique<World>([this](Room room) {
        if (hooks_.build_room) hooks_.build_room(room);
    });
    randomize();
    // Comes last, as the hooks it runs may use any of the services built above.
    launch();
}

// Entities get no clean-up here: closing the game must not write anything.
Runtime::~Runtime() {
    sound_stop_all();
    world_.reset();
    current = nullptr;
}

void Runtime::launch() {
    canvas_->automatic_picture = true;
    canvas_->picture_area = fit_picture(platform_.window().size());
    if (hooks_.launch) hooks_.launch();
    world_->change_room();
}

void Runtime::step(bool with_pixels) {
    // A room asked for between two frames, as tools and tests do, is entered first.
    world_->change_room();
    const DeviceState input = platform_.poll_devices();
    devices_->advance(input);
    if (input.close_requested) ended_ = true;

    bool finished = update();
    if (finished) {
        canvas_->begin_picture(world_->layout().background, with_pixels);
        finished = draw();
    }
    canvas_->end_frame(finished);
    world_->change_room();
    world_->free_removed();
    // The flag is taken down before launch(), so a restart requested by the hooks in there is kept
    // for the end of the next step.
    if (std::exchange(restart_requested_, false)) {
        world_->clear();
        sound_stop_all();
        launch();
    }

    mixer_->advance();
    ++frame_;
    if (const WindowFrame& frame = canvas_->shown_frame(); with_pixels && frame.size().width > 0) {
        platform_.present(frame);
    }
}

bool Runtime::update() {
    return world_->run(&Entity::begin_update) && world_->run_timers() && world_->run(&Entity::update) &&
           world_->run(&Entity::collide) && world_->run(&Entity::end_update) && world_->run_animations();
}

bool Runtime::draw() {
    if (!world_->draw_room() || !world_->run_drawing(&Entity::draw_late)) return false;
    canvas_->begin_window(platform_.window().size());
    if (!world_->run_drawing(&Entity::post_draw)) return false;
    canvas_->begin_gui();
    return world_->run_drawing(&Entity::draw_gui) && world_->run_drawing(&Entity::draw_gui_late);
}

const Image& Runtime::screen() const { return canvas_->shown_frame().image(); }
const std::vector<std::string>& Runtime::drawn_texts() const { return canvas_->shown_texts(); }

}  // namespace vorlani
