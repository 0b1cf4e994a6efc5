/*
 * Switches between looped tracks and steps through the fades, checking gains and which tracks
 * still play. Each test starts after the constructor has let the fade of FIRST finish.
 */
#include "foundation/sound.h"

#include "support/foundation_fixture.h"

namespace vorlani {
namespace {

// Any sound will do as a track, since tracks are looped.
constexpr Sound FIRST = snd_back, SECOND = snd_bump, THIRD = snd_close;

class Music : public FoundationFixture {
public:
    Music() {
        change_bgm(FIRST);
        step(3 * FRAMES_PER_SECOND + 1);
    }
};

TEST_F(Music, CrossFadesAndThenStopsTheOldTrack) {
    change_bgm(SECOND);
    step(90);
    // Ninety frames in, the old track has faded to silence but still plays, while the new one is
    // halfway up.
    EXPECT_NEAR(sound_gain(FIRST), 0, 0.01);
    EXPECT_NEAR(sound_gain(SECOND), sound_state.MUSIC / 2, 0.01);
    EXPECT_TRUE(sound_is_playing(FIRST));
    stop_outgoing_bgm();
    EXPECT_FALSE(sound_is_playing(FIRST));
    EXPECT_TRUE(sound_is_playing(SECOND));
}

TEST_F(Music, TheSameTrackIsFadedBackUpFromWhereItIs) {
    sound_set_gain(FIRST, 0.2);
    change_bgm(FIRST);
    step(90);
    // The fade goes on from the gain it finds, 0.2, not from zero.
    EXPECT_NEAR(sound_gain(FIRST), 0.3, 0.01);
    EXPECT_FALSE(sound_state.BGM_LAST);
}

TEST_F(Music, QuickSwitchesLeaveExactlyTheLastTrackPlaying) {
    change_bgm(SECOND);
    change_bgm(THIRD);
    EXPECT_FALSE(sound_is_playing(FIRST));

    sound_stop(THIRD);
    // SECOND is picked again while it is the outgoing track, so stop_outgoing_bgm must no longer
    // stop it.
    change_bgm(SECOND);
    stop_outgoing_bgm();
    EXPECT_TRUE(sound_is_playing(SECOND));
}

TEST_F(Music, PlayLeavesAPausedSoundAlone) {
    sound_pause(FIRST);
    sound_set_gain(FIRST, 0);
    play(FIRST);
    EXPECT_TRUE(sound_is_paused(FIRST));
    EXPECT_EQ(sound_gain(FIRST), 0);
}

TEST_F(Music, OnlyTracksWithAnArrangementChangeForThePiano) {
    EXPECT_EQ(get_piano_bgm(snd_battle), pia_battle);
    EXPECT_EQ(get_piano_bgm(snd_back), snd_back);
    EXPECT_EQ(get_piano_bgm({}), Sound());
}

}  // namespace
}  // namespace vorlani
