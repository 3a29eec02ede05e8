// Searching from the reader: the keyboard, the search run over the page, next and previous with the
// wrap round, the list of every match, stopping a long search, what cannot be searched, and the
// last searches kept in their file.
#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/SearchHistory.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "gui/Gui.h"
#include "gui/TextWidget.h"
#include "states/KeyboardState.h"
#include "states/MatchesState.h"
#include "states/ReaderMenuState.h"
#include "states/ReaderState.h"
#include "states/Saying.h"
#include "states/SearchSession.h"
#include "states/SearchingState.h"
#include "support/ScreenFixture.h"
#include "text/BookSearch.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <unistd.h>

#include <string>
#include <vector>

using namespace screen_fixture;

namespace {

// 200 short lines; "the Needle" on lines 50, 120 and 180, and once more over lines 150 and 151.
std::string book_text()
{
    std::string text;
    for (int i = 0; i < 200; i++) {
        if (i == 50 || i == 120 || i == 180)
            text += "here lies the Needle " + std::to_string(i) + "\n";
        else if (i == 150)
            text += "and over the\n";
        else if (i == 151)
            text += "  needle it went\n";
        else
            text += "plain line " + std::to_string(i) + "\n";
    }
    return text;
}

class SearchScreensTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        reader = new ReaderState();
        menu = new ReaderMenuState();
        keyboard = new KeyboardState();
        searching = new SearchingState();
        matches = new MatchesState();
        world.add_state(reader, STATE_READER);
        world.add_state(menu, STATE_READER_MENU);
        world.add_state(keyboard, STATE_KEYBOARD);
        world.add_state(searching, STATE_SEARCHING);
        world.add_state(matches, STATE_MATCHES);
        world.write_file("book.txt", book_text());
        shared::text_font->load(std::string("fonts/") + NAME + ".bmp", glyph_table::short_form());
        open("book.txt");
        world.run_passes(1, STATE_READER);
    }
    static void open(const std::string& name)
    {
        shared::text->set_file(name, 0);
        shared::text->load();
    }

    // A press and the passes after it, in which a screen switched to draws itself and a short search
    // runs to its end.
    void press(int button)
    {
        ScreenWorld::push_pad_button(button);
        world.run_passes(3);
    }
    void type(const std::string& ascii)
    {
        for (char c : ascii)
            ScreenWorld::push_typed(c, static_cast<unsigned char>(c));
        world.run_passes(1);
    }

    void choose(ReaderAction action)
    {
        press(BUTTON_SELECT);
        ASSERT_EQ(world.current_state(), STATE_READER_MENU);
        const std::vector<ReaderAction>& actions = menu->get_actions();
        const auto found = std::find(actions.begin(), actions.end(), action);
        ASSERT_NE(found, actions.end()) << "the menu lacks entry " << action;
        while (menu->get_gui()->get_selected() < found - actions.begin())
            press(BUTTON_DOWN);
        press(BUTTON_B);
    }

    static uint32_t top() { return shared::plain_text_renderer->top_offset(); }
    static uint32_t offset_of_line(int line)
    {
        const std::string text = book_text();
        size_t at = 0;
        for (int i = 0; i < line; i++)
            at = text.find('\n', at) + 1;
        return static_cast<uint32_t>(at);
    }
    static std::string said() { return Saying::current() ? Saying::current() : ""; }
    // Whether the top line of the page shows the selection colour anywhere.
    static bool top_line_marked()
    {
        for (int y = 0; y < DOC_H; y++) {
            for (int x = 0; x < 320; x++) {
                if (ScreenWorld::pixel(x, y) == ScreenWorld::on_screen(SELECTION))
                    return true;
            }
        }
        return false;
    }

    ReaderState* reader { nullptr };
    ReaderMenuState* menu { nullptr };
    KeyboardState* keyboard { nullptr };
    SearchingState* searching { nullptr };
    MatchesState* matches { nullptr };
};

TEST_F(SearchScreensTest, TheKeyboardTypesDeletesChangesPagesAndGoesBack)
{
    choose(READER_SEARCH);
    ASSERT_EQ(world.current_state(), STATE_KEYBOARD);
    EXPECT_EQ(keyboard->get_typed(), "");
    // Right twice, B: "c"; a page on with R: capitals; Down to the accented row.
    press(BUTTON_RIGHT);
    press(BUTTON_RIGHT);
    press(BUTTON_B);
    press(BUTTON_R);
    press(BUTTON_B);
    press(BUTTON_DOWN);
    press(BUTTON_DOWN);
    press(BUTTON_DOWN);
    press(BUTTON_B);
    EXPECT_EQ(keyboard->get_typed(), "cCÍ");
    press(BUTTON_A);
    EXPECT_EQ(keyboard->get_typed(), "cC");
    // The last row is the space; Up from the first row comes round to it.
    press(BUTTON_L);
    press(BUTTON_DOWN);
    press(BUTTON_B);
    EXPECT_EQ(keyboard->get_typed(), "cC ");
    for (int i = 0; i < KeyboardState::ROWS; i++)
        press(BUTTON_UP);
    EXPECT_EQ(keyboard->get_row(), KeyboardState::ROWS - 1);
    // A held direction repeats.
    const int column = keyboard->get_column();
    ScreenWorld::hold_pad(BUTTON_LEFT);
    world.run_passes(1);
    for (int i = 0; i < 10; i++) {
        ScreenWorld::advance_ticks(200);
        world.run_passes(1);
    }
    ScreenWorld::release_all();
    world.run_passes(1);
    EXPECT_NE(keyboard->get_column(), column);
    // Desktop keys type, Backspace deletes; the field holds 64 characters at most.
    type("ab");
    EXPECT_EQ(keyboard->get_typed(), "cC ab");
    ScreenWorld::push_key(SDLK_BACKSPACE);
    world.run_passes(1);
    EXPECT_EQ(keyboard->get_typed(), "cC a");
    type(std::string(80, 'z'));
    EXPECT_EQ(keyboard->get_typed(), "cC a" + std::string(60, 'z'));
    // X goes back where the keyboard was opened from.
    press(BUTTON_X);
    EXPECT_EQ(world.current_state(), STATE_READER_MENU);
    EXPECT_FALSE(search_session::made());
}

TEST_F(SearchScreensTest, StartFindsTheNextMatchMarkedAtTheTopAndNextAndPreviousGoOnWrappingRound)
{
    shared::text->go_to_line(10);
    world.run_passes(1);
    ScreenWorld::push_typed('/', '/');
    world.run_passes(2);
    ASSERT_EQ(world.current_state(), STATE_KEYBOARD);
    type("THE NEEDLE");
    press(BUTTON_START);
    ASSERT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(top(), offset_of_line(50));
    EXPECT_TRUE(shared::plain_text_renderer->has_mark());
    EXPECT_TRUE(top_line_marked());
    // The mark goes at the next key; the page stays.
    press(BUTTON_X);
    EXPECT_FALSE(shared::plain_text_renderer->has_mark());
    EXPECT_FALSE(top_line_marked());
    press(BUTTON_X);

    // Next: line 120, then the match over two lines, then 180; round to 50 with a saying.
    const int expected[] = { 120, 150, 180 };
    for (int line : expected) {
        ScreenWorld::push_typed(SDLK_n, 'n');
        world.run_passes(3);
        ASSERT_EQ(world.current_state(), STATE_READER);
        EXPECT_EQ(top(), offset_of_line(line));
        EXPECT_EQ(said(), "");
    }
    choose(READER_SEARCH_AGAIN);
    EXPECT_EQ(top(), offset_of_line(50));
    EXPECT_EQ(said(), lang_line(TR_SEARCH_FROM_START));
    Saying::clear();
    // Back: round to 180 with a saying, then 150.
    ScreenWorld::push_typed(SDLK_n, 'N');
    world.run_passes(3);
    EXPECT_EQ(top(), offset_of_line(180));
    EXPECT_EQ(said(), lang_line(TR_SEARCH_FROM_END));
    choose(READER_SEARCH_BACK);
    EXPECT_EQ(top(), offset_of_line(150));
    // The search is kept among the last ones.
    EXPECT_EQ(world.read_file("searches.dat"), "THE NEEDLE\n");
}

TEST_F(SearchScreensTest, AllMatchesAreListedAndBGoesToOne)
{
    search_session::request("the needle", BookSearch::FORWARD);
    shared::text->go_to_line(100);
    world.run_passes(1);
    choose(READER_ALL_MATCHES);
    ASSERT_EQ(world.current_state(), STATE_MATCHES);
    ASSERT_EQ(search_session::matches().size(), 4u);
    EXPECT_EQ(matches->get_gui()->get_widget_count(), 4);
    // Each by its per cent and the words around it, line ends as blanks.
    const std::string across = static_cast<TextWidget*>(matches->get_gui()->get_widget(2))->get_text();
    EXPECT_NE(across.find(" %  "), std::string::npos) << across;
    EXPECT_NE(across.find("149 and over the needle it"), std::string::npos) << across;
    // The list opens on the first match after the page.
    EXPECT_EQ(matches->get_gui()->get_selected(), 1);
    press(BUTTON_DOWN);
    press(BUTTON_B);
    ASSERT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(top(), offset_of_line(150));
    EXPECT_TRUE(shared::plain_text_renderer->has_mark());
}

TEST_F(SearchScreensTest, WhatCannotBeSearchedIsSaidAndNothingIsWritten)
{
    choose(READER_SEARCH);
    press(BUTTON_START);
    EXPECT_EQ(world.current_state(), STATE_KEYBOARD) << "an empty search does nothing";
    EXPECT_EQ(said(), "");
    type("   ");
    press(BUTTON_START);
    EXPECT_EQ(world.current_state(), STATE_KEYBOARD);
    EXPECT_EQ(said(), lang_line(TR_SEARCH_BLANK));
    EXPECT_EQ(world.read_file("searches.dat"), "<missing>");
    // Longer than the field: only from a search file edited by hand.
    EXPECT_EQ(search_session::request(std::string(65, 'q'), BookSearch::FORWARD), TR_SEARCH_TOO_LONG);
    EXPECT_EQ(world.read_file("searches.dat"), "<missing>");

    // Not found: said, the page stays.
    Saying::clear();
    const uint32_t before = top();
    type("haystack");
    press(BUTTON_START);
    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(said(), lang_line(TR_SEARCH_NOT_FOUND));
    EXPECT_EQ(top(), before);
}

TEST_F(SearchScreensTest, YBringsBackTheLastTenSearchesNewestFirst)
{
    for (int i = 0; i < 12; i++)
        ASSERT_EQ(search_session::request("search " + std::to_string(i), BookSearch::FORWARD), -1);
    std::string expected;
    for (int i = 11; i >= 2; i--)
        expected += "search " + std::to_string(i) + "\n";
    EXPECT_EQ(world.read_file("searches.dat"), expected);
    SearchHistory reread("searches.dat");
    reread.load();
    EXPECT_EQ(reread.get(), shared::searches->get());

    choose(READER_SEARCH);
    press(BUTTON_Y);
    EXPECT_EQ(keyboard->get_typed(), "search 11");
    press(BUTTON_Y);
    EXPECT_EQ(keyboard->get_typed(), "search 10");
    for (int i = 0; i < 8; i++)
        press(BUTTON_Y);
    EXPECT_EQ(keyboard->get_typed(), "search 2");
    press(BUTTON_Y);
    EXPECT_EQ(keyboard->get_typed(), "") << "after the oldest, an empty field";
}

// A book large enough to take many slices: the bar shows after a quarter second, and X stops the
// search where the page was; a book cut short meanwhile closes as the reader closes it.
class LongSearchTest : public SearchScreensTest {
protected:
    void SetUp() override
    {
        SearchScreensTest::SetUp();
        std::string text;
        while (text.size() < 12 * BookSearch::SLICE_BYTES)
            text += "a plain line of a long book without the word looked for\n";
        text += "the end\n";
        world.write_file("long.txt", text);
        open("long.txt");
        shared::text->go_to_line(3);
        world.run_passes(1);
        search_session::request("looked for nothing", BookSearch::FORWARD);
    }
};

TEST_F(LongSearchTest, ABarShowsAfterAQuarterSecondAndXStopsWhereThePageWas)
{
    const uint32_t before = top();
    ScreenWorld::push_typed(SDLK_n, 'n');
    world.run_passes(2);
    ASSERT_EQ(world.current_state(), STATE_SEARCHING);
    EXPECT_FALSE(searching->shows_progress());
    ScreenWorld::advance_ticks(300);
    world.run_passes(1);
    EXPECT_TRUE(searching->shows_progress());
    ASSERT_EQ(world.current_state(), STATE_SEARCHING);
    press(BUTTON_X);
    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(top(), before);
    EXPECT_EQ(said(), lang_line(TR_SEARCH_STOPPED));
}

TEST_F(LongSearchTest, ABookCutShortWhileSearchedIsClosed)
{
    ScreenWorld::push_typed(SDLK_n, 'n');
    world.run_passes(2);
    ASSERT_EQ(world.current_state(), STATE_SEARCHING);
    ASSERT_EQ(truncate(world.path("long.txt").c_str(), 4096), 0);
    world.run_passes(4);
    EXPECT_EQ(world.current_state(), STATE_SELECTOR);
    EXPECT_TRUE(shared::text->book_lost());
    EXPECT_EQ(said(), lang_line(TR_BOOK_LOST));
    EXPECT_EQ(world.read_file("places.dat"), "<missing>");
}

}
