/*
 * Checks small runtime services one by one: opening links, hashing, random numbers, UTF-8 and
 * frame pacing. The link test uses the fixture's platform, which records what was opened, and the
 * random test launches a fresh headless run for each sequence. The others call plain functions or
 * pass in their own times, so no test waits on a real clock.
 */
#include "runtime/system.h"

#include <gmock/gmock.h>

#include "runtime/frame_pacer.h"
#include "runtime/random.h"
#include "runtime/utf8.h"
#include "support/runtime_fixture.h"

namespace vorlani {
namespace {

using namespace std::chrono_literals;
using System = RuntimeFixture;

TEST_F(System, OnlyWebLinksAreOpened) {
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.org/a b", "https://example.org/"}) {
        open_link(url);
    }
    EXPECT_THAT(platform.links, testing::ElementsAre("https://example.org/"));
}

TEST(Sha1, MatchesThePublishedDigest) { EXPECT_EQ(sha1_hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d"); }

TEST(Random, ASeedRepeatsItsRunThroughEveryReseeding) {
    const auto rolls = [](std::uint64_t seed) {
        HeadlessRun run;
        run.platform.seed = seed;
        run.launch({});
        std::vector<int> rolled;
        for (int i = 0; i < 50; ++i) {
            // Reseeding before each roll must still move the sequence on: a return to the same
            // state would repeat one number and miss some of 1 to 3.
            randomize();
            rolled.push_back(random_int(3, 1));
        }
        return rolled;
    };
    EXPECT_EQ(rolls(1), rolls(1));
    EXPECT_NE(rolls(1), rolls(2));
    EXPECT_THAT(rolls(1), testing::AllOf(testing::IsSupersetOf({1, 2, 3}), testing::Each(testing::AnyOf(1, 2, 3))));
}

TEST(Utf8, TextsAreMeasuredAndCutInCodePoints) {
    EXPECT_EQ(text_length("aéあ😀"), 4);
    EXPECT_EQ(text_slice("aéあ😀", 1, 2), "éあ");
    EXPECT_EQ(text_slice("aé", 5, 2), "");
    EXPECT_EQ(to_upper("çãoあ"), "ÇÃOあ");
    // Each byte of a malformed sequence becomes its own replacement, so the encoded surrogate ED
    // A0 80 gives three.
    for (std::string_view bad : {"\xE3\x81", "\xC0\xAF", "\xED\xA0\x80", "\x80"}) {
        EXPECT_EQ(to_code_points(bad), std::u32string(bad.size(), REPLACEMENT_CHARACTER));
    }
}

TEST(FramePacer, HoldsSixtyStepsASecondOnAnyDisplay) {
    const FramePacer::Clock::time_point start;
    for (int hertz : {24, 50, 60, 75, 144}) {
        FramePacer pacer(start);
        int steps = 0;
        for (int refresh = 0; refresh <= 10 * hertz; ++refresh) {
            // At 24 Hz a refresh owes 2.5 steps on average, at 144 Hz often none; ten seconds come
            // to 600 either way.
            steps += pacer.take_steps_due(start + 1'000'000'000ns * refresh / hertz);
        }
        EXPECT_NEAR(steps, 600, 1) << hertz;
        EXPECT_EQ(pacer.take_steps_due(start + 60s), 1) << "a stall is not made up for";
    }
}

}  // namespace
}  // namespace vorlani
