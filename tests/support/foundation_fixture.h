#pragma once

#include <functional>
#include <string>

#include "foundation/edition.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "runtime/entities.h"
#include "support/runtime_fixture.h"

namespace vorlani {

/// Keeps the input's books as the global controller does, and runs what a test gives it.
struct FoundationProbe : Entity {
    std::function<void()> each_update, each_gui;

    void begin_update() override { input_begin_update(); }
    void update() override {
        input_update();
        if (each_update) each_update();
    }
    void end_update() override { input_end_update(); }
    void draw() override {}
    void draw_gui() override {
        if (each_gui) each_gui();
    }
};

class FoundationFixture : public RuntimeFixture {
public:
    FoundationFixture() { reset_state(); }
    ~FoundationFixture() override { reset_state(); }

    /// Stands in front of the shipped file of that name.
    void write_text_file(const std::string& name, const std::string& bytes) {
        platform.memory_files.saved["Localization/" + name] = bytes;
        clear_text_cache();
    }

    FoundationProbe& probe = create<FoundationProbe>(0, 0);

private:
    static void reset_state() {
        edition = {};
        input_state = {};
        sound_state = {};
        text_state = {};
        clear_text_cache();
    }
};

}  // namespace vorlani
