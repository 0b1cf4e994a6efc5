#include "runtime/audio.h"

#include "support/asset_fixture.h"

namespace vorlani {
namespace {

constexpr Sound BEEP{"beep"};

struct Audio : AssetFixture {
    Audio() { add_tone(BEEP, 440, 0.5); }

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
    sound_set_gain(BEEP, 0.7, 3000);
    step(179);
    EXPECT_LT(sound_gain(BEEP), 0.7);
    step();
    EXPECT_EQ(sound_gain(BEEP), 0.7);

    sound_set_gain(BEEP, 0, 1000);
    sound_set_gain(BEEP, 0.4);
    step(10);
    EXPECT_EQ(sound_gain(BEEP), 0.4);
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
