/*
 * Tests the INI reader and writer: text must survive writing and parsing, files edited by hand
 * must be read leniently, and a failed save must be reported. The first two work on strings alone;
 * the last goes through the runtime's in-memory files.
 */
#include "runtime/ini.h"

#include <gmock/gmock.h>

#include <limits>

#include "support/runtime_fixture.h"

namespace vorlani {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(Ini, AnyTextReadsBackTheSameAndAddsNoKey) {
    for (std::string_view text : {""sv, "  outer  "sv, "\"quoted\""sv, "a\"\n[Player]\nmoni=9"sv, "a\r\nb\r"sv,
                                  "back\\n\\"sv, "\\x41"sv, "; remark"sv, "#"sv, "[x]=y"sv, "\t\0"sv, "ピカ\xFF"sv}) {
        Ini written;
        written.set(text, text, text);
        const Ini read = Ini::parse(written.to_text());
        EXPECT_EQ(read.text(text, text, "lost"), text);
        EXPECT_EQ(read.to_text(), written.to_text());
        // Written raw, the text with a line break and [Player] in it would open a section of that
        // name.
        EXPECT_FALSE(read.has("Player"));
    }
}

TEST(Ini, ReadsWhatAPersonMightWrite) {
    const Ini ini = Ini::parse(
        "\xEF\xBB\xBF[ A ]\r\n; b=1\r\n plain = two words \r\nquoted=\" 1.500000\"\npower=-2e3\nhuge=1e30\n"
        "nonsense\nnan=nan\npath=\"C:\\games\"\n[broken\nplain=stray\n[A]\nlate=.5");
    // The second [A] adds to the first, and the key of "nan" is listed though its value is no
    // number and gives the fallback of 7.
    EXPECT_THAT(ini.keys("A"), ElementsAre("plain", "quoted", "power", "huge", "nan", "path", "late"));
    EXPECT_EQ(ini.text("A", "plain"), "two words");
    EXPECT_EQ(ini.text("A", "path"), "C:\\games");
    for (const auto& [key, value] :
         {std::pair{"quoted", 1.5}, {"power", -2000}, {"late", 0.5}, {"nan", 7}, {"plain", 7}, {"absent", 7}}) {
        EXPECT_EQ(ini.number("A", key, 7), value) << key;
    }
    EXPECT_EQ(ini.integer("A", "quoted", 0), 1);
    EXPECT_EQ(ini.integer("A", "huge", 0), std::numeric_limits<int>::max());
}

using IniFile = RuntimeFixture;

TEST_F(IniFile, KeepsOrderAndFractionsAndReportsAFailedSave) {
    Ini ini = Ini::load("save.sav");
    // The second z keeps the place of the first. The sum is not exactly 0.3, so a rounded number
    // would not read back equal.
    for (const char* key : {"z", "a", "m", "z"}) ini.set("S", key, 0.1 + 0.2);
    ini.set("Gone", "k", 1);
    ini.erase("Gone");
    ini.erase("S", "a");
    ASSERT_TRUE(ini.save("save.sav"));

    // Lets no further change through, so the empty save below fails and the earlier file must
    // still be whole.
    platform.memory_files.changes_left = 0;
    EXPECT_FALSE(Ini().save("save.sav"));
    const Ini read = Ini::load("save.sav");
    EXPECT_THAT(read.keys("S"), ElementsAre("z", "m"));
    EXPECT_EQ(read.number("S", "m", 0), 0.1 + 0.2);
    EXPECT_FALSE(read.has("Gone"));
}

}  // namespace
}  // namespace vorlani
