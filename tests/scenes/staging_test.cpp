/*
 * Checks how scenes look and where they leave the player, mostly in the real map rooms.
 * all_starts() turns the placed triggers into starting points, go_to() builds a room at the
 * matching quest stage with its triggers removed, and page_through() stops at each page so that a
 * test can inspect it before confirming. The tests of the speaker's frame and of the kept text box
 * need no map and start one script directly in the fixture's bare room.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "battle/entry.h"
#include "content/placements.h"
#include "data/new_monsters.h"
#include "foundation/button.h"
#include "foundation/dialogue.h"
#include "foundation/edition.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "foundation/tiles.h"
#include "overworld/camera.h"
#include "overworld/people.h"
#include "rooms/map_room.h"
#include "runtime/audio.h"
#include "scene_fixture.h"
#include "scenes/puppet.h"
#include "scenes/trigger.h"

namespace vorlani {
namespace {

/// Scenes in the real rooms, from where their triggers lie.
class SceneStaging : public SceneFixture {
public:
    struct Start {
        std::string scene;
        Room room;
        Point at;
        int slot, stage;
    };

    /// Plays the running scene page by page: at each it waits `settle` frames, lets `look` see it, and confirms.
    void page_through(
        int settle, const std::function<void()>& look, const std::function<bool()>& going_on = [] { return true; }) {
        // The limit counts passes of the loop, so a page counts once however long it settles.
        for (int frames = 0; scene_running() && going_on() && frames < TOO_LONG; ++frames) {
            if (!scene_input_waiting()) {
                step();
                continue;
            }
            step(settle);
            look();
            press_key(KEY_ENTER);
        }
    }

    /// The first and the last open tile of every trigger.
    static std::vector<Start> all_starts() {
        std::vector<Start> starts;
        for (const Placement& it : all_placements()) {
            const auto* trigger = it.as<CutsceneTrigger>();
            if (!trigger) continue;
            std::vector<Start> open;
            // The scales are the trigger's size in tiles. Tiles are read row by row, so for one 3
            // wide and 2 high with only its first tile blocked, the starts are column 1 of row 0
            // and column 2 of row 1.
            for (int row = 0; row < trigger->image_yscale; ++row) {
                for (int column = 0; column < trigger->image_xscale; ++column) {
                    const Point at = Point{trigger->x, trigger->y} + tiles(column, row);
                    if (tile_at(it.room, LAYER_COLLISION, at) > 0) continue;
                    open.push_back({it.subject, it.room, at, trigger->quest_num, trigger->quest_val});
                }
            }
            if (!open.empty()) starts.push_back(open.front());
            if (open.size() > 1) starts.push_back(open.back());
        }
        return starts;
    }

    void go_to(const Start& start) {
        // This replaces the fixture's game, so party, quest stage and start position are set after
        // it and before the room is entered.
        launch({.launch = [] { create<Globals>(0, 0); }, .build_room = build_map_room});
        ADD_PLAYER_MONSTER(3, 50);
        game.quest[start.slot] = start.stage;
        game.start_x = start.at.x;
        game.start_y = start.at.y;
        room_goto(start.room);
        // The room settles, and the scene is then started by hand whatever else its gate asks for.
        for (int frame = 0; frame < 15; ++frame) {
            // The player stands on the trigger's tile and would set it off. Destroying before each
            // step also catches triggers that appear during an earlier one.
            destroy<CutsceneTrigger>();
            step();
        }
        destroy<Cutscene>();
    }

    static bool player_in_view() {
        constexpr double TEXT_BOX_HEIGHT = 40;
        const Player* player = first<Player>();
        const double across = player->x - first<Camera>()->x, down = player->y - first<Camera>()->y;
        // The camera's position is the middle of the view. Sideways the player's middle must lie
        // inside the screen; downwards the lowest 40 are left out because the text box covers
        // them.
        return std::abs(across + TILE / 2) < SCREEN_WIDTH / 2 && down >= -SCREEN_HEIGHT / 2 &&
               down <= SCREEN_HEIGHT / 2 - TEXT_BOX_HEIGHT;
    }
};

TEST_F(SceneStaging, LongEverySceneKeepsThePlayerInViewAndLeavesThemOnOpenGround) {
    for (const Start& start : all_starts()) {
        SCOPED_TRACE(start.scene + " from " + std::to_string(start.at.x) + ", " + std::to_string(start.at.y));
        go_to(start);
        start_scene(find_scene(start.scene), start.at);
        bool always_in_view = true;
        page_through(20, [&] {
            // Aki's dream is not about the player.
            if (!executor().msg.empty() && current_room() != rm_maiko_flashback_2) always_in_view &= player_in_view();
            if (scene_offers_choice()) press_key(KEY_UP);
        });
        EXPECT_FALSE(scene_running());
        EXPECT_TRUE(always_in_view);

        step(2);
        const Player* player = first<Player>();
        // A scene that leads into a battle, or to a room without a player, leaves nobody standing
        // on the map to check.
        if (!player || exists<BattleTransition>()) continue;
        const Point left_at{player->target_x, player->target_y};
        EXPECT_LE(tile_at(current_room(), LAYER_COLLISION, left_at), 0);
        for (const NpcBase* person : all<NpcBase>()) EXPECT_FALSE((Point{person->x, person->y} == left_at));
    }
}

TEST_F(SceneStaging, ADragonsBattleKeepsItsBackdropAndItsMusicAlthoughItStartsInAnotherRoom) {
    for (const auto& [name, backdrop] : {std::pair{"scene_capture_draco", 4}, {"scene_capture_midnight", 5}}) {
        const std::vector<Start> starts = all_starts();
        go_to(*std::ranges::find(starts, name, &Start::scene));
        play(find_scene(name));
        step(2 * FRAMES_PER_SECOND);
        EXPECT_EQ(current_room(), rm_battle);
        EXPECT_EQ(game.battle_background, backdrop);
        EXPECT_FALSE(sound_is_playing(sound_state.BGM));
    }
}

TEST_F(SceneStaging, TheSpeakerMakesWayForTheTouchButtonsOnlyWhileTheyShowOverTheAnswers) {
    edition.MOBILE = true;
    ensure_touch_buttons(0);
    step();
    const auto frames_of_the_pages = [&] {
        start_scene(scene_ai_heal_party, START);
        std::vector<std::pair<bool, TextboxFrame>> pages;
        page_through(5, [&] {
            const std::pair page{scene_offers_choice(), speaker_places().named_frame};
            // Only changes are kept, so several pages in a row with the same frame make one entry,
            // and the expected list does not depend on how many lines are spoken.
            if (pages.empty() || pages.back() != page) pages.push_back(page);
        });
        return pages;
    };
    using testing::Pair;
    // Ai's question, the answers with up, down and confirm over the box, and her reply to a no.
    EXPECT_THAT(frames_of_the_pages(), testing::ElementsAre(Pair(false, TEXTBOX_NAMED), Pair(true, TEXTBOX_NAMED_ASIDE),
                                                            Pair(false, TEXTBOX_NAMED)));
    // edition.MOBILE stays on and only the buttons are hidden, so the frame has to follow what is
    // shown, not the edition.
    for (Button* button : all<Button>()) button->shown = false;
    EXPECT_THAT(frames_of_the_pages(),
                testing::Each(testing::Field(&std::pair<bool, TextboxFrame>::second, TEXTBOX_NAMED)));
}

/// The box is kept from frame to frame while it shows the same; each thing it shows must draw it anew.
TEST_F(SceneStaging, TheTextBoxIsDrawnAnewWhenWhatItShowsChanges) {
    start_scene(scene_ai_heal_party, START);
    while (!scene_input_waiting()) step();
    Cutscene& scene = executor();
    const std::string msg = scene.msg, name = scene.my_name;
    const int portrait = scene.portrait;
    // Typed out, as far as any page goes.
    constexpr double progress = 1000;
    scene.text_progress = progress;
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"page", [&] { scene.msg = "Another page, typed out."; }}, {"typed", [&] { scene.text_progress = 7; }},
        {"name", [&] { scene.my_name = "Someone Else"; }},         {"portrait", [&] { scene.portrait = 3; }},
        {"language", [] { set_language(LANG_FRENCH); }},           {"font", [] { text_state.hd_font = true; }},
        {"window", [this] { window().resize({1000, 700}); }},      {"answers", [&] { scene.choice = {"Yes", "No"}; }},
    };
    for (const auto& [what, change] : changes) {
        // Painting twice makes the second image one of a kept box, the state in which a missed
        // change would show.
        paint();
        const Image shown = paint();
        change();
        const Image changed = paint();
        // A frame without the box forgets it.
        const std::string page = std::exchange(scene.msg, "");
        paint();
        scene.msg = page;
        scene.text_progress = progress;
        // Applied again on top of the full progress, so that the fresh image shows the same state
        // as the changed one, with 7 in the typed case.
        change();
        // The two checks catch different mistakes: equal to shown means the change was missed
        // altogether, unlike fresh means that something old was left in the box.
        EXPECT_TRUE(changed.pixels != shown.pixels) << what;
        const Image fresh = paint();
        EXPECT_TRUE(changed.pixels == fresh.pixels) << what;
        // Everything is put back, so that each change is tested on its own against the same page.
        scene.msg = msg;
        scene.my_name = name;
        scene.portrait = portrait;
        scene.text_progress = progress;
        scene.choice = {};
        scene.sel = 0;
        set_language(LANG_ENGLISH);
        text_state.hd_font = false;
        window().resize(shown.size());
    }
    // The cursor moves between the answers.
    scene.choice = {"Yes", "No"};
    paint();
    const Image first = paint();
    scene.sel = 1;
    EXPECT_TRUE(paint().pixels != first.pixels);
}

TEST_F(SceneStaging, AtTheNorthGateWhatIsToldOfStandsAboveTheTextBox) {
    constexpr int THE_BOX_HAS_LEGS = 47, REI_SPEAKS = 49;
    // The row of the screen where the English text box begins, from the middle of the view.
    constexpr double BOX_TOP = 27;
    const auto above_the_box = [](const Actor& figure) {
        // figure.y + TILE is the lower edge, so feet exactly 27 below the middle of the view still
        // count as above the box.
        return figure.y + TILE - first<Camera>()->y <= BOX_TOP && std::abs(figure.x - first<Camera>()->x) < 120;
    };
    const std::vector<Start> starts = all_starts();
    const Start& gate = *std::ranges::find(starts, "scene_first_battle_post", &Start::scene);
    go_to(gate);
    start_scene(find_scene(gate.scene), gate.at);
    std::map<int, std::vector<bool>> seen;
    page_through(
        20,
        [&] {
            for (const int line : {THE_BOX_HAS_LEGS, REI_SPEAKS}) {
                // Only the first page with a line is recorded, since a second would add its
                // figures again and spoil the count.
                if (executor().msg != localize_text_misc(line, "scene.txt") || seen.contains(line)) continue;
                for (const Actor* figure : all<Actor>()) seen[line].push_back(above_the_box(*figure));
            }
        },
        [&] { return current_room() == gate.room; });
    // Koi and the box; then Koi, Rei and the three starters.
    EXPECT_THAT(seen[THE_BOX_HAS_LEGS], testing::ElementsAre(true, true));
    EXPECT_THAT(seen[REI_SPEAKS], testing::ElementsAre(true, true, true, true, true));
}

}  // namespace
}  // namespace vorlani
