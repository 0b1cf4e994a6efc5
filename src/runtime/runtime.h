#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/image.h"
#include "runtime/names.h"
#include "runtime/random.h"

namespace vorlani {

class Canvas;
class Devices;
class Mixer;
class Platform;
class World;

/// All that the runtime knows of the game it runs.
struct GameHooks {
    /// Runs at launch and at every restart, with no entity alive. It asks for the first room.
    std::function<void()> launch;
    /// Fills in room_layout() and creates the room's entities.
    std::function<void(Room)> build_room;
};

/// Runs a game on a platform. There is one at a time, and the free functions of this folder act on it.
class Runtime {
public:
    /// Launches the game and enters its first room.
    Runtime(Platform& platform, GameHooks hooks);
    ~Runtime();

    /// One frame. Draw callbacks change game state, so they always run; `with_pixels` only says whether they paint.
    void step(bool with_pixels = true);

    bool ended() const { return ended_; }
    std::int64_t frame() const { return frame_; }
    /// The window as the last frame with pixels left it.
    const Image& screen() const;
    /// Every text that the last frame drew.
    const std::vector<std::string>& drawn_texts() const;

    void request_restart() { restart_requested_ = true; }
    void request_end() { ended_ = true; }

    Platform& platform() { return platform_; }
    World& world() { return *world_; }
    Canvas& canvas() { return *canvas_; }
    Devices& devices() { return *devices_; }
    Mixer& mixer() { return *mixer_; }
    Random& random() { return random_; }

private:
    void launch();
    bool update();
    bool draw();

    Platform& platform_;
    GameHooks hooks_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Devices> devices_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<World> world_;
    Random random_;
    std::int64_t frame_ = 0;
    bool restart_requested_ = false;
    bool ended_ = false;
};

Runtime& runtime();

}  // namespace vorlani
