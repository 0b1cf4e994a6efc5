// Listens to what the real mixer makes, through OpenAL's loopback device.

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <complex>
#include <functional>
#include <numbers>
#include <thread>

#include "foundation/sound.h"
#include "runtime/sdl/openal_speakers.h"
#include "support/asset_fixture.h"

namespace vorlani {
namespace {

constexpr int RATE = 44100;
constexpr int SAMPLES_PER_FRAME = RATE / FRAMES_PER_SECOND;
constexpr double LOW = 480, HIGH = 1200;
constexpr Sound LOW_TUNE{"snd_low"}, HIGH_TUNE{"snd_high"};
/// A loop of a whole number of waves that are not a whole number to a frame, so that where it is heard shows.
constexpr double MIDDLE = 500;
constexpr Sound MIDDLE_TUNE{"snd_middle"};
/// Too long to be kept decoded, so always streamed.
constexpr Sound LONG_TUNE{"snd_long"};
/// The tones are at half of full scale, and both volumes start at 0.4.
constexpr double FULL = 0.5 * 0.4;
constexpr double TOLERANCE = FULL / 20;

using Samples = std::vector<float>;

/// The amplitude of one frequency.
double level(const Samples& samples, double hertz) {
    std::complex<double> sum;
    for (int i = 0; i < std::ssize(samples); ++i) {
        sum += 1.0 * samples[i] * std::polar(1.0, 2 * std::numbers::pi * hertz * i / RATE);
    }
    return 2 * std::abs(sum) / static_cast<double>(samples.size());
}

/// Where in its wave one frequency is, in turns, at the first of the samples, which was the `first` recorded.
double phase(const Samples& samples, double hertz, long first) {
    std::complex<double> sum;
    for (int i = 0; i < std::ssize(samples); ++i) {
        sum +=
            1.0 * samples[i] * std::polar(1.0, -2 * std::numbers::pi * hertz * static_cast<double>(first + i) / RATE);
    }
    return std::arg(sum) / (2 * std::numbers::pi);
}

class Recording : public AssetFixture {
public:
    Recording() {
        sound_state = {};
        add_tone(LOW_TUNE, LOW, 0.25);
        add_tone(HIGH_TUNE, HIGH, 1);
        add_tone(MIDDLE_TUNE, MIDDLE, 0.25);
        add_tone(LONG_TUNE, LOW, 2);
        listen();
    }

    /// On a device of its own, which keeps short sounds decoded up to that many bytes.
    void listen(std::size_t kept_bytes = SoundCache::DEFAULT_BOUND) {
        const ALCint format[] = {ALC_FREQUENCY,  RATE, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT, 0};
        // Closing the last one leaves no context current.
        platform.sound_output.reset();
        device_ = alcLoopbackOpenDeviceSOFT(nullptr);
        auto speakers = std::make_unique<OpenAlSpeakers>(alcCreateContext(device_, format), kept_bytes);
        speakers_ = speakers.get();
        platform.sound_output = std::move(speakers);
    }
    ~Recording() override { sound_state = {}; }

    /// The left channel during that many frames.
    Samples record(int frames = 6) {
        Samples left;
        for (; frames > 0; --frames) {
            step();
            speakers_->pump();
            render(SAMPLES_PER_FRAME, left);
        }
        return left;
    }

    /// Adds the left channel during that many frames.
    void record_onto(Samples& left, int frames) { std::ranges::copy(record(frames), std::back_inserter(left)); }

    /// Adds that many samples of the left channel, with neither a frame of the game nor a pump.
    void render(long samples, Samples& left) {
        std::vector<float> stereo(2 * static_cast<std::size_t>(samples));
        alcRenderSamplesSOFT(device_, stereo.data(), static_cast<ALCsizei>(samples));
        for (long i = 0; i < samples; ++i) left.push_back(stereo[2 * i]);
        recorded += samples;
    }

    /// Whether a frame's worth of sound, listened to until it is or a couple of seconds have passed, is heard.
    bool comes_to_be_heard(bool heard) {
        const auto given_up = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < given_up) {
            Samples left;
            render(SAMPLES_PER_FRAME, left);
            if (std::ranges::any_of(left, [](float sample) { return std::abs(sample) > TOLERANCE; }) == heard)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    void play_low_tune_at_full_volume() {
        change_bgm(LOW_TUNE);
        record(180);
    }

    /// Samples recorded so far.
    long recorded = 0;

protected:
    OpenAlSpeakers& speakers() { return *speakers_; }

private:
    ALCdevice* device_ = nullptr;
    OpenAlSpeakers* speakers_ = nullptr;
};

TEST_F(Recording, MusicStartsFromSilenceAndLoopsWithoutAGap) {
    change_bgm(LOW_TUNE);
    EXPECT_NEAR(level(record(1), LOW), 0, TOLERANCE);
    record(179);
    // A gap or a jump in phase at any of the eight joins would lower this.
    EXPECT_NEAR(level(record(120), LOW), FULL, TOLERANCE);
}

TEST_F(Recording, ChangingTheMusicCrossFades) {
    play_low_tune_at_full_volume();
    change_bgm(HIGH_TUNE);
    const struct {
        int frames_on;
        double low, high;
    } moments[] = {{42, 0.5, 0.25}, {42, 0, 0.52}, {84, 0, 1}};
    for (const auto& moment : moments) {
        record(moment.frames_on);
        const Samples heard = record();
        EXPECT_NEAR(level(heard, LOW), FULL * moment.low, TOLERANCE);
        EXPECT_NEAR(level(heard, HIGH), FULL * moment.high, TOLERANCE);
    }
}

TEST_F(Recording, PitchChangesTheToneAndTheLength) {
    sfx(LOW_TUNE, 0.5);
    EXPECT_NEAR(level(record(30), LOW / 2), FULL, TOLERANCE);
    EXPECT_NEAR(level(record(), LOW / 2), 0, TOLERANCE);
    sfx(LOW_TUNE);
    EXPECT_NEAR(level(record(), LOW), FULL, TOLERANCE);
}

TEST_F(Recording, APausedSoundResumesWhereItWas) {
    sfx(HIGH_TUNE);
    record(30);
    sound_pause(HIGH_TUNE);
    EXPECT_NEAR(level(record(60), HIGH), 0, TOLERANCE);
    sound_resume(HIGH_TUNE);
    EXPECT_NEAR(level(record(30), HIGH), FULL, TOLERANCE);
    EXPECT_NEAR(level(record(), HIGH), 0, TOLERANCE);
}

TEST_F(Recording, MuteSilencesMusicAndEffectsUntilItIsLifted) {
    play_low_tune_at_full_volume();
    TOGGLE_MUTE();
    sfx(HIGH_TUNE);
    record(1);
    for (float sample : record()) ASSERT_NEAR(sample, 0, 1e-4);
    TOGGLE_MUTE();
    const Samples heard = record(30);
    EXPECT_NEAR(level(heard, LOW), FULL, TOLERANCE);
    EXPECT_NEAR(level(heard, HIGH), FULL, TOLERANCE);
}

TEST_F(Recording, ASoundWithNoGainGoesOnUnheardAndIsHeardAgainWhereItHasGotTo) {
    sfx(HIGH_TUNE);
    record(10);
    sound_set_gain(HIGH_TUNE, 0);
    EXPECT_NEAR(level(record(30), HIGH), 0, TOLERANCE);
    sound_set_gain(HIGH_TUNE, sound_state.SOUND);
    EXPECT_NEAR(level(record(15), HIGH), FULL, TOLERANCE);
    // A second long, it ends where it would have ended heard all along.
    record(8);
    EXPECT_NEAR(level(record(), HIGH), 0, TOLERANCE);

    play_low_tune_at_full_volume();
    sound_set_gain(LOW_TUNE, 0);
    record(50);
    sound_set_gain(LOW_TUNE, sound_state.MUSIC);
    EXPECT_NEAR(level(record(30), LOW), FULL, TOLERANCE);
}

TEST_F(Recording, MusicAtNoGainComesBackInStepWithWhereItWouldHaveBeenHeard) {
    change_bgm(MIDDLE_TUNE);
    record(180);
    const long before_at = recorded;
    const double before = phase(record(30), MIDDLE, before_at);
    // Silent over many loops and a part of one, and then over less than one.
    for (const int frames : {47, 4}) {
        sound_set_gain(MIDDLE_TUNE, 0);
        record(frames);
        sound_set_gain(MIDDLE_TUNE, sound_state.MUSIC);
        record(3);
        const long after_at = recorded;
        const Samples after = record(30);
        EXPECT_NEAR(level(after, MIDDLE), FULL, TOLERANCE) << frames;
        const double off = std::remainder(phase(after, MIDDLE, after_at) - before, 1.0);
        EXPECT_NEAR(off, 0, 0.005) << "a turn is " << RATE / MIDDLE << " samples, after " << frames << " frames";
    }
}

TEST_F(Recording, PumpedOnlyWhenItSaysABufferIsDueMusicPlaysOnWithoutAGap) {
    change_bgm(LONG_TUNE);
    record(180);
    for (const double pitch : {1.0, 2.0}) {
        sound_set_pitch(LONG_TUNE, pitch);
        record(1);
        Samples heard;
        int pumps = 0;
        while (std::ssize(heard) < 2 * RATE) {
            const std::chrono::nanoseconds due = speakers().pump();
            ++pumps;
            ASSERT_LT(due, std::chrono::seconds(2)) << pitch;
            render(static_cast<long>(std::chrono::duration<double>(due).count() * RATE), heard);
        }
        // Each tenth of a second, across a loop of the tune.
        for (auto from = heard.begin(); heard.end() - from >= RATE / 10; from += RATE / 10) {
            ASSERT_NEAR(level(Samples(from, from + RATE / 10), LOW * pitch), FULL, TOLERANCE)
                << "pitch " << pitch << ", at sample " << from - heard.begin();
        }
        // Once for each three buffers heard, not once a frame nor once a buffer: those decoded while it plays hold
        // over a third of a second each.
        EXPECT_LE(pumps, 2 * pitch + 2) << pitch;
    }
}

TEST_F(Recording, ASoundWithNoGainChangedLongAfterItWasLastPumpedGoesOnFromWhereItHasGotTo) {
    // Unheard, nothing is due: the sound thread sleeps through the frames that change nothing, which are not pumped.
    const auto unheard_for = [this](int frames) {
        sfx(HIGH_TUNE);
        record(1);
        sound_set_gain(HIGH_TUNE, 0);
        record(1);
        ASSERT_EQ(speakers().pump(), std::chrono::nanoseconds::max());
        Samples unheard;
        for (int frame = 0; frame < frames; ++frame) {
            step();
            render(SAMPLES_PER_FRAME, unheard);
        }
    };
    // Heard again twice as fast at 48 frames: 6 frames are left.
    unheard_for(46);
    sound_set_pitch(HIGH_TUNE, 2);
    sound_set_gain(HIGH_TUNE, sound_state.SOUND);
    EXPECT_NEAR(level(record(3), 2 * HIGH), FULL, TOLERANCE);
    record(6);
    EXPECT_NEAR(level(record(), 2 * HIGH), 0, TOLERANCE);

    // Paused at 48 frames of its 60, for a tenth of a second, and heard again: 12 frames are left.
    unheard_for(46);
    sound_pause(HIGH_TUNE);
    record(6);
    sound_resume(HIGH_TUNE);
    sound_set_gain(HIGH_TUNE, sound_state.SOUND);
    EXPECT_NEAR(level(record(6), HIGH), FULL, TOLERANCE);
    record(12);
    EXPECT_NEAR(level(record(), HIGH), 0, TOLERANCE);
}

TEST_F(Recording, PumpingInTheBackgroundTheSpeakersHearAtOnceOfEachChange) {
    speakers().pump_in_background();
    // So slow that none of its buffers is heard to the end while this runs, nor the loop: only a change can wake the
    // pump.
    sound_set_pitch(LOW_TUNE, 1.0 / 256);
    sound_play(LOW_TUNE, true);
    step();
    EXPECT_TRUE(comes_to_be_heard(true));
    sound_pause(LOW_TUNE);
    step();
    EXPECT_TRUE(comes_to_be_heard(false));
    sound_resume(LOW_TUNE);
    step();
    EXPECT_TRUE(comes_to_be_heard(true));
    sound_stop(LOW_TUNE);
    EXPECT_TRUE(comes_to_be_heard(false));
}

TEST_F(Recording, AShortSoundKeptDecodedIsHeardAsItWasWhenStreamed) {
    const auto once = [](Recording& test, Sound sound) {
        sfx(sound);
        return test.record(155);
    };
    const struct {
        const char* played;
        Sound sound;
        double seconds;
        int channels;
        std::function<Samples(Recording&, Sound)> play;
    } ways[] = {
        {"once", Sound{"snd_once"}, 2.5, 1, once},
        {"in stereo", Sound{"snd_stereo"}, 0.8, 2, once},
        {"at half the pitch and gain", Sound{"snd_lower"}, 1.5, 1,
         [](Recording& test, Sound sound) {
             sfx(sound, 0.5);
             sound_set_gain(sound, sound_state.SOUND / 2);
             return test.record(185);
         }},
        {"twice, the second start while the first plays", Sound{"snd_twice"}, 1.5, 1,
         [](Recording& test, Sound sound) {
             sfx(sound);
             Samples heard = test.record(20);
             sfx(sound);
             test.record_onto(heard, 95);
             return heard;
         }},
        {"looped, and stopped", Sound{"snd_looped"}, 1.5, 1,
         [](Recording& test, Sound sound) {
             play(sound, true);
             Samples heard = test.record(200);
             sound_stop(sound);
             test.record_onto(heard, 3);
             return heard;
         }},
        {"paused, and unheard for a while", Sound{"snd_halting"}, 1.5, 1,
         [](Recording& test, Sound sound) {
             sfx(sound);
             Samples heard = test.record(10);
             for (const auto& [pause, frames] : {std::pair{true, 7}, {false, 5}}) {
                 if (pause) sound_pause(sound);
                 if (!pause) sound_set_gain(sound, 0);
                 test.record_onto(heard, frames);
                 sound_resume(sound);
                 sound_set_gain(sound, sound_state.SOUND);
                 test.record_onto(heard, 5);
             }
             test.record_onto(heard, 70);
             return heard;
         }},
    };
    for (const auto& way : ways) {
        // Longer than what is decoded before it is first heard, and kept in more than one buffer.
        add_tone(way.sound, 640, way.seconds, way.channels);
        listen(0);
        const Samples streamed = way.play(*this, way.sound);
        record(3);
        EXPECT_TRUE(std::ranges::any_of(streamed, [](float sample) { return sample > TOLERANCE; })) << way.played;
        // The first time, what is heard first is decoded before it plays and the rest just after.
        listen();
        const Samples first = way.play(*this, way.sound);
        record(3);
        EXPECT_EQ(speakers().kept_bytes(), std::lround(way.seconds * RATE) * way.channels * 2) << way.played;
        const Samples kept = way.play(*this, way.sound);
        record(3);
        for (const Samples* heard : {&first, &kept}) {
            ASSERT_EQ(heard->size(), streamed.size());
            for (std::size_t i = 0; i < streamed.size(); ++i) {
                ASSERT_NEAR((*heard)[i], streamed[i], 1e-6)
                    << way.played << (heard == &first ? ", the first time" : ", from what was kept") << ", sample " << i
                    << " of " << streamed.size();
            }
        }
    }
}

TEST_F(Recording, ShortSoundsAreKeptWithinTheirBoundTheLeastRecentlyPlayedGoingFirst) {
    const auto decoded = [](std::size_t bytes) {
        return std::make_shared<const DecodedSound>(std::vector<ALuint>{}, RATE, 0, bytes);
    };
    constexpr std::size_t SOUND = 100000;
    SoundCache cache(3 * SOUND);
    for (const char* path : {"a", "b", "c"}) cache.keep(path, decoded(SOUND));
    EXPECT_NE(cache.find("a"), nullptr);
    cache.keep("d", decoded(SOUND));
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(cache.bytes(), 3 * SOUND);
    // Two go to make room for one.
    cache.keep("e", decoded(2 * SOUND));
    EXPECT_EQ(cache.bytes(), 3 * SOUND);
    EXPECT_EQ(cache.find("c"), nullptr);
    EXPECT_EQ(cache.find("a"), nullptr);
    EXPECT_NE(cache.find("d"), nullptr);
    EXPECT_NE(cache.find("e"), nullptr);
    // Longer than the bound, or than any sound kept: streamed every time.
    cache.keep("f", decoded(4 * SOUND));
    EXPECT_EQ(cache.find("f"), nullptr);
    EXPECT_FALSE(SoundCache().keeps(SoundCache::LONGEST_KEPT + 1));
    EXPECT_EQ(cache.bytes(), 3 * SOUND);
}

}  // namespace
}  // namespace vorlani
