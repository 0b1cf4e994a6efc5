/*
 * Tells the story in three entities that hand over in turn: IntroCutscene, IntroCutscene2 and
 * ProfessorPrologue, whose end calls start_game(). The first is a stage machine on msg, moved on
 * by the player, by the creatures' fade or by a timer, depending on the stage. The second runs on
 * a frame count alone, and the third turns pages on a press. Covers run past full opacity, so that
 * a scene changes while the screen is one plain colour.
 */
#include "frontend/intro.h"

#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/utilities.h"
#include "frontend/fades.h"
#include "frontend/new_game.h"
#include "overworld/ambient.h"
#include "overworld/figures.h"
#include "runtime/entities.h"

namespace vorlani {
namespace {

constexpr Point TEXT_PLACE{128, 110};
/// The player stands here, face to the counting tree.
constexpr Point SEEKER_PLACE{120, 84};
constexpr int STANDING_FRAME = 1;

struct NightCreature {
    int pair, species;
    Point place;
};
constexpr NightCreature NIGHT_CREATURES[] = {
    {0, 41, {58, 78}},   {0, 25, {200, 82}}, {1, 73, {33, 50}},
    {1, 112, {212, 38}}, {2, 17, {88, 42}},  {2, 45, {160, 38}},
};
constexpr double PAIR_STEP = 0.015;
/// The last pair goes on past full opacity, as a pause.
constexpr double LAST_PAIR_END = 2;

// A flash lasts 38 frames, so it has gone before the next call comes after 60.
constexpr double FLASH_STRENGTH = 0.75, FLASH_STEP = 0.02;
constexpr int CALL_FRAMES = 60;
constexpr int WHITE_OUT_DELAY = 20;
constexpr double WHITE_OUT_END = 2.5;

// The second piece's times count from when its backdrop has faded in.
constexpr int BACKDROP_FRAMES = 20;
constexpr int CLEARING_FRAME = 7;
constexpr int PICTURE_STARTS[] = {80, 160, 200};
constexpr double PICTURE_STEP = 0.0075;
constexpr int STING_TIME = 120, CLOSING_TIME = 360;
constexpr double CLOSING_STEP = 0.015, CLOSING_END = 4;

constexpr int FIRST_SPEECH_LINE = 10, LAST_SPEECH_LINE = 23;
/// One page more than there are lines: the last line stays up through the fade.
constexpr int LAST_PAGE = LAST_SPEECH_LINE - FIRST_SPEECH_LINE + 1;
constexpr int PROFESSOR_POSE_FRAMES = 8;
constexpr double EARLY_MUSIC_FADE = 1.6, SPEECH_FADE_END = 2.2;

bool advance_pressed() { return press(INPUT_CONFIRM) || mouse(); }

void draw_line(int line, int width) {
    format(WHITE, 1, text_state.language == LANG_JAPANESE ? FONT_CJK : FONT_MAIN, ALIGN_CENTER, ALIGN_TOP);
    text(TEXT_PLACE.x, TEXT_PLACE.y, intro_text(line), width);
}

}  // namespace

void IntroCutscene::on_create() {
    create<Blinky>(x, y);
    fade_in_music(snd_event_1, 6000);
}

void IntroCutscene::draw() {
    draw_sprite(spr_intro_cutscene, 0, 0, 0);
    draw_person(spr_players_index, walk_column(STANDING_FRAME, DIR_UP), game.playable_character, SEEKER_PLACE.x,
                SEEKER_PLACE.y);
    draw_creatures();
    if (msg == DUSK) bring_creatures_in();
    // The three calls and the white-out have no lines of their own after FIRST_CALL, so its line
    // stays up.
    draw_line(std::min<int>(msg, FIRST_CALL), 244);
    opening_cover_ -= 0.01;
    cover_black(opening_cover_);
    cover_white(flash);

    ++frames_in_stage_;
    // Leaves before the flash is lowered below, which would cancel the growing white.
    if (msg == WHITE_OUT) return white_out();
    // DUSK takes neither a press nor the timer: bring_creatures_in() ends it once the last pair
    // has faded in.
    const bool waits_for_player = msg < FIRST_CALL && msg != DUSK;
    if (waits_for_player ? advance_pressed() : msg >= FIRST_CALL && frames_in_stage_ >= CALL_FRAMES) advance();
    flash = std::max(flash - FLASH_STEP, 0.0);
}

void IntroCutscene::draw_creatures() const {
    for (const auto& [pair, species, place] : NIGHT_CREATURES) {
        paint_from_index(place.x, place.y, spr_monsters_battle, species, 0, 1, 1, WHITE, std::min(pairs_[pair], 1.0));
    }
}

void IntroCutscene::bring_creatures_in() {
    for (std::size_t pair = 0; pair < pairs_.size(); ++pair) {
        // A pair starts once the one before it has passed half opacity. That takes 34 steps of
        // 0.015, so the pairs overlap, and the stage lasts about 200 frames.
        if (pair == 0 || pairs_[pair - 1] > 0.5) pairs_[pair] += PAIR_STEP;
    }
    if (pairs_.back() < LAST_PAIR_END) return;
    create<Blinky>(x, y);
    msg = FOUND_TWO;
}

void IntroCutscene::advance() {
    ++msg;
    frames_in_stage_ = 0;
    if (msg == DUSK || msg > FIRST_CALL) destroy<Blinky>();
    // msg already holds the new stage here, so SEEKER flashes as it begins. FIRST_CALL gets the
    // ordinary dialogue sound, and WHITE_OUT starts in silence.
    if (exists_in_list(msg, SEEKER, SECOND_CALL, LAST_CALL)) {
        flash = FLASH_STRENGTH;
        sfx(snd_knch);
    } else if (msg != WHITE_OUT) {
        sfx(snd_confirm_dialogue);
    }
}

void IntroCutscene::white_out() {
    if (frames_in_stage_ >= WHITE_OUT_DELAY) flash += FLASH_STEP;
    // White is full at 1, after 50 steps, and holds until 2.5. The next scene opens with its own
    // white at 1.5, so the change of pictures is not seen.
    if (flash < WHITE_OUT_END) return;
    create<IntroCutscene2>(x, y);
    destroy(*this);
}

void IntroCutscene2::on_create() { game.palette = NONE; }

void IntroCutscene2::draw() {
    // Negative until the backdrop is in: frame 1 gives -19.
    const int time = ++frame_ - BACKDROP_FRAMES;
    cover_black(1);
    paint_faded(0, 0, spr_professor_prologue, CLEARING_FRAME, static_cast<double>(frame_) / BACKDROP_FRAMES);
    for (int picture = 0; picture < std::ssize(pictures_); ++picture) {
        // A picture needs about 134 frames to reach full opacity, so the second starts before the
        // first is done. The third, begun at 200, is complete before the closing at 360.
        if (time > PICTURE_STARTS[picture]) pictures_[picture] += PICTURE_STEP;
        paint_faded(x, y, spr_midnight_intro, picture, pictures_[picture]);
    }
    cover_white(flash_);
    flash_ -= FLASH_STEP;

    if (time == STING_TIME) sfx(snd_oh_no);
    if (time >= CLOSING_TIME) closing_cover_ += CLOSING_STEP;
    cover_black(closing_cover_);
    if (closing_cover_ < CLOSING_END) return;
    sound_set_gain(snd_event_1, 0, 1000);
    create<ProfessorPrologue>(x, y);
    destroy(*this);
}

void ProfessorPrologue::on_create() { play(snd_event_2, true); }

void ProfessorPrologue::update() {
    ++frame_;
    // On the last page presses no longer count, and draw() brings the scene to its end.
    if (msg == LAST_PAGE || !advance_pressed()) return;
    ++msg;
    sfx(snd_confirm_dialogue);
}

void ProfessorPrologue::draw() {
    draw_sprite(spr_professor_prologue, 0, 0, 0);
    draw_sprite(spr_professor, frame_ / PROFESSOR_POSE_FRAMES, 99, 35);
    draw_line(std::min(FIRST_SPEECH_LINE + msg, LAST_SPEECH_LINE), 248);
    if (msg < LAST_PAGE) return;

    alph += CLOSING_STEP;
    cover_black(alph);
    // This earlier fade applies only to a track at full gain. At another volume the music is faded
    // by the call after start_game().
    if (alph >= EARLY_MUSIC_FADE && sound_gain(snd_event_2) == 1) sound_set_gain(snd_event_2, 0, 500);
    if (alph <= SPEECH_FADE_END) return;
    start_game();
    sound_set_gain(snd_event_2, 0, 500);
}

}  // namespace vorlani
