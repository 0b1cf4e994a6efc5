/*
 * Writes small text files and reads them back by number: single lines through localize_text_misc,
 * blocks of pages through assign_text and its relatives. The slot, tag and kana helpers are tested
 * on plain strings. The language set last decides which file is read, and what is missing yields
 * error text, empty pages or the English version, depending on the function.
 */
#include "foundation/localization.h"

#include <gmock/gmock.h>

#include "data/game_state.h"
#include "foundation/kana.h"
#include "support/foundation_fixture.h"

namespace vorlani {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Localization = FoundationFixture;

std::string line(int key) { return localize_text_misc(key, "test.txt"); }

TEST_F(Localization, ReadsEveryFormOfNumberedLine) {
    // The file opens with a byte order mark and mixes CRLF with LF; a space, tab or wide space may
    // follow the number. Of two lines numbered 1 the first wins, 600 without a separator is an
    // empty line, and the two invalid bytes turn into one replacement mark each.
    write_text_file("english_test.txt",
                    "\xEF\xBB\xBF"
                    "1 one\r\n\r\n# a heading\n2\ttwo \n3　three\n004 four\n1 again\n5 \n600\n6 bad \xFF\xC3\n7 a/n/b");
    const std::pair<int, std::string> cases[] = {{1, "one"}, {2, "two"},    {3, "three"}, {4, "four"},      {5, ""},
                                                 {600, ""},  {6, "bad ��"}, {7, "a\nb"},  {8, "Error : M8"}};
    for (const auto& [key, expected] : cases) EXPECT_EQ(line(key), expected) << key;
    EXPECT_EQ(localize_text_misc(1, "absent.txt"), "Error : M1");
}

TEST_F(Localization, ALineWithoutASeparatorStopsOnlyTheLookupsThatReachIt) {
    write_text_file("english_test.txt", "1 one\nbroken\n2 two\n");
    EXPECT_EQ(line(1), "one");
    // A lookup of 1 ends before the broken line, while 2 has to pass it.
    EXPECT_EQ(line(2), "Localization parse error");
    write_text_file("english_test.txt", std::string(700, 'x') + " y\n2 two\n");
    EXPECT_EQ(line(2), "loop inturrupted");
}

TEST_F(Localization, FallsBackToEnglishByLineAndByFile) {
    write_text_file("english_test.txt", "1 one\n2 two\n");
    write_text_file("spanish/test.txt", "1 uno\n");
    EXPECT_EQ(line(1), "one");
    set_language(LANG_SPANISH);
    EXPECT_TRUE(text_state.running_lang);
    EXPECT_EQ(line(1), "uno");
    EXPECT_EQ(line(2), "two");
    // French has no file here, and 99 and -1 are no languages; all three get the English line.
    for (int language : {int{LANG_FRENCH}, 99, -1}) {
        set_language(language);
        EXPECT_EQ(line(1), "one");
    }
}

TEST_F(Localization, CachedLinesFollowTheNameAndTheMoney) {
    write_text_file("english_test.txt", "1 /name/ has /dosh/\n");
    game.player_name = "Sela";
    game.moni = 5;
    EXPECT_EQ(line(1), "Sela has 5");
    // The tag inside the name must come out as written: inserted text is not expanded again.
    game.player_name = "A/n/B";
    game.moni = 1200000;
    EXPECT_EQ(line(1), "A/n/B has 1200000");
    game = {};
}

TEST_F(Localization, ExpandsAtMostEightTagsAndLeavesLoneSlashes) {
    // Here /n/ is left as written and an unknown tag such as /odd/ vanishes. In the last case /a/
    // to /h/ are the eight tags taken out, so /i/ stays.
    const std::pair<std::string, std::string> cases[] = {
        {"/n/", "/n/"}, {"a/odd/b", "ab"}, {"either/or", "either/or"}, {"/a//b//c//d//e//f//g//h//i/", "/i/"}};
    for (const auto& [written, expected] : cases) EXPECT_EQ(form_text(written), expected);
}

TEST(FilledSlots, TakeTheirValuesInOrderAndNoneIsLost) {
    EXPECT_EQ(fill_slots("¡{} usó {}!", {"Ada", "Tap"}), "¡Ada usó Tap!");
    EXPECT_EQ(fill_slots("{}を 送り出しますか？", {"a{}b"}), "a{}bを 送り出しますか？");
    EXPECT_EQ(fill_slots("Fly to", {"Lillywood"}), "Fly to Lillywood");
    EXPECT_EQ(fill_slots("{} and {}", {"one"}), "one and {}");
    // A move or a nickname that ends with the line's own mark is not marked twice.
    EXPECT_EQ(fill_slots("{} used {}!", {"Ada", "Timber!"}), "Ada used Timber!");
    EXPECT_EQ(fill_slots("{}の {}！", {"Ada", "ワッ！"}), "Adaの ワッ！");
    // A mark in mid-line, or one that differs from the line's own, is kept.
    EXPECT_EQ(fill_slots("Send {} away?", {"Who?"}), "Send Who? away?");
    EXPECT_EQ(fill_slots("¿Enviar a {}?", {"Bu!"}), "¿Enviar a Bu!?");
}

TEST_F(Localization, ReadsConversationBlocks) {
    // Spaces round the number and a wide full stop as terminator are accepted, the leading space
    // of a page is kept, and block 5 ends with the file.
    write_text_file("english_npc.txt", " 4 \r\n Hello/n/you\r\nBye\r\n． \r\n5\nCut short");
    EXPECT_THAT(assign_text(4), ElementsAre(" Hello\nyou", "Bye"));
    EXPECT_THAT(assign_text(5), ElementsAre("Cut short"));
    EXPECT_THAT(assign_text(6), IsEmpty());
    EXPECT_THAT(assign_text(-1), ElementsAre("..."));

    write_text_file("english_char.txt", "7\nFirst\n.\n7.2\nLater\n.\n");
    EXPECT_THAT(CHAR_assign_text(7, 0), ElementsAre("First"));
    EXPECT_THAT(CHAR_assign_text(7, 2), ElementsAre("Later"));
    EXPECT_THAT(CHAR_assign_text(7, 1), IsEmpty());
}

TEST_F(Localization, ABeatenTrainerSaysOnlyItsLastLine) {
    write_text_file("english_trainer.txt", "3\nHey\nFight\n.\nOw\nWell done\n.\n4\nNo second block");
    Pages pages = assign_text(3, MessageFile::TRAINER);
    EXPECT_THAT(pages, ElementsAre("Hey", "Fight"));
    EXPECT_THAT(assign_text(3, MessageFile::TRAINER, true), ElementsAre("Well done"));
    EXPECT_EQ(TRAINER_assign_battle_text(3, pages), "Well done");
    EXPECT_EQ(TRAINER_assign_battle_text(4, pages), std::nullopt);

    // German has no files: conversations fall back to English, closing lines and story characters do not.
    set_language(LANG_GERMAN);
    // This comparison must come first, since the next call overwrites the first page with error
    // text and leaves the second.
    EXPECT_EQ(assign_text(3, MessageFile::TRAINER), pages);
    EXPECT_EQ(TRAINER_assign_battle_text(3, pages), std::nullopt);
    EXPECT_THAT(pages, ElementsAre(testing::StartsWith("[LANGUAGE]_trainer.txt File Not Found."), "Fight"));
    EXPECT_THAT(CHAR_assign_text(1, 0, {"Hello", "Goodbye"}),
                ElementsAre(testing::StartsWith("[LANGUAGE]_char.txt File Not Found."), "Goodbye"));
    EXPECT_THAT(CHAR_assign_text(1, 0), ElementsAre(testing::StartsWith("[LANGUAGE]_char.txt File Not Found.")));
}

TEST(Kana, VoicingCyclesTheLastCharacterOnly) {
    // は has three forms and goes round は, ば, ぱ; か has two. A Latin last letter, as in かa, leaves
    // the string alone.
    const std::pair<std::string, std::string> cases[] = {{"かか", "かが"}, {"が", "か"},   {"は", "ば"}, {"ば", "ぱ"},
                                                         {"ぱ", "は"},     {"ツ", "ヅ"},   {"ポ", "ホ"}, {"っ", "っ"},
                                                         {"あ", "あ"},     {"かa", "かa"}, {"", ""}};
    for (const auto& [before, after] : cases) EXPECT_EQ(dakutan_it(before), after);
    EXPECT_EQ(make_it_kana("研究所の研究"), "けんきゅうじょのけんきゅう");
}

}  // namespace
}  // namespace vorlani
