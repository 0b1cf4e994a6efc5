/*
 * Starts the runtime with hooks that only enter an empty room, and answers questions about what
 * was drawn and logged by searching the recorded texts for a part.
 */
#include "support/runtime_fixture.h"

#include <algorithm>

#include "runtime/room.h"

namespace vorlani {
namespace {

constexpr Room EMPTY_ROOM{"empty"};

bool any_contains(const std::vector<std::string>& texts, std::string_view part) {
    return std::ranges::any_of(texts, [part](const std::string& text) { return text.find(part) != text.npos; });
}

}  // namespace

RuntimeFixture::RuntimeFixture() {
    launch({.launch = [] { room_goto(EMPTY_ROOM); }, .build_room = [](Room) {}});
}

void RuntimeFixture::screenshot(std::string_view name) {
    const std::filesystem::path folder = program_folder() / "screenshots";
    std::filesystem::create_directories(folder);
    // The picture is painted afresh, so it shows the state at the time of the call.
    paint();
    // A failed write counts against the test but does not stop it.
    EXPECT_TRUE(write_screen(folder / (std::string(name) + ".png")));
}

bool RuntimeFixture::drew_text(std::string_view part) { return any_contains(runtime().drawn_texts(), part); }

bool RuntimeFixture::logged(std::string_view part) const { return any_contains(platform.logged, part); }

}  // namespace vorlani
