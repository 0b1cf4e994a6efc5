/*
 * Plays the opening animation as one timeline counted in frames: a flight, a forest, three pairs
 * of sliding panels, a rivalry and a last cut, then the title room. draw() picks the section from
 * frame_ up to the panels. From there the slides' positions decide: run_fairies() calls
 * run_rivalry() when its cuts are done, and that sets last_cut_frame_, which then takes over the
 * screen. The view is wide for the flight and the last cut and normal in between, so a section has
 * to set it before the next one draws.
 */
#include "frontend/opening.h"

#include <span>

#include "foundation/input.h"
#include "foundation/rooms.h"
#include "foundation/sprites.h"
#include "frontend/fades.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

constexpr Rect WIDE_VIEW{0, 0, 384, 216};
constexpr Rect NORMAL_VIEW{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};

// The timeline, in frames since the start.
constexpr int SMALL_FLYER_ENTERS = 70;
constexpr int SCROLL_STARTS = 240, SINK_FRAMES = 120, SCROLL_FRAMES = 509;
/// The small flyer has left by the top when the view has sunk this far, and comes back as the large one.
constexpr int SMALL_FLYER_GONE = 48;
constexpr int FLIGHT_MUSIC_FADES = 680;
constexpr int FLIGHT_FADES = 765, FLIGHT_ENDS = 815;
constexpr int FOREST_FADES_IN = 870, FOREST_MOVES = 937, FOREST_CHIME = 960, NIGHT_FALLS = 1050;
constexpr int FAIRY_MUSIC = 1180, FAIRIES_ENTER = 1200;

constexpr int WING_BEAT_FRAMES = 6, PICTURE_FRAMES = 5;
constexpr int LAST_FOREST_PICTURE = 21;

/// The clouds, then the landscape's layers from the far to the near.
constexpr double LAYER_SPEEDS[] = {0.2, 0.35, 0.6, 0.9, 1.2};

struct Pace {
    int from_frame;
    double speed;
};
// Speeds in pixels a frame. The flyer covers 260 pixels in frames 301 to 430, hovers at x 260
// until 601, then speeds away. Entries have to stay in order of frame, as speed_at() takes the
// last one reached.
constexpr Pace FLYER_PACES[] = {{301, 2}, {431, 0}, {601, 0.5}, {611, 1.5}, {626, 2.5}, {631, 3.5}};
constexpr Pace RUNNER_PACES[] = {{401, 1}, {480, 0}, {561, 1}, {591, 1.5}, {611, 2}, {631, 2.5}, {651, 3}};
constexpr Point FLYER_START{520, 80}, RUNNER_START{400, 140};

constexpr double SLIDE_SLOWS = 292, SLIDE_RESTS = 300, SLIDE_CREEP = 0.03;

/// Two panels of spr_intro_fairies that close in from opposite sides, and the leaves, embers or bubbles before them.
struct FairyCut {
    struct Path {
        Point start, direction;
    };
    // This has to stay below SLIDE_RESTS, where a slide is held: a cut that waited for 300 or more
    // would never hand over.
    double speed;
    /// The position at which the next cut starts.
    double hands_over;
    Path fairy, starter, details;
};
constexpr FairyCut FAIRY_CUTS[] = {
    {4, 295.5, {{-310, -24}, {1, 0}}, {{300, -24}, {-1, 0}}, {{-310, -24}, {1.1, 0}}},
    {4, 295.5, {{0, -300}, {0, 1}}, {{0, 275}, {0, -1}}, {{0, -300}, {0, 1.1}}},
    {5, 298.7, {{290, -24}, {-1, 0}}, {{-290, -24}, {1, 0}}, {{-290, -24}, {1.1, 0}}},
};
// The fairies' panels take frames 0 to 2 and the starters' 3 to 5, so a further cut would move
// this number.
constexpr int FIRST_STARTER_PANEL = 3;

constexpr double RIVALS_START = -310, RIVALS_SPEED = 5;
/// At this picture the rivals recoil, and from then on creep back.
constexpr int RECOIL_PICTURE = 22, LAST_RIVALRY_PICTURE = 43;
constexpr double RECOIL = 5, RIVALRY_ENDS = 290;

constexpr int TRIO_PICTURE_FRAMES = 10, TRIO_MUSIC = 80, TRIO_FADES = 240, TRIO_ENDS = 490;

double speed_at(std::span<const Pace> paces, int frame) {
    double speed = 0;
    for (const Pace& pace : paces) {
        if (frame >= pace.from_frame) speed = pace.speed;
    }
    return speed;
}

// Gives 0 up to frame 240, 60 at frame 300, and 120 from frame 360 on.
int sunk_by(int frame) { return std::clamp(frame - SCROLL_STARTS, 0, SINK_FRAMES); }

void draw_along(const FairyCut::Path& path, double position, Sprite sprite, int frame) {
    draw_sprite(sprite, frame, path.start.x + path.direction.x * position, path.start.y + path.direction.y * position);
}

}  // namespace

void OpeningScene::Slide::advance(double speed) {
    // Creeping from 292 past 295.5 takes about 117 frames, which is how long a cut rests before it
    // hands over.
    position = std::min(position + (position < SLIDE_SLOWS ? speed : SLIDE_CREEP), SLIDE_RESTS);
}

void OpeningScene::on_create() {
    fade_in_music(snd_flying, 4000, false);
    depth = -1;
    set_view(WIDE_VIEW);
}

void OpeningScene::draw() {
    // Tested first, so the player can skip from any section, the last cut included.
    if (press(KEY_SPACE) || press(KEY_ESCAPE) || mouse()) return room_goto(rm_title);
    ++frame_;
    // The last cut has its own count, and the cues and earlier sections no longer run.
    if (last_cut_frame_ >= 0) return run_last_cut();

    play_cues();
    if (frame_ <= FLIGHT_ENDS) return run_flight();
    run_forest();
    if (frame_ >= FAIRIES_ENTER) run_fairies();
}

void OpeningScene::play_cues() const {
    // The cues test for equality and so fire once, since frame_ grows by one with each draw.
    if (frame_ == FLIGHT_MUSIC_FADES) sound_set_gain(snd_flying, 0, 5000);
    if (frame_ == FAIRY_MUSIC) play(snd_battle_boss_1);
    if (frame_ == FOREST_CHIME) {
        sfx(snd_startup_2);
        sound_set_gain(snd_startup_2, 0.6 * sound_state.SOUND);
    }
}

void OpeningScene::draw_landscape() const {
    const int top = -sunk_by(frame_);
    const int scrolled = std::clamp(frame_ - SCROLL_STARTS, 0, SCROLL_FRAMES);
    draw_sprite(spr_intro_flying_bg, 0, 0, top);
    // The layer number is also the frame: clouds use frame 0 of their own sprite, the landscape
    // frames 1 to 4 of the other, whose frame 0 is the still backdrop. Over the full scroll of 509
    // the clouds move about 102 pixels and the nearest layer 611.
    for (int layer = 0; layer < std::ssize(LAYER_SPEEDS); ++layer) {
        draw_sprite_tiled(layer == 0 ? spr_intro_clouds : spr_intro_flying_bg, layer, scrolled * LAYER_SPEEDS[layer],
                          top);
    }
}

void OpeningScene::run_flight() {
    draw_landscape();
    const int beat = frame_ / WING_BEAT_FRAMES;
    // A sinking of 48 is reached at frame 288, so the small flyer is gone before the large one
    // enters at 301.
    if (const int sunk = sunk_by(frame_); frame_ >= SMALL_FLYER_ENTERS && sunk < SMALL_FLYER_GONE) {
        draw_sprite(spr_intro_flying_mini, beat, frame_ - SMALL_FLYER_ENTERS - 32, 32 - sunk);
    }
    flyer_travel_ += speed_at(FLYER_PACES, frame_);
    runner_travel_ += speed_at(RUNNER_PACES, frame_);
    if (flyer_travel_ > 0) draw_sprite(spr_intro_flying, beat, FLYER_START.x - flyer_travel_, FLYER_START.y);
    if (runner_travel_ > 0) draw_sprite(spr_intro_running, beat, RUNNER_START.x - runner_travel_, RUNNER_START.y);

    cover_black(opening_cover_);
    opening_cover_ -= opening_cover_ < 0.7 ? 0.02 : 0.01;
    // Negative before frame 765, which draws nothing, and 1 at frame 815.
    cover_black(static_cast<double>(frame_ - FLIGHT_FADES) / (FLIGHT_ENDS - FLIGHT_FADES));
    // The screen is fully black in this frame, which hides the change of view.
    if (frame_ == FLIGHT_ENDS) set_view(NORMAL_VIEW);
}

void OpeningScene::run_forest() {
    // The picture holds at 0 until frame 937, when the fade below reaches full opacity, and gets
    // to 21 at frame 1042, just before night.
    const int picture = std::clamp((frame_ - FOREST_MOVES) / PICTURE_FRAMES, 0, LAST_FOREST_PICTURE);
    paint_faded(0, 0, spr_intro_splash, picture, 0.015 * (frame_ - FOREST_FADES_IN));
    if (frame_ > NIGHT_FALLS) draw_sprite(spr_midnight_intro, 0, 0, 0);
    // The white starts at half strength on frame 1050 and is gone at 1150, showing the night
    // picture beneath.
    if (frame_ >= NIGHT_FALLS) cover_white(0.5 - 0.005 * (frame_ - NIGHT_FALLS));
}

void OpeningScene::run_fairies() {
    for (int index = 0; index < std::ssize(FAIRY_CUTS); ++index) {
        const FairyCut& cut = FAIRY_CUTS[index];
        Slide& slide = fairies_[index];
        slide.advance(cut.speed);
        draw_along(cut.fairy, slide.position, spr_intro_fairies, index);
        draw_along(cut.starter, slide.position, spr_intro_fairies, FIRST_STARTER_PANEL + index);
        draw_along(cut.details, slide.position, spr_intro_fairies_deets, index);
        // Stops at the first cut still under way, so later ones do not move yet. Finished cuts go
        // on being drawn underneath.
        if (slide.position <= cut.hands_over) return;
    }
    run_rivalry();
}

void OpeningScene::run_rivalry() {
    constexpr int RECOIL_FRAME = RECOIL_PICTURE * PICTURE_FRAMES;
    // The count starts when the slide slows. The first test keeps it going after the recoil, when
    // the creep back can take the position below that mark.
    if (rivalry_frames_ > 0 || rivals_.position > SLIDE_SLOWS) ++rivalry_frames_;
    if (rivalry_frames_ < RECOIL_FRAME) {
        rivals_.advance(RIVALS_SPEED);
    } else {
        // From 298, for example, the recoil leaves 293, and the creep then needs about 100 frames
        // to reach 290.
        rivals_.position -= rivalry_frames_ == RECOIL_FRAME ? RECOIL : SLIDE_CREEP;
    }
    draw_sprite(spr_intro_rivalry, std::min(rivalry_frames_ / PICTURE_FRAMES, LAST_RIVALRY_PICTURE),
                RIVALS_START + rivals_.position, 0);
    if (rivalry_frames_ < RECOIL_FRAME || rivals_.position > RIVALRY_ENDS) return;
    last_cut_frame_ = 0;
    set_view(WIDE_VIEW);
}

void OpeningScene::run_last_cut() {
    if (last_cut_frame_ == 0) {
        // Stops the boss music before the new effect starts, as the reverse order would silence
        // both.
        sound_stop_all();
        sfx(snd_alarming_encounter);
    }
    draw_sprite(spr_intro_trio, last_cut_frame_ / TRIO_PICTURE_FRAMES, 0, 0);
    ++last_cut_frame_;
    if (last_cut_frame_ == TRIO_MUSIC) play(snd_battle);
    if (last_cut_frame_ == TRIO_FADES) sound_set_gain(snd_battle, 0, 4000);
    // Black is full at frame 340, and the cut stays dark for the last 150 frames while the music
    // fades.
    cover_black(0.01 * (last_cut_frame_ - TRIO_FADES));
    if (last_cut_frame_ == TRIO_ENDS) room_goto(rm_title);
}

}  // namespace vorlani
