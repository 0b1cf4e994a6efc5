/*
 * Draws the dialogue box with sample pages in four languages and checks the text as well as the
 * pixels of the picture. The fixture draws its `talker` in each frame over a plain background, so
 * a test sets up the talker, steps or paints, and examines what came out. Some tests look for
 * drawn strings, others compare whole pictures or measure the blank rows between lines. The touch
 * screen tests check boxes on the screen for overlaps with the buttons.
 */
#include "foundation/dialogue.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "foundation/button.h"
#include "foundation/shortcuts.h"
#include "foundation/sprites.h"
#include "runtime/font.h"
#include "runtime/sprite.h"
#include "runtime/utf8.h"
#include "support/foundation_fixture.h"

namespace vorlani {
namespace {

struct Sample {
    int language;
    std::string name, page;
};

/// Each fills the box.
const Sample SAMPLES[] = {
    {LANG_ENGLISH, "Professor",
     "Quick, jump over the gate! My lazy Vorlani has wandered off again, and it took 12 of my best berries with it."},
    {LANG_FRENCH, "Éloïse",
     "Ça alors ! Où est passée ma sœur ? À Noël, elle était déjà près de la forêt… « Écoute, dit-elle, l'île paraît "
     "bien "
     "plus sûre que ça. »"},
    {LANG_JAPANESE, "はかせ",
     "やあ、ようこそ！ この森には 12しゅるいの ヴォルラニが すんでいるんだ。きみも いっしょに 冒険に でかけないか？"},
    {LANG_KOREAN, "박사",
     "어서 와! 이 숲에는 12종류의 볼라니가 살고 있단다. 너도 함께 모험을 떠나지 않겠니? 준비가 되면 A 키를 눌러 줘."},
};

class Dialogue : public FoundationFixture {
public:
    // The hook reads `talker` anew in each frame, so a test can change it between steps. The flat
    // colour below lets tests tell the background from what is drawn on it.
    Dialogue() {
        probe.each_gui = [this] {
            fill_screen(1, hex(0x5DBB54));
            draw_dialogue(talker);
        };
    }

    // Replaces the whole talker, so the typing starts over for each sample. The language is set
    // first because the page is laid out and drawn in it.
    void say(const Sample& sample) {
        set_language(sample.language);
        talker = {.dialogue = {sample.page}, .my_name = sample.name};
    }

    Talker talker;
};

TEST_F(Dialogue, TypesAPageAndThenAsks) {
    talker = {.dialogue = {"Would you like to rest here a while?"}, .yesno = YESNO_YES, .my_name = "Nurse"};
    // Four frames bring out exactly the first six characters, blank included. Another 14 have to
    // finish all 36.
    step(4);
    EXPECT_TRUE(drew_text("Would "));
    EXPECT_FALSE(drew_text("Would y"));
    step(14);
    EXPECT_TRUE(drew_text("a while?"));
    EXPECT_TRUE(drew_text("Nurse"));
    EXPECT_FALSE(drew_text(ui_text(UI_YES)));
    // The answers don't come with the last letter but within the next seven frames, and the name
    // gives way to them.
    step(7);
    EXPECT_TRUE(drew_text(ui_text(UI_YES)));
    EXPECT_FALSE(drew_text("Nurse"));

    // A talker left without pages is still drawn in the next frame and has to count as finished.
    talker.dialogue.clear();
    step();
    EXPECT_TRUE(talker.typed_out());
}

TEST_F(Dialogue, JapaneseBreaksAnywhereButALineOfLatinLettersAtItsBlanks) {
    set_language(LANG_JAPANESE);
    const std::string english = "If you want stairs, find your own! These ones are ours, and we found them first.";
    std::vector<std::string> words;
    // A line may keep the blank it was broken at. With those cut off, joining the lines with
    // single blanks restores the sentence only if no word was split.
    for (std::string_view line : typed_lines(english, DIALOGUE_WIDTH)) {
        while (line.ends_with(' ')) line.remove_suffix(1);
        words.emplace_back(line);
    }
    EXPECT_GT(words.size(), 1u);
    EXPECT_EQ(fmt::format("{}", fmt::join(words, " ")), english);

    // Cut between any two characters, the lines hold every one of them, blanks included.
    const std::string& japanese = SAMPLES[2].page;
    const std::vector<std::string_view> lines = typed_lines(japanese, DIALOGUE_WIDTH);
    // A text that fitted on one line would pass the comparison below without having been broken at
    // all.
    EXPECT_GT(lines.size(), 1u);
    EXPECT_EQ(fmt::format("{}", fmt::join(lines, "")), japanese);
}

TEST_F(Dialogue, NoLetterMovesWhenTheTypingEnds) {
    for (bool hd : {false, true}) {
        for (const Sample& sample : SAMPLES) {
            text_state.hd_font = hd;
            say(sample);
            // Stops 13 characters before the end, so the first picture catches the page half
            // typed. Ten frames later it is compared with itself.
            talker.text_progress = talker.page_length() - 13;
            const Image typing = paint();
            screenshot(fmt::format("dialogue_{}{}", sample.language, hd ? "_hd" : ""));
            step(10);
            const Image finished = paint();

            int moved = 0;
            for (std::size_t at = 0; at < typing.pixels.size(); ++at) {
                // Counts ink of the first picture that is gone from the second. New ink is not
                // counted, since the letters typed in between add some.
                moved += typing.pixels[at] == (OPAQUE | INK_DIALOGUE) && finished.pixels[at] != typing.pixels[at];
            }
            EXPECT_EQ(moved, 0) << sample.page;
            // If both pictures were the same, no letter could have moved and the count would prove
            // nothing.
            EXPECT_NE(typing.pixels, finished.pixels) << sample.page;
        }
    }
}

TEST_F(Dialogue, EveryFontShowsEveryLanguageAndBothKeyboards) {
    std::u32string wanted = U"áàâãäçéèêëíìîïñóòôõöúùûüÿœÁÀÂÃÇÉÈÊËÍÎÏÑÓÔÕÚÙÛÜŒ¡¿«»’“”…ºª♡ー、。！？ぁんァヴ한국어";
    // Adds the printable ASCII characters, which both keyboards need.
    for (char32_t code = ' '; code <= '~'; ++code) wanted += code;
    // Relies on the font constants from FONT_HD_KOREAN to FONT_HD following one another without a
    // gap.
    for (int index = FONT_HD_KOREAN; index <= FONT_HD; ++index) {
        for (char32_t code : wanted) EXPECT_TRUE(font_has_glyph(index, code)) << index << " " << to_utf8(code);
        // A character outside the wanted ones still needs a glyph with some width.
        EXPECT_GT(font_glyph(index, U'😀').width, 0) << index;
    }
}

/// How a finished page sits in the box, in pixels of the picture: the blank rows between the box's inside edge and
/// the first ink, and the fewest between two lines.
struct Spacing {
    // `between` starts high because a minimum is taken; a page with a single inked line keeps the
    // 99.
    int above = 0, between = 99;
};

// Measures a finished page by going down its rows from the inside edge of the box. Counts are made
// in picture rows and divided by the scale: at scale 2, 8 blank rows before the first ink give 4
// above, and 4 blank rows between two lines give 2.
Spacing spacing_of(const Image& image) {
    const int middle = image.width / 2, scale = image.height / SCREEN_HEIGHT;
    // A point near the bottom in the middle gives the box's inside colour. The first row from
    // above with that colour in the middle column is the inside edge.
    const Pixel inside = image.row(image.height - 6 * scale)[middle];
    int top = 0;
    while (top < image.height && image.row(top)[middle] != inside) ++top;
    Spacing spacing;
    int blank = 0;
    bool inked_yet = false;
    for (int y = top; y < image.height; ++y) {
        const Pixel* row = image.row(y);
        // Only the exact ink colour counts, so the box's frame doesn't make a row inked.
        const bool inked = std::find(row, row + image.width, OPAQUE | INK_DIALOGUE) != row + image.width;
        if (!inked) {
            ++blank;
            continue;
        }
        if (!inked_yet) spacing.above = blank / scale;
        // Neighbouring rows of the same line have no blank rows between them and must not pull the
        // minimum to 0. Blank rows after the last line are left out, since no ink follows them.
        if (inked_yet && blank > 0) spacing.between = std::min(spacing.between, blank / scale);
        inked_yet = true;
        blank = 0;
    }
    return spacing;
}

TEST_F(Dialogue, KoreanLinesHaveTheAirOfEnglishOnes) {
    const auto finished = [&](const Sample& sample) {
        say(sample);
        // Shows the whole page at once, without waiting for the typing.
        talker.text_progress = talker.page_length();
        return spacing_of(paint());
    };
    const Spacing english = finished({LANG_ENGLISH, "",
                                      "Twindle Forest is out the west road. Bring Ai back, and bring "
                                      "yourself back with her."});
    const Spacing korean = finished({LANG_KOREAN, "", "트윈들 숲은 서쪽 길이야. 아이코 데려오고, 너도 같이 돌아오렴."});
    // Latin letters reach into the next line with their tails, but a line of Hangul is a row of full blocks.
    EXPECT_GE(korean.above, english.above);
    EXPECT_GE(korean.between, 2);
}

TEST_F(Dialogue, OnATouchScreenTheAnswersKeepClearOfTheFiguresInTheMiddleAndTheButtons) {
    edition.MOBILE = true;
    talker = {.dialogue = {"Battle?"}, .yesno = YESNO_NO};
    // Ten frames are enough to type the seven characters and bring up the answers.
    step(10);
    const Image image = paint();
    const int scale = image.height / SCREEN_HEIGHT;
    // The corner is free of the box and the answers, so its colour stands for the background.
    const Pixel grass = image.row(0)[0];
    // Whatever is drawn above the box's window is the answers.
    Box answers{SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0};
    // `answers` starts inside out, with its left at SCREEN_WIDTH and its right at 0, so the first
    // pixel found sets all four sides and later ones widen them. The picture may be enlarged, so
    // one pixel is read for each screen pixel.
    for (int y = 0; y < 98; ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            if (image.row(y * scale)[x * scale] == grass) continue;
            answers = {std::min(answers.left, double(x)), std::min(answers.top, double(y)),
                       std::max(answers.right, double(x)), std::max(answers.bottom, double(y))};
        }
    }
    // If nothing was drawn the box is still inside out, and the overlap checks below would mean
    // nothing.
    ASSERT_LT(answers.left, answers.right);
    // The player in the middle of the picture, and whoever stands a step to the side or above.
    const Box figures{102, 38, 154, 98};
    EXPECT_FALSE(answers.overlaps(figures));
    for (const TouchKind kind : {TOUCH_UP, TOUCH_DOWN, TOUCH_RIGHT, TOUCH_CONFIRM}) {
        EXPECT_FALSE(answers.overlaps(touch_button_area(kind))) << kind;
    }
}

TEST_F(Dialogue, AsideTheSpeakerKeepsClearOfTheTouchButtons) {
    edition.MOBILE = true;
    ensure_touch_buttons(0);
    step();
    const SpeakerPlaces speaker = speaker_places(true);
    const SpriteInfo& card = sprite_info(spr_character_portraits_dialogue);
    // A card without a size would overlap nothing and pass for the wrong reason.
    ASSERT_GT(card.width, 0);
    // The card stands 7 pixels higher above a taller box. The sign's panel, as drawn on the plain box, rises with it.
    for (const double top : {44.0, 37.0}) {
        const Box portrait{speaker.portrait_x, top, speaker.portrait_x + card.width, top + card.height};
        // A higher name_raise moves the sign up by as many pixels, its top and bottom alike.
        const Box sign{173, 77 - speaker.name_raise, 254, 94 - speaker.name_raise};
        for (const TouchKind kind : {TOUCH_UP, TOUCH_DOWN, TOUCH_CONFIRM}) {
            EXPECT_FALSE(portrait.overlaps(touch_button_area(kind))) << kind;
            EXPECT_FALSE(sign.overlaps(touch_button_area(kind))) << kind;
        }
    }
}

}  // namespace
}  // namespace vorlani
