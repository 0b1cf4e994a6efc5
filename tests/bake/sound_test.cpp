/*
 * Tests how written music and sound recipes become finished audio. Short tunes in ABC notation go
 * through tune and score_of into a Score, whose notes, chords and fault messages are then checked.
 * Recipes and plain sine tones are turned into samples, which the tests measure directly or put
 * through master and check_sound. The last two work with bake jobs: one runs them on a tune in a
 * temporary folder, the other compares their names with those in a game header.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <set>

#include "bake/sounds/mastering.h"
#include "bake/sounds/ogg.h"
#include "bake/sounds/proofread.h"
#include "bake/sounds/recipe.h"
#include "bake/sounds/sound_jobs.h"
#include "support/folders.h"

namespace vorlani::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

constexpr Standard LOOP{.loudness = -17, .loops = true};

/// `body` starts on line 6. A bar lasts two seconds.
std::string tune(const std::string& body) { return "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + body + "\n"; }

Score score_of(const std::string& body) { return parse_score(tune(body), "tune.abc"); }

int beat_of(const Score& score, int tick) { return tick * 4 / score.bar_ticks; }

Audio tone(double seconds, double hertz = 440) {
    Audio audio(1, to_frames(seconds));
    for (size_t frame = 0; frame < audio.frames(); ++frame) {
        audio.samples[frame] = 0.1 * std::sin(2 * std::numbers::pi * hertz * frame / SAMPLE_RATE);
    }
    return audio;
}

TEST(Score, FaultsNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"V:lead\nC4|D4|\nE3|F4|G4|]", "tune.abc:8: "},
        {"V:lead\nC4|D4|\nV:bass\nC4|D4|E4|]", "tune.abc:8: this voice is 3.0 bars long, not 2"},
        {"V:lead\nC|D4|E4|]", "tune.abc:6: this voice is 2.3 bars long"},
        {"V:kazoo\nC4|]", "tune.abc:6: unknown role kazoo"},
        {"V:lead\n\"H7\"C4|]", "tune.abc:7: unknown chord H7"},
        {"%%revreb 1\nV:lead\nC4|]", "tune.abc:6: unknown directive"},
        {"%%groove A kick=x\n%%play drums AAA\nV:lead\nC4|D4|]", "tune.abc:7: plays 3 bars, but the tune has 2"},
        {"%%figure a 0 C4 x\n%%play pad aa\nV:lead\nC4|\"G\"D4|]", "tune.abc:7: bar 1 has no chord"},
        {"V:lead\nC4|[Q:1/4=90]D4|]", "one tempo"},
    };
    for (const auto& [body, message] : cases) {
        EXPECT_THAT([&] { score_of(body); }, ThrowsMessage<SourceError>(HasSubstr(message))) << body;
    }
}

TEST(Score, ChordsKeepTheirPlaceAfterRestsUnderTiesAndOnRepeats) {
    // One pass is three bars of four beats. F falls on a rest at beat 4 and Dm on a tied note at
    // beat 8; the repeat adds 12 to each place.
    const Score score = score_of("V:lead\n|:\"C\"C2z2|\"F\"z2A2-|\"Dm\"A2\"G\"B2:|");
    std::vector<std::pair<int, std::string>> changes;
    for (const auto& [tick, chord] : score.chords) changes.emplace_back(beat_of(score, tick), chord.name);
    EXPECT_THAT(changes, ElementsAre(Pair(0, "C"), Pair(4, "F"), Pair(8, "Dm"), Pair(10, "G"), Pair(12, "C"),
                                     Pair(16, "F"), Pair(20, "Dm"), Pair(22, "G")));
}

TEST(Score, FiguresFollowTheHarmonyWithinOneOctave) {
    // Bar 1 plays figure a, whose single x is struck again when G arrives at beat 2. Bar 2 plays
    // figure b, where 1 and 4 count chord tones upwards from C4: Am gives 60, 64, 69, then 72 as
    // the fourth. The same floor turns G into D, G, B.
    const Score score =
        score_of("%%figure a 0 C4 x\n%%figure b 0 C4 1.4.\n%%play chords ab\nV:lead\n\"C\"C2\"G\"D2|\"Am\"E4|]");
    std::vector<std::pair<int, int>> played;
    for (const Note& note : score.voices.at(1).notes) played.emplace_back(beat_of(score, note.start), note.key);
    EXPECT_THAT(played, ElementsAre(Pair(0, 60), Pair(0, 64), Pair(0, 67), Pair(2, 62), Pair(2, 67), Pair(2, 71),
                                    Pair(4, 60), Pair(6, 72)));
}

TEST(Score, ProofreadingFindsAForgottenSharp) {
    // The sharp on ^F ends with its bar while the D chord holds on, so the plain F in bar 2 lies a
    // semitone below the chord's F sharp.
    EXPECT_THAT(proofread(score_of("V:lead\n\"D\"^F4|F4|]")),
                ElementsAre("2 bars, 4 seconds, lead F4-F#4", "bar 2: lead F4 rubs against D"));
}

TEST(Recipe, PlaysAtItsPitchAndTime) {
    const Audio audio = synthesise(split_lines("sine at=0.5 for=1 pitch=A4 fade=0", "beep.txt"));
    ASSERT_EQ(audio.frames(), to_frames(1.5));
    int rises = 0;
    // A sine crosses zero upwards once per cycle, so one second of A4 gives about 440 rises; the
    // tolerance covers a crossing lost at either end.
    for (size_t i = 1; i < audio.frames(); ++i) rises += audio.samples[i - 1] <= 0 && audio.samples[i] > 0;
    EXPECT_NEAR(rises, 440, 1);
    EXPECT_EQ(audio.samples[to_frames(0.49)], 0);
}

TEST(Recipe, FaultsNameTheirLine) {
    for (const std::string line : {"kazoo pitch=A4", "sine", "sine pitch=0", "sine pitch=H4", "noise for=-1",
                                   "noise for=600", "noise q=0", "noise repeat=2", "noise loudly"}) {
        EXPECT_THAT([&] { synthesise(split_lines("// A comment.\n" + line, "beep.txt")); },
                    ThrowsMessage<SourceError>(HasSubstr("beep.txt:2: ")))
            << line;
    }
}

TEST(Mastering, LevelsASoundWithoutLettingASpikeClip) {
    Audio audio = tone(2);
    // One sample at three times full scale. Turning the whole sound down to fit it would leave the
    // tone far below the wanted loudness, which the next check rules out.
    audio.samples[1000] = 3;
    master(audio, LOOP);
    EXPECT_NEAR(loudness(audio, LOOP), LOOP.loudness, 0.2);
    EXPECT_NO_THROW(check_sound(audio, LOOP));
}

TEST(Mastering, RefusesFaultySounds) {
    // Each fault is put into a fresh, mastered tone, so one cannot hide another. Four seconds at
    // 440 hertz are whole cycles; cutting about a quarter cycle leaves the end near a peak, and
    // the loop's seam jumps.
    const std::pair<std::string, void (*)(Audio&)> cases[] = {
        {"is silent", [](Audio& audio) { audio.scale(0); }},
        {"clips", [](Audio& audio) { audio.samples[1000] = 1; }},
        {"LUFS", [](Audio& audio) { audio.scale(from_decibels(2)); }},
        {"clicks", [](Audio& audio) { audio.resize(audio.frames() - SAMPLE_RATE / 440 / 4); }},
        {"falls silent", [](Audio& audio) { audio.resize(audio.frames() + SAMPLE_RATE); }},
    };
    for (const auto& [message, spoil] : cases) {
        Audio audio = tone(4);
        master(audio, LOOP);
        spoil(audio);
        EXPECT_THAT([&] { check_sound(audio, LOOP); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(SoundJobs, ATrackAndItsTwinLastExactlyTheirBarsAndRingOverTheSeam) {
    const TemporaryFolder folder;
    const Path content = folder.path() / "content";
    std::filesystem::create_directories(content / "music/areas");
    // Half a beat of rest, half a beat of C and three full beats make one bar, thus two seconds.
    // The rest lasts 0.25 seconds, so the 0.2 examined below lie inside it.
    write_file(content / "music/areas/snd_tune.abc", tune("V:lead\n%%MIDI program 73\nz/C/DEF|]"));
    run_jobs("sounds", sound_jobs(content), folder.path());

    for (const char* name : {"sounds/snd_tune.ogg", "sounds/pia_tune.ogg"}) {
        Audio audio = read_ogg(folder.path() / name);
        EXPECT_EQ(audio.frames(), to_frames(2)) << name;
        // The tune opens with a rest, so whatever sounds there is the end of its last note.
        audio.resize(to_frames(0.2));
        EXPECT_GT(audio.peak(), 0.02) << name;
    }
}

TEST(SoundJobs, EverySoundTheGameNamesHasASource) {
    std::set<std::string> baked;
    for (const Job& job : sound_jobs(source_folder() / "content")) baked.insert(job.name);

    const std::string header = read_file(source_folder() / "src/foundation/sounds.h");
    const std::regex name("\"((?:snd|pia)_\\w+)\"");
    std::sregex_iterator match(header.begin(), header.end(), name);
    // Without a match the loop below would check nothing and the test would pass.
    ASSERT_NE(match, std::sregex_iterator());
    for (; match != std::sregex_iterator(); ++match) EXPECT_TRUE(baked.contains(match->str(1))) << match->str(1);
}

}  // namespace
}  // namespace vorlani::bake
