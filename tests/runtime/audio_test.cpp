/*
 * Plays, pauses and fades generated tones, moving time on with step() and reading the outcome
 * through the sound functions. At 60 frames a second, lengths and fade times turn into exact frame
 * counts, which the tests assert. A HeardSpeakers put in as platform.sound_output shows what
 * reaches the speakers, and how often.
 */
#include "runtime/audio.h"

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "support/asset_fixture.h"

namespace vorlani {
namespace {

constexpr Sound BEEP{"beep"};
constexpr Sound HUM{"hum"};

/// Keeps what each voice was last told, and counts the times it was told anything.
class HeardSpeakers : public Speakers {
public:
    using Heard = std::tuple<double, double, bool>;

    void adjust(int voice, double gain, double pitch, bool paused) override {
        heard[voice] = {gain, pitch, paused};
        ++adjusted;
    }

    std::map<int, Heard> heard;
    int adjusted = 0;
};

struct Audio : AssetFixture {
    Audio() { add_tone(BEEP, 440, 0.5); }

    // Playing is asked before each step, so a silent sound gives 0, and the limit of 200 ends the
    // count for a looping one.
    int frames_until_silent() {
        int frames = 0;
        for (; frames < 200 && sound_is_playing(BEEP); ++frames) step();
        return frames;
    }
};

TEST_F(Audio, PlayingTimeFollowsLengthPitchAndPauses) {
    EXPECT_EQ(sound_seconds(BEEP), 0.5);
    sound_play(BEEP);
    EXPECT_EQ(frames_until_silent(), 30);

    // Pitch 2 halves the playing time from 30 frames to 15, and the 100 paused steps use up none
    // of it.
    sound_set_pitch(BEEP, 2);
    sound_play(BEEP);
    sound_pause(BEEP);
    step(100);
    EXPECT_TRUE(sound_is_paused(BEEP));
    sound_resume_all();
    EXPECT_EQ(frames_until_silent(), 15);

    sound_play(BEEP, true);
    sound_play(BEEP, true);
    EXPECT_EQ(frames_until_silent(), 200);
    sound_stop(BEEP);
    EXPECT_FALSE(sound_is_playing(BEEP));
}

TEST_F(Audio, ANewFadeReplacesTheOldAndEndsExactlyOnItsGain) {
    sound_set_gain(BEEP, 0, 1000);
    step(30);
    EXPECT_DOUBLE_EQ(sound_gain(BEEP), 0.5);
    // This fade starts from the 0.5 reached so far and takes 180 frames, so step 179 is still
    // short of 0.7 and step 180 must land on it exactly.
    sound_set_gain(BEEP, 0.7, 3000);
    step(179);
    EXPECT_LT(sound_gain(BEEP), 0.7);
    step();
    EXPECT_EQ(sound_gain(BEEP), 0.7);

    // Given no time, the second call ends the 60-frame fade; had that gone on, the gain would not
    // rest at 0.4.
    sound_set_gain(BEEP, 0, 1000);
    sound_set_gain(BEEP, 0.4);
    step(10);
    EXPECT_EQ(sound_gain(BEEP), 0.4);
}

TEST_F(Audio, FadesOfSeveralSoundsEachGoOnToTheirEndAndCanBeginAgain) {
    add_tone(HUM, 220, 0.5);
    sound_set_gain(BEEP, 0, 500);
    step(10);
    sound_set_gain(HUM, 0.5, 100);
    // BEEP has come down to about 0.67 and takes 12 frames from here, HUM takes 6; the end of one
    // must not stop the other.
    sound_set_gain(BEEP, 0.2, 200);
    step(6);
    EXPECT_EQ(sound_gain(HUM), 0.5);
    EXPECT_GT(sound_gain(BEEP), 0.2);
    step(6);
    EXPECT_EQ(sound_gain(BEEP), 0.2);

    // Ended, each fades again; one set at once in the middle of a fade ends it there.
    sound_set_gain(BEEP, 0.8, 50);
    sound_set_gain(HUM, 0, 50);
    step(2);
    EXPECT_GT(sound_gain(BEEP), 0.2);
    EXPECT_LT(sound_gain(HUM), 0.5);
    sound_set_gain(HUM, 0.3);
    step(3);
    EXPECT_EQ(sound_gain(BEEP), 0.8);
    EXPECT_EQ(sound_gain(HUM), 0.3);
}

TEST_F(Audio, TheSpeakersAreToldOfEachChangeToWhatIsHeardAndOfNothingElse) {
    auto owned = std::make_unique<HeardSpeakers>();
    // The reference is taken before the move, since the platform owns the speakers afterwards.
    HeardSpeakers& speakers = *owned;
    platform.sound_output = std::move(owned);
    sound_play(BEEP, true);
    step(5);
    ASSERT_EQ(speakers.heard.size(), 1U);
    const int voice = speakers.heard.begin()->first;
    EXPECT_EQ(speakers.heard[voice], HeardSpeakers::Heard(1, 1, false));
    EXPECT_EQ(speakers.adjusted, 1);

    struct Change {
        const char* what;
        std::function<void()> make;
        HeardSpeakers::Heard heard;
        /// Times the speakers are told of it.
        int told = 1;
    };
    // The changes add up in order: master gain 0.5 times gain 0.4 gives the 0.2 heard.
    const std::vector<Change> changes = {
        {"pitch", [] { sound_set_pitch(BEEP, 2); }, {1, 2, false}},
        {"pause", [] { sound_pause_all(); }, {1, 2, true}},
        {"resume", [] { sound_resume(BEEP); }, {1, 2, false}},
        {"master gain", [] { set_master_gain(0.5); }, {0.5, 2, false}},
        {"gain", [] { sound_set_gain(BEEP, 0.4); }, {0.2, 2, false}},
        {"the same gain again", [] { sound_set_gain(BEEP, 0.4); }, {0.2, 2, false}, 0},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const int before = speakers.adjusted;
        change.make();
        step(3);
        EXPECT_EQ(speakers.heard[voice], change.heard);
        EXPECT_EQ(speakers.adjusted - before, change.told);
    }

    // A fade is heard in each of its frames, and then no more.
    const int before = speakers.adjusted;
    // 100 ms are 6 frames, so the last 4 of the 10 steps must add nothing.
    sound_set_gain(BEEP, 0, 100);
    step(10);
    EXPECT_EQ(speakers.heard[voice], HeardSpeakers::Heard(0, 2, false));
    EXPECT_EQ(speakers.adjusted - before, 6);
}

TEST_F(Audio, AMissingSoundIsLoggedOnceAndNeverPlays) {
    constexpr Sound missing{"missing"};
    sound_play(missing, true);
    sound_play(missing);
    sound_play({});
    EXPECT_FALSE(sound_is_playing(missing));
    EXPECT_EQ(platform.logged.size(), 1U);
}

}  // namespace
}  // namespace vorlani
