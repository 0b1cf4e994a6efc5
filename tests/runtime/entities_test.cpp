/*
 * Pins down the order in which a frame calls its entities, and what a callback may change while a
 * pass is running. Probes append their callbacks to one shared string, which a test compares with
 * the sequence it expects from a single step. Functions hung on a probe destroy, wake, put to
 * sleep or create others in mid-pass. The last tests launch the runtime with rooms, to follow
 * entities through a room change and a restart.
 */
#include "runtime/entities.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>

#include "battle/entry.h"
#include "data/globals.h"
#include "foundation/button.h"
#include "overworld/doors.h"
#include "overworld/people.h"
#include "runtime/room.h"
#include "scenes/trigger.h"
#include "support/asset_fixture.h"

namespace vorlani {
namespace {

using testing::ElementsAre;

constexpr Room HALL{"hall"}, CELLAR{"cellar"};

// Emptied only by traced_step(), so what is noted between two of those calls is dropped by the
// second.
std::string trace;

/// Notes its callbacks as " name.callback", and runs what the test hangs on them.
struct Probe : Entity {
    std::string name;
    // Keyed by the bare callback name, such as "update" or "alarm0". The function runs after the
    // note is added, so what it causes is traced behind it.
    std::map<std::string, std::function<void()>> on;

    void note(const std::string& callback) {
        trace += " " + name + "." + callback;
        if (on.contains(callback)) on[callback]();
    }
    void on_room_start() override { note("start"); }
    void on_room_end() override { note("end"); }
    void on_clean_up() override { note("clean"); }
    void on_alarm(int index) override { note("alarm" + std::to_string(index)); }
    void on_animation_end() override { note("looped"); }
    void update() override { note("update"); }
    void draw() override { note("draw"); }
};

struct FullProbe : Probe {
    void begin_update() override { note("begin"); }
    void collide() override { note("collide"); }
    void end_update() override { note("finish"); }
    void draw_late() override { note("late"); }
    void post_draw() override { note("post"); }
    void draw_gui() override { note("gui"); }
    void draw_gui_late() override { note("gui_late"); }
};

/// Overrides nothing more than FullProbe.
struct Heir : FullProbe {};

/// Keeps its own late drawing to itself.
class Secretive : public Probe {
    void draw_late() override { note("late"); }
};

/// Says that it draws nothing, so that it should never be asked to; it notes it should it be.
struct Unseen : FullProbe {
    void draw() override { note("draw"); }
    using DrawsNothing = Unseen;
};
/// Unseen, with nothing of its own.
struct UnseenHeir : Unseen {};
/// Draws again.
struct Seen : Unseen {
    void draw() override { note("seen"); }
};

template <class Kind = Probe>
Kind& probe(const char* name, double x = 0, double y = 0) {
    return create_with<Kind>(x, y, [name](Probe& made) {
        made.name = name;
        // Both ends belong to the mask: a probe at x 0 covers 0 to 15 and misses one at 16, but
        // moved to 1 it meets it.
        made.mask = {0, 0, 15, 15};
    });
}

struct Entities : AssetFixture {
    std::string traced_step() {
        trace.clear();
        step();
        return trace;
    }
};

TEST_F(Entities, AFrameRunsItsPassesInOrderWithOrWithoutPixels) {
    Probe& a = probe<FullProbe>("a");
    for (bool with_pixels : {false, true}) {
        keep_screen_current = with_pixels;
        // An alarm of 1 goes off in the very next step, ahead of the updates.
        a.alarm[2] = 1;
        EXPECT_EQ(traced_step(), " a.begin a.alarm2 a.update a.collide a.finish a.draw a.late a.post a.gui a.gui_late");
    }
}

TEST_F(Entities, UpdatesGoByAgeAndDrawingByDepth) {
    Probe& a = probe("a");
    probe("b");
    probe("hidden").visible = false;
    probe("deep").depth = 900;
    // Greater depths are drawn first, and a and b, which share theirs, in the order they were
    // made.
    EXPECT_EQ(traced_step(), " a.update b.update hidden.update deep.update deep.draw a.draw b.draw");
    a.depth = 0;
    EXPECT_THAT(traced_step(), testing::EndsWith(" deep.draw b.draw a.draw"));
}

TEST_F(Entities, DrawingGoesByDepthThroughAsManyAsATownHolds) {
    // Far more than the drawing asks for from memory ahead of the one it draws, with some passed by among them.
    constexpr std::array NAMES{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    for (int index = 0; index < 12; ++index) {
        Probe& made = probe(NAMES[index]);
        // Gives depths 0, 7, 2, 9, 4, 11 and so on, each of 0 to 11 once and out of step with the
        // order of making. The two invisible probes, 3 and 8, get the neighbouring depths 9 and 8.
        made.depth = index * 7 % 12;
        made.visible = index % 5 != 3;
    }
    std::string expected;
    for (int depth = 11; depth >= 0; --depth) {
        // Seven is its own inverse in twelve.
        const int index = depth * 7 % 12;
        if (index % 5 != 3) expected += std::string(" ") + NAMES[index] + ".draw";
    }
    EXPECT_THAT(traced_step(), testing::EndsWith(expected));
}

TEST_F(Entities, APassGoesByTheKindsThatLeaveItToEntity) {
    static_assert(passes_of<Entity>() == PASS_DRAW);
    static_assert(passes_of<Probe>() == (PASS_UPDATE | PASS_DRAW));
    static_assert(passes_of<Heir>() == ALL_PASSES);
    // A private override counts too, though code outside the class could not call it by that name.
    static_assert(passes_of<Secretive>() == (PASS_UPDATE | PASS_DRAW_LATE | PASS_DRAW));
    probe("a");
    Probe& b = probe<Heir>("b");
    // Made without make_entity(), it is looked at in every pass.
    auto made_by_hand = std::make_unique<Probe>();
    made_by_hand->name = "c";
    add_entity(std::move(made_by_hand));
    probe<FullProbe>("d");
    Probe& e = probe<Secretive>("e");
    EXPECT_EQ(
        traced_step(),
        " b.begin d.begin a.update b.update c.update d.update e.update b.collide d.collide b.finish d.finish"
        " a.draw b.draw c.draw d.draw e.draw b.late d.late e.late b.post d.post b.gui d.gui b.gui_late d.gui_late");

    // The new depth brings e forward in the late drawing as well, not just in draw().
    e.depth = 900;
    deactivate(b);
    EXPECT_EQ(traced_step(),
              " d.begin a.update c.update d.update e.update d.collide d.finish e.draw a.draw c.draw"
              " d.draw e.late d.late d.post d.gui d.gui_late");
}

TEST_F(Entities, AKindThatDrawsNothingIsPassedByInDrawingAloneAndKeepsItsPlaceInTheLaterPasses) {
    // The DrawsNothing alias takes a kind out of drawing even though it overrides draw().
    // UnseenHeir inherits that, but Seen, with a newer draw() of its own, is drawn again.
    static_assert(passes_of<Unseen>() == (ALL_PASSES & ~PASS_DRAW));
    static_assert(passes_of<UnseenHeir>() == passes_of<Unseen>() && passes_of<Seen>() == ALL_PASSES);
    // The game's kinds that say so, where they are drawn among the rest.
    static_assert((passes_of<DoorBase>() & PASS_DRAW) == 0 && (passes_of<CutsceneTrigger>() & PASS_DRAW) == 0);
    static_assert((passes_of<WorldBattlePoints>() & PASS_DRAW) == 0 && (passes_of<ObjectDialogue>() & PASS_DRAW) == 0);
    static_assert((passes_of<Button>() & PASS_DRAW) == 0 && (passes_of<Globals>() & PASS_DRAW) == 0);
    probe("a");
    probe<Unseen>("u").depth = 900;
    probe<UnseenHeir>("h");
    probe<Seen>("s").depth = 0;
    EXPECT_EQ(traced_step(),
              " u.begin h.begin s.begin a.update u.update h.update s.update u.collide h.collide s.collide"
              " u.finish h.finish s.finish a.draw s.seen u.late h.late s.late u.post h.post s.post"
              " u.gui h.gui s.gui u.gui_late h.gui_late s.gui_late");
}

TEST_F(Entities, TimersCountDownRearmAndStandStillInSleep) {
    Probe& a = probe("a");
    int rung = 0;
    a.on["alarm0"] = [&] {
        // Already idle when the callback runs, so that a value set in here stands.
        EXPECT_EQ(a.alarm[0], TIMER_IDLE);
        if (++rung < 2) a.alarm[0] = 3;
    };
    // Rings in the third step and is set to 3 again, which leaves 1 after five steps. Ten steps
    // asleep do not touch that 1, and the first step awake rings for the second time.
    a.alarm[0] = 3;
    step(5);
    EXPECT_EQ(rung, 1);
    deactivate(a);
    step(10);
    EXPECT_EQ(a.alarm[0], 1);
    activate(a);
    step(10);
    EXPECT_EQ(rung, 2);
}

TEST_F(Entities, RemovalCleansUpAtOnceAndTheCallbackGoesOn) {
    Probe& a = probe("a");
    const Handle<Probe> b = &probe("b");
    a.on["update"] = [&] {
        // Cleans up a and b before it returns, so destroying a again adds no second clean-up and
        // b's handle is empty at once. The object behind a has to outlive its running callback,
        // which still calls note() on it.
        destroy<Probe>();
        destroy(a);
        EXPECT_FALSE(b || exists<Probe>());
        a.note("still_here");
        // Made during the update pass, this one gets no update in the frame but is drawn in it.
        probe("new");
    };
    EXPECT_EQ(traced_step(), " a.update a.clean b.clean a.still_here new.draw");
}

TEST_F(Entities, APassLeavesOutWhoeverAnEarlierCallbackPutToSleepAndWakesNobodyUntilTheNext) {
    Probe& a = probe("a");
    Probe& b = probe("b");
    Probe& c = probe("c");
    deactivate(c);
    // b loses the update it had yet to get, and c, awake too late for this pass, first shows up in
    // the drawing.
    a.on["update"] = [&] {
        deactivate(b);
        activate(c);
    };
    EXPECT_EQ(traced_step(), " a.update a.draw c.draw");
    a.on.clear();
    activate(b);
    EXPECT_EQ(traced_step(), " a.update b.update c.update a.draw b.draw c.draw");

    // The same when a query in between sees the change, here in the pass that counts down the timers of all.
    Probe& e = probe("e");
    deactivate(e);
    for (Probe* each : {&a, &b, &c, &e}) each->alarm[0] = 1;
    a.on["alarm0"] = [&] {
        deactivate(b);
        activate(e);
        // The query must already miss b, yet the pass must not take up e because of it: e's alarm
        // is not rung in this step.
        EXPECT_EQ(std::ranges::count(all<Entity>(), static_cast<Entity*>(&b)), 0);
    };
    EXPECT_EQ(traced_step(), " a.alarm0 c.alarm0 a.update c.update e.update a.draw c.draw e.draw");
}

TEST_F(Entities, QueriesSeeDerivedKindsButNotSleepers) {
    Probe& self = probe("self");
    Probe& derived = probe<FullProbe>("derived", 16, 0);
    Probe& far = probe("far", 500, 0);
    EXPECT_THAT(all<Probe>(), ElementsAre(&self, &derived, &far));
    EXPECT_EQ(meeting<Probe>(self), nullptr);
    EXPECT_EQ(meeting<Probe>(self, 1, 15), &derived);
    EXPECT_EQ(nearest<Probe>(400, 0), &far);

    deactivate<Probe>();
    EXPECT_EQ(nearest<Probe>(400, 0), nullptr);
    // The region begins at 20 and derived stands at 16, but its mask reaches to 31, which is
    // enough to wake it.
    activate_region({20, 0, 100, 100});
    EXPECT_THAT(all<Probe>(), ElementsAre(&derived));
    activate<Probe>();
    EXPECT_THAT(all<Probe>(), ElementsAre(&self, &derived, &far));
}

TEST_F(Entities, AnAnimationRunsAtItsSpritesRateAndWrapsRound) {
    constexpr Sprite walk{"walk"};
    add_sprite(walk, Image({1, 2}), 2, "fps 15");
    Probe& a = probe("a");
    a.sprite_index = walk;
    // Each step adds a quarter of a picture, 1.75 after seven. The eighth reaches 2, the number of
    // pictures, and goes back to 0, with on_animation_end() called between update and draw.
    step(7);
    EXPECT_EQ(a.image_index, 1.75);
    EXPECT_EQ(traced_step(), " a.update a.looped a.draw");
    EXPECT_EQ(a.image_index, 0);
}

struct Rooms : Entities {
    Rooms() {
        launch({.launch = [] { room_goto(HALL); }, .build_room = [](Room room) { probe(room.name().data()); }});
    }
};

TEST_F(Rooms, AChangeWaitsForTheCallbackAndTheLastRequestWins) {
    first<Probe>()->on["update"] = [] {
        room_goto(HALL);
        room_goto(CELLAR);
        EXPECT_EQ(current_room(), HALL);
    };
    probe("keeper").persistent = true;
    deactivate(probe("sleeper"));
    // The change comes as soon as the callback returns, before keeper gets its update. The sleeper
    // is still told of the end and cleaned up, while keeper, being persistent, is not cleaned up
    // and starts ahead of the new room's probe.
    EXPECT_THAT(traced_step(), testing::StartsWith(" hall.update hall.end keeper.end sleeper.end hall.clean "
                                                   "sleeper.clean keeper.start cellar.start"));
    EXPECT_EQ(current_room(), CELLAR);
}

TEST_F(Rooms, ARestartKeepsNothingAndClosingTheWindowEndsTheGame) {
    const Handle<Probe> keeper = &probe("keeper");
    keeper->persistent = true;
    room_goto(CELLAR);
    // Takes the place of the pending change to CELLAR, and spares not even persistent entities.
    restart_game();
    step();
    EXPECT_FALSE(keeper);
    EXPECT_EQ(current_room(), HALL);

    platform.devices.close_requested = true;
    step();
    EXPECT_TRUE(runtime().ended());
}

}  // namespace
}  // namespace vorlani
