#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "runtime/entity.h"
#include "runtime/headless/headless_run.h"

namespace vorlani {

/// A runtime in an empty room, with its saves in memory. HeadlessRun gives step(), press_key(), tap() and the like;
/// launch(game_hooks()) starts the real game instead.
class RuntimeFixture : public testing::Test, public HeadlessRun {
public:
    RuntimeFixture();

    /// Runs one frame and writes it as screenshots/<name>.png in the build folder, to be looked at.
    void screenshot(std::string_view name);
    /// Whether a text that the last frame drew contains this.
    static bool drew_text(std::string_view part);
    /// Whether a line of the debug log contains this.
    bool logged(std::string_view part) const;
};

/// Draws what a test gives it, in the room and on the screen layer.
struct Painter : Entity {
    std::function<void()> in_room = [] {}, on_gui = [] {};
    void draw() override { in_room(); }
    void draw_gui() override { on_gui(); }
};

}  // namespace vorlani
