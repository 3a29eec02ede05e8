/*
 * Checks two parts of the go-to screen. PercentChoice moves a percentage with buttons and keeps it
 * between 0 and 100. place_words turns a line's characters into a short UTF-8 label and formats a
 * percentage with one decimal.
 */
#include "core/Buttons.h"
#include "states/PercentChoice.h"
#include "states/PlaceWords.h"
#include "text/LineInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(GoToChoiceTest, LeftAndRightMoveByOneLAndRByTenWithinTheBook)
{
    struct Case {
        int start;
        std::vector<int> buttons;
        int expected;
    };
    // From 95, one R adds 10 but stops at 100. From 3, L and LEFT end at 0. Starts of -7 and 250
    // are clamped by the constructor alone.
    const Case cases[] = {
        { 50, { BUTTON_RIGHT, BUTTON_RIGHT, BUTTON_LEFT }, 51 },
        { 50, { BUTTON_R, BUTTON_R, BUTTON_L }, 60 },
        { 95, { BUTTON_R }, 100 },
        { 3, { BUTTON_L, BUTTON_LEFT }, 0 },
        { 100, { BUTTON_RIGHT }, 100 },
        { 40, { BUTTON_UP, BUTTON_DOWN, BUTTON_A, BUTTON_B, BUTTON_X }, 40 },
        { -7, {}, 0 },
        { 250, {}, 100 },
    };
    for (const Case& c : cases) {
        PercentChoice choice(c.start);
        for (int button : c.buttons)
            choice.on_button(button);
        EXPECT_EQ(choice.get(), c.expected) << "from " << c.start;
    }
    PercentChoice at_end(100);
    // on_button reports whether the value changed, so the caller can skip a redraw.
    EXPECT_FALSE(at_end.on_button(BUTTON_R)) << "nothing changed, nothing to redraw";
    EXPECT_TRUE(at_end.on_button(BUTTON_LEFT));
    EXPECT_FALSE(at_end.on_button(BUTTON_B));
}

// The first words of a line of the given characters.
std::string words(const std::u16string& text, int most)
{
    std::vector<CharInfo> chars(text.size() + 1);
    for (size_t i = 0; i < text.size(); i++)
        chars[i].ch = text[i];
    LineInfo line;
    line.show(chars.data(), static_cast<int>(text.size()), false);
    return place_words::of(&line, most);
}

TEST(GoToChoiceTest, APlaceShowsTheFirstWordsOfItsLine)
{
    EXPECT_EQ(words(u"   It was a dark night", 40), "It was a dark night");
    // Twelve characters hold "It was a" but not "It was a dark", so the cut falls after a whole
    // word and "..." follows.
    EXPECT_EQ(words(u"It was a dark night", 12), "It was a...");
    EXPECT_EQ(words(u"Extraordinarily long", 5), "Extra...");
    EXPECT_EQ(words(u"Se\u00f1or \u2014 \u00bfqu\u00e9?", 40), "Se\xC3\xB1or \xE2\x80\x94 \xC2\xBFqu\xC3\xA9?");
    EXPECT_EQ(words(u"a\tb\rc\u0001", 40), "abc");
    EXPECT_EQ(words(u"", 40), "");
    EXPECT_EQ(place_words::of(nullptr, 40), "");
    EXPECT_EQ(place_words::percent(12.54f), "12.5 %");
    EXPECT_EQ(place_words::percent(100.0f), "100.0 %");
}

}
