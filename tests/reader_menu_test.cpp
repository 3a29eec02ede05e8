// The reader's menu and what it leads to: going to a place, chapters, bookmarks, the encoding and the
// type size, on the real screens with a tiny skin and fonts.
#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Bookmarks.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "gui/TextWidget.h"
#include "states/GoToState.h"
#include "states/PlaceWords.h"
#include "states/PlacesState.h"
#include "states/ReaderMenuState.h"
#include "states/ReaderPanel.h"
#include "states/ReaderState.h"
#include "states/Saying.h"
#include "support/ScreenFixture.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace screen_fixture;

namespace {

// The book: a title, two chapters of 60 lines each, and an ending. Lines are short enough for one
// laid-out line each in every font of the test.
std::string book_text()
{
    std::string text = "THE BOOK\n\nA tale in two parts.\n\nCHAPTER I\n\n";
    for (int i = 0; i < 60; i++)
        text += "first part line " + std::to_string(i) + "\n";
    text += "\nCHAPTER II\n\n";
    for (int i = 0; i < 60; i++)
        text += "second part line " + std::to_string(i) + "\n";
    return text;
}

// A book wrapped at 40 columns, as most plain-text books come: forty paragraphs of a few lines
// each between empty lines.
std::string wrapped_text()
{
    // Words are "word<paragraph>x<index>", so every word in the book is different, and a line's
    // text tells where it is.
    std::string text;
    for (int paragraph = 0; paragraph < 40; paragraph++) {
        std::string line;
        for (int w = 0; w < 30; w++) {
            const std::string word = "word" + std::to_string(paragraph) + "x" + std::to_string(w);
            // The width check uses the line before the word and its space are added. The first
            // five words of paragraph 0 (7 characters each) fill 5 * 7 + 4 = 39 columns, and the
            // sixth would make 47, so it starts a new line.
            if (line.size() + 1 + word.size() > 40) {
                text += line + "\n";
                line.clear();
            }
            // Only the first word of a line has no space before it. So an empty line never fails
            // the width check, since no word is longer than 40.
            line += (line.empty() ? "" : " ") + word;
        }
        // The last line of a paragraph ends with a full stop, and an empty line follows it. That
        // empty line is the paragraph break that joining must keep.
        text += line + ".\n\n";
    }
    return text;
}

// Registers the reader and four screens reached from its menu. Each test then starts on a drawn
// reader showing book.txt in the small size of the test font.
class ReaderMenuTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Each screen is made with new and given to the world. The pointers are kept so tests can
        // read a screen's choice, list and help text directly.
        reader = new ReaderState();
        menu = new ReaderMenuState();
        go_to = new GoToState();
        // One class serves both lists, told apart only by the mode it is built with.
        chapters = new PlacesState(PlacesState::CHAPTERS);
        bookmarks = new PlacesState(PlacesState::BOOKMARKS);
        world.add_state(reader, STATE_READER);
        world.add_state(menu, STATE_READER_MENU);
        world.add_state(go_to, STATE_GO_TO);
        world.add_state(chapters, STATE_CHAPTERS);
        world.add_state(bookmarks, STATE_BOOKMARKS);
        // A larger size of the test font, the same family.
        fixture::make_font_bmp(world.path(std::string("fonts/") + NAME + "_14.bmp"),
            std::vector<int>(glyph_table::short_form().size(), 7), 16, SEPARATOR, PAGE, DOC_INK);
        // The book must be on disk before set_file and load read it.
        world.write_file("book.txt", book_text());
        // The font is loaded before the text, so the layout measures with the test font's small
        // size.
        shared::text_font->load(std::string("fonts/") + NAME + ".bmp", glyph_table::short_form());
        shared::text->set_file("book.txt", 0);
        shared::text->load();
        // One pass that starts on the reader, so it has drawn its first page before any test
        // presses a button.
        world.run_passes(1, STATE_READER);
    }

    // A press and the pass after it, in which a screen switched to draws itself.
    void press(int button)
    {
        ScreenWorld::push_pad_button(button);
        world.run_passes(2);
    }

    // Opens the menu and chooses the entry that does `action`.
    void choose(ReaderAction action)
    {
        press(BUTTON_SELECT);
        ASSERT_EQ(world.current_state(), STATE_READER_MENU);
        // The list is read only once the menu is open, because its entries depend on the book and
        // font. Examples are "remove" in place of "add", a missing larger size, or line joining
        // for wrapped books.
        const std::vector<ReaderAction>& actions = menu->get_actions();
        int index = -1;
        for (size_t i = 0; i < actions.size(); i++) {
            if (actions[i] == action)
                index = static_cast<int>(i);
        }
        // ASSERT_GE inside a helper fails the test and returns from choose only. The calling test
        // goes on after it.
        ASSERT_GE(index, 0) << "the menu lacks entry " << action;
        // Moves the selection down one press at a time and never up. It relies on the menu opening
        // at or above the wanted entry.
        while (menu->get_gui()->get_selected() < index)
            press(BUTTON_DOWN);
        // B picks the selected entry.
        press(BUTTON_B);
    }

    std::string entry_text(const ListScreen* screen, int index) const
    {
        // Assumes the widget at index is a TextWidget; the cast is not checked.
        return static_cast<TextWidget*>(screen->get_gui()->get_widget(index))->get_text();
    }

    static uint32_t top() { return shared::plain_text_renderer->top_offset(); }
    static int position() { return shared::plain_text_renderer->get_position(); }
    // Only the marks of book.txt, the book SetUp opens.
    static std::vector<uint32_t> marks() { return shared::bookmarks->of("book.txt"); }
    // The byte offset at which a line of the book begins.
    static uint32_t offset_of(const std::string& line) { return static_cast<uint32_t>(book_text().find(line)); }

    // Null until SetUp runs.
    ReaderState* reader { nullptr };
    ReaderMenuState* menu { nullptr };
    GoToState* go_to { nullptr };
    PlacesState* chapters { nullptr };
    PlacesState* bookmarks { nullptr };
};

TEST_F(ReaderMenuTest, SelectOpensTheMenuAndXOrStartGoBackToTheBookWhereItWas)
{
    // Two pages in, so a return to the book at a different place would show.
    shared::text->next_page();
    shared::text->next_page();
    const int before = position();
    for (int back : { BUTTON_X, BUTTON_START }) {
        press(BUTTON_SELECT);
        ASSERT_EQ(world.current_state(), STATE_READER_MENU);
        EXPECT_EQ(std::string(menu->get_help()), lang_line(TR_READER_MENU_HELP));
        // Moving the selection first shows that leaving the menu ignores the selected entry.
        press(BUTTON_DOWN);
        press(back);
        EXPECT_EQ(world.current_state(), STATE_READER);
        EXPECT_EQ(position(), before);
    }
    // Every entry, in order; the test font has a larger size but no smaller one.
    press(BUTTON_SELECT);
    // With no mark yet, the bookmark entry offers to add one. Line joining is absent because this
    // book is not wrapped.
    const std::vector<ReaderAction> expected = { READER_GO_TO, READER_SEARCH, READER_BEGINNING, READER_END, READER_CHAPTERS,
        READER_BOOKMARKS, READER_BOOKMARK_HERE, READER_ENCODING, READER_LARGER_TYPE, READER_BACK };
    EXPECT_EQ(menu->get_actions(), expected);
    // The encoding entry shows the current encoding after a space.
    const std::vector<std::string> texts = { lang_line(TR_READER_GO_TO), lang_line(TR_READER_SEARCH), lang_line(TR_READER_BEGINNING),
        lang_line(TR_READER_END), lang_line(TR_READER_CHAPTERS), lang_line(TR_READER_BOOKMARKS),
        lang_line(TR_READER_ADD_BOOKMARK), lang_line(TR_READER_ENCODING) + " iso8859-1",
        lang_line(TR_READER_LARGER_TYPE), lang_line(TR_READER_BACK) };
    for (size_t i = 0; i < texts.size(); i++)
        EXPECT_EQ(entry_text(menu, static_cast<int>(i)), texts[i]);
}

TEST_F(ReaderMenuTest, EachEntryDoesWhatItSays)
{
    // Starting half way makes the beginning entry's jump visible.
    shared::text->go_to_percent(50.0f);
    choose(READER_BEGINNING);
    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(position(), 0);

    choose(READER_END);
    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(position(), shared::plain_text_renderer->get_max_position());

    // The back entry closes the menu and leaves the end-of-book position as it was.
    choose(READER_BACK);
    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(position(), shared::plain_text_renderer->get_max_position());

    // Each of these opens its own screen. The first X returns to the menu and the second to the
    // book, ready for the next choose.
    for (ReaderAction action : { READER_GO_TO, READER_CHAPTERS, READER_BOOKMARKS }) {
        choose(action);
        EXPECT_EQ(world.current_state(), action == READER_GO_TO ? STATE_GO_TO : action == READER_CHAPTERS ? STATE_CHAPTERS : STATE_BOOKMARKS);
        press(BUTTON_X);
        EXPECT_EQ(world.current_state(), STATE_READER_MENU) << "X goes back one step";
        press(BUTTON_X);
    }

    // The bookmark entry adds a mark at the top line, says so, and then offers to remove it.
    shared::text->go_to_line(20);
    const uint32_t here = top();
    choose(READER_BOOKMARK_HERE);
    EXPECT_EQ(marks(), std::vector<uint32_t> { here });
    EXPECT_EQ(std::string(Saying::current()), lang_line(TR_BOOKMARK_ADDED));
    // The menu is reopened only to read entry 6, the bookmark entry's place in the full list, then
    // closed with X.
    press(BUTTON_SELECT);
    EXPECT_EQ(entry_text(menu, 6), lang_line(TR_READER_REMOVE_BOOKMARK));
    press(BUTTON_X);
    choose(READER_BOOKMARK_HERE);
    EXPECT_TRUE(marks().empty());
    EXPECT_EQ(std::string(Saying::current()), lang_line(TR_BOOKMARK_REMOVED));

    // The encoding switches and the same text stays at the top.
    choose(READER_ENCODING);
    // One press moves to the next encoding, which the menu then names utf8.
    EXPECT_EQ(shared::text->get_encoding(), 1);
    EXPECT_EQ(top(), here);
    press(BUTTON_SELECT);
    // Entry 7 is the encoding entry in this book's list.
    EXPECT_EQ(entry_text(menu, 7), lang_line(TR_READER_ENCODING) + " utf8");
    press(BUTTON_X);
}

TEST_F(ReaderMenuTest, AWrappedBooksLinesAreJoinedAndSplitAgainKeepingTheTextAtTheTop)
{
    world.write_file("wrapped.txt", wrapped_text());
    shared::text->set_file("wrapped.txt", 0);
    shared::text->load();
    // Wrapping is found by load itself; joining stays off until asked for.
    ASSERT_TRUE(shared::text->is_wrapped());
    ASSERT_FALSE(shared::text->joins_paragraphs());
    // Kept to show that joining lowers the line count and splitting brings back exactly this
    // count.
    const int lines_as_written = shared::plain_text_renderer->get_line_count();
    shared::text->go_to_line(20);
    const uint32_t here = top();

    press(BUTTON_SELECT);
    const std::vector<ReaderAction>& actions = menu->get_actions();
    // When the entry is missing, find returns the end and entry equals the size, which the next
    // assertion catches.
    const size_t entry = std::find(actions.begin(), actions.end(), READER_PARAGRAPHS) - actions.begin();
    ASSERT_LT(entry, actions.size()) << "a wrapped book offers to join its lines";
    // While lines are kept as written, the entry carries the "lines" label; after joining it
    // carries the "joined" label.
    EXPECT_EQ(entry_text(menu, static_cast<int>(entry)), lang_line(TR_READER_PARAGRAPHS_LINES));
    press(BUTTON_X);

    choose(READER_PARAGRAPHS);
    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_TRUE(shared::text->joins_paragraphs());
    EXPECT_LT(shared::plain_text_renderer->get_line_count(), lines_as_written);
    // Lines are compared rather than offsets. After joining, the top is the start of the joined
    // line that holds the old top, not the old offset itself.
    const int top_line = shared::plain_text_renderer->line_of_offset(here);
    EXPECT_EQ(shared::plain_text_renderer->line_of_offset(top()), top_line) << "the line that held the top is at the top";
    // The joined top, used to check that splitting back keeps its line at the top.
    const uint32_t joined_top = top();
    press(BUTTON_SELECT);
    EXPECT_EQ(entry_text(menu, static_cast<int>(entry)), lang_line(TR_READER_PARAGRAPHS_JOINED));
    press(BUTTON_X);

    choose(READER_PARAGRAPHS);
    EXPECT_FALSE(shared::text->joins_paragraphs());
    EXPECT_EQ(shared::plain_text_renderer->get_line_count(), lines_as_written);
    EXPECT_EQ(shared::plain_text_renderer->line_of_offset(top()), shared::plain_text_renderer->line_of_offset(joined_top));
}

TEST_F(ReaderMenuTest, LargerAndSmallerTypeKeepTheFamilyTheChoiceAndTheTextAtTheTop)
{
    shared::text->go_to_line(70);
    const uint32_t here = top();
    const int lines_before = shared::plain_text_renderer->get_lines_per_page();
    choose(READER_LARGER_TYPE);
    EXPECT_EQ(world.current_state(), STATE_READER);
    // The option now names the "_14" file made in SetUp.
    EXPECT_EQ(shared::options->get_font(), std::string(NAME) + "_14");
    // 16 is the height given when SetUp made the larger file.
    EXPECT_EQ(shared::text_font->get_height(), 16);
    EXPECT_LT(shared::plain_text_renderer->get_lines_per_page(), lines_before);
    EXPECT_EQ(top(), here);

    press(BUTTON_SELECT);
    const std::vector<ReaderAction>& actions = menu->get_actions();
    // At the largest size the larger entry is dropped from the menu, and the smaller entry now
    // shows.
    EXPECT_EQ(std::count(actions.begin(), actions.end(), READER_LARGER_TYPE), 0) << "no larger size";
    press(BUTTON_X);
    choose(READER_SMALLER_TYPE);
    EXPECT_EQ(shared::options->get_font(), NAME);
    // DOC_H is the small size's line height, the same one used to turn positions into lines.
    EXPECT_EQ(shared::text_font->get_height(), DOC_H);
    EXPECT_EQ(top(), here);
}

TEST_F(ReaderMenuTest, GoToMovesByOneAndTenPerCentShowsTheWordsThereAndGoesOnB)
{
    choose(READER_GO_TO);
    ASSERT_EQ(world.current_state(), STATE_GO_TO);
    // The screen opens at 0 %, showing the words of the book's first line.
    EXPECT_EQ(go_to->get_choice(), 0);
    EXPECT_EQ(go_to->get_words(), "THE BOOK");
    const struct {
        int button;
        int percent;
    } steps[] = { { BUTTON_RIGHT, 1 }, { BUTTON_R, 11 }, { BUTTON_R, 21 }, { BUTTON_L, 11 }, { BUTTON_LEFT, 10 },
        { BUTTON_L, 0 }, { BUTTON_LEFT, 0 }, { BUTTON_R, 10 }, { BUTTON_R, 20 }, { BUTTON_R, 30 }, { BUTTON_R, 40 },
        { BUTTON_R, 50 } };
    // The steps show that Right and Left move by 1, R and L move by 10, and the choice never goes
    // below 0. For example, 10 - 10 gives 0 and Left at 0 stays 0.
    for (const auto& step : steps) {
        press(step.button);
        EXPECT_EQ(go_to->get_choice(), step.percent);
    }
    // Half way through the book is the middle of the first part.
    EXPECT_EQ(go_to->get_words().rfind("first part line ", 0), 0u) << go_to->get_words();
    const std::string shown = go_to->get_words();
    const int page_before = position();
    press(BUTTON_X);
    EXPECT_EQ(world.current_state(), STATE_READER_MENU);
    EXPECT_EQ(position(), page_before) << "X goes nowhere";
    // B on the menu, whose Go-to entry is still selected, reopens the screen. The five R presses
    // then expect the choice to start from 0 again.
    press(BUTTON_B);
    ASSERT_EQ(world.current_state(), STATE_GO_TO);
    for (int i = 0; i < 5; i++)
        press(BUTTON_R);
    press(BUTTON_B);
    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_NEAR(shared::text->get_percent(), 50.0f, 1.0f);
    // Each laid-out line is DOC_H pixels high, so this turns the pixel position into the top
    // line's index.
    const int line = shared::plain_text_renderer->get_position() / DOC_H;
    // The top line after the jump gives the same words, cut to the same 30, as the preview showed.
    EXPECT_EQ(place_words::of(shared::plain_text_renderer->get_line(line), 30), shown);
}

TEST_F(ReaderMenuTest, TheChapterListShowsEachChapterWithItsPerCentAndBGoesThere)
{
    choose(READER_CHAPTERS);
    ASSERT_EQ(world.current_state(), STATE_CHAPTERS);
    // The title and the chapter under it are one heading; the two chapters after the tale's
    // subtitle are each their own.
    const std::vector<uint32_t> expected = { 0, offset_of("CHAPTER I\n"), offset_of("CHAPTER II") };
    EXPECT_EQ(chapters->get_places(), expected);
    // Each entry is the per cent, one decimal place, " %", two spaces, then the heading.
    EXPECT_EQ(entry_text(chapters, 0), "0.0 %  THE BOOK");
    // Cuts at the two spaces so the check does not depend on the per cent of the second chapter.
    EXPECT_EQ(entry_text(chapters, 2).substr(entry_text(chapters, 2).find("  ")), "  CHAPTER II");
    EXPECT_EQ(std::string(chapters->get_help()), lang_line(TR_CHAPTERS_HELP));
    // Two presses down select the third entry, "CHAPTER II".
    press(BUTTON_DOWN);
    press(BUTTON_DOWN);
    press(BUTTON_B);
    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(top(), offset_of("CHAPTER II"));
}

// A long book of forty chapters, each title too long for a row of the list and wrapped onto a second
// line, read in chapter 25: the list opens there, marked, pages with L and R, repeats a held Down.
TEST_F(ReaderMenuTest, TheChapterListOpensAtTheCurrentChapterPagesAndCutsLongTitles)
{
    std::string text;
    for (int chapter = 1; chapter <= 40; chapter++) {
        // Each heading spans two lines, so every entry is too long for one row and must be cut.
        text += "CHAPTER " + std::to_string(chapter) + ". IN WHICH THE KEEPER OF THE HARBOUR LIGHT WRITES DOWN\n"
            + "THE SHIPS OF DAY " + std::to_string(chapter) + "\n\n";
        for (int i = 0; i < 40; i++)
            text += "a line of chapter " + std::to_string(chapter) + "\n";
        text += "\n";
    }
    world.write_file("long.txt", text);
    shared::text->set_file("long.txt", 0);
    shared::text->load();
    // 100 bytes past the first line of chapter 25, so the top is inside the chapter, not on its
    // heading.
    shared::plain_text_renderer->go_to_offset(static_cast<uint32_t>(text.find("a line of chapter 25\n") + 100));
    choose(READER_CHAPTERS);
    ASSERT_EQ(chapters->get_places().size(), 40u);
    const Gui* gui = chapters->get_gui();
    // Index 24 is chapter 25, counting from 0.
    EXPECT_EQ(gui->get_selected(), 24);
    for (int i = 0; i < 40; i++) {
        const TextWidget* entry = static_cast<const TextWidget*>(gui->get_widget(i));
        EXPECT_EQ(entry->get_mark() != nullptr, i == 24) << "only the chapter read is marked";
        const std::string shown = entry_text(chapters, i);
        // The ellipsis takes three bytes in UTF-8, hence the last three bytes.
        EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026") << shown;
        // Widths are measured in the big skin font that the list draws with.
        EXPECT_LE(GuiSkin::get_big_font()->get_width_utf8(shown.c_str()), reader_panel::LIST_WIDTH) << shown;
    }
    EXPECT_NE(entry_text(chapters, 24).find("CHAPTER 25. IN WHICH"), std::string::npos);

    press(BUTTON_R);
    // How far one R press moved, taken as the page size for the L checks.
    const int page = gui->get_selected() - 24;
    EXPECT_GT(page, 3) << "R moves a screen down";
    press(BUTTON_L);
    EXPECT_EQ(gui->get_selected(), 24);
    press(BUTTON_L);
    // A second L goes a full page above where R started.
    EXPECT_EQ(gui->get_selected(), 24 - page);

    ScreenWorld::set_ticks(5000);
    // The push gives the first step, and the hold keeps Down pressed so that it repeats.
    ScreenWorld::push_pad_button(BUTTON_DOWN);
    ScreenWorld::hold_pad(BUTTON_DOWN);
    // Ten passes of 100 ms each hold Down for one second on the fake clock.
    for (int pass = 0; pass < 10; pass++) {
        world.run_passes(1);
        ScreenWorld::advance_ticks(100);
    }
    ScreenWorld::release_all();
    EXPECT_GT(gui->get_selected(), 24 - page + 3) << "a held Down repeats";
    press(BUTTON_B);
    EXPECT_EQ(world.current_state(), STATE_READER);
}

// Opened while the book is still being laid out, the list holds the chapters found so far and takes
// in the others as the layout goes on, selecting the chapter read once it is found.
TEST_F(ReaderMenuTest, TheChapterListGrowsWhileTheBookIsLaidOut)
{
    std::string text;
    for (int chapter = 1; chapter <= 300; chapter++) {
        text += "CHAPTER " + std::to_string(chapter) + "\n\n";
        for (int i = 0; i < 200; i++)
            text += "a line of chapter " + std::to_string(chapter) + "\n";
        text += "\n";
    }
    world.write_file("long.txt", text);
    shared::text->set_file("long.txt", 0);
    // open, unlike load, leaves the layout unfinished, so the list opens while the later chapters
    // are still unfound.
    ASSERT_EQ(shared::text->open(), Text::LOAD_WHOLE);
    shared::plain_text_renderer->go_to_offset(static_cast<uint32_t>(text.find("a line of chapter 250\n")));
    choose(READER_CHAPTERS);
    const size_t first = chapters->get_places().size();
    // Fewer than 250 found means the chapter being read was not yet known when the list opened.
    EXPECT_LT(first, 250u);
    int passes = 0;
    // At most 100 passes, so the loop ends even if the layout never finishes.
    while (!shared::text->is_laid_out() && passes++ < 100)
        world.run_passes(1);
    ASSERT_EQ(chapters->get_places().size(), 300u);
    // Index 249 is chapter 250, selected only once the layout reached it.
    EXPECT_EQ(chapters->get_gui()->get_selected(), 249);
    EXPECT_NE(static_cast<const TextWidget*>(chapters->get_gui()->get_widget(249))->get_mark(), nullptr);
    press(BUTTON_B);
    EXPECT_EQ(world.current_state(), STATE_READER);
    // B goes to the heading's offset, not to the place being read inside the chapter.
    EXPECT_EQ(shared::plain_text_renderer->top_offset(), text.find("CHAPTER 250\n"));
}

TEST_F(ReaderMenuTest, ABookWithoutChaptersOrBookmarksSaysSoAndOnlyXActs)
{
    // No headings and no marks in this book.
    world.write_file("plain.txt", "just prose\nand more prose\n");
    shared::text->set_file("plain.txt", 0);
    shared::text->load();
    for (PlacesState* places : { chapters, bookmarks }) {
        choose(places == chapters ? READER_CHAPTERS : READER_BOOKMARKS);
        EXPECT_TRUE(places->get_places().empty());
        EXPECT_EQ(entry_text(places, 0), lang_line(places == chapters ? TR_NO_CHAPTERS : TR_NO_BOOKMARKS));
        // The notice row cannot be selected, so B and A below have nothing to act on.
        EXPECT_FALSE(places->get_gui()->get_widget(0)->is_selectable());
        EXPECT_EQ(std::string(places->get_help()), lang_line(TR_BACK_HELP));
        press(BUTTON_B);
        press(BUTTON_A);
        EXPECT_EQ(world.current_state(), places == chapters ? STATE_CHAPTERS : STATE_BOOKMARKS);
        // The first X returns to the menu and the second to the book.
        press(BUTTON_X);
        press(BUTTON_X);
    }
}

TEST_F(ReaderMenuTest, YAddsABookmarkAtTheTopLineAndSaysSoForAMoment)
{
    // A clock that does not start at zero.
    ScreenWorld::set_ticks(1000);
    shared::text->go_to_line(30);
    reader->redraw();
    press(BUTTON_Y);
    EXPECT_EQ(marks(), std::vector<uint32_t> { offset_of("first part line 24\n") });
    ASSERT_NE(Saying::current(), nullptr);
    EXPECT_EQ(std::string(Saying::current()), lang_line(TR_BOOKMARK_ADDED));
    EXPECT_EQ(reader->rest_limit(), Saying::MS) << "the loop wakes when the saying must go";
    press(BUTTON_Y);
    // Y on a line already marked says so and adds no second mark.
    EXPECT_EQ(std::string(Saying::current()), lang_line(TR_BOOKMARK_EXISTS));
    EXPECT_EQ(marks().size(), 1u);
    // The saying goes after its moment, even with the status line hidden.
    shared::options->set_showstatus(false);
    // One millisecond short of the moment, so the saying is still there.
    ScreenWorld::advance_ticks(Saying::MS - 1);
    world.run_passes(1);
    EXPECT_NE(Saying::current(), nullptr);
    // The status row still shows the saying's background, though the status line is hidden.
    EXPECT_EQ(ScreenWorld::pixel(315, ReaderState::STATUS_Y + 2), ScreenWorld::on_screen(SMALL_BG));
    ScreenWorld::advance_ticks(1);
    world.run_passes(1);
    EXPECT_EQ(Saying::current(), nullptr);
    // Once the saying is gone, the hidden status line leaves that pixel to the page.
    EXPECT_NE(ScreenWorld::pixel(315, ReaderState::STATUS_Y + 2), ScreenWorld::on_screen(SMALL_BG));

    // With the clock set back a minute, a saying still lasts its moment and no longer.
    press(BUTTON_Y);
    ASSERT_NE(Saying::current(), nullptr);
    // Setting the clock back must not make the saying last a minute more.
    ScreenWorld::set_ticks(ScreenWorld::ticks() - 60000);
    world.run_passes(1);
    EXPECT_NE(Saying::current(), nullptr);
    EXPECT_LE(reader->rest_limit(), Saying::MS);
    ScreenWorld::advance_ticks(Saying::MS);
    world.run_passes(1);
    EXPECT_EQ(Saying::current(), nullptr);
}

TEST_F(ReaderMenuTest, TheBookmarkListGoesToAMarkWithBAndRemovesOneWithA)
{
    // Marks are added out of line order, and the list is compared with them as stored.
    for (int line : { 80, 10, 45 }) {
        shared::text->go_to_line(static_cast<unsigned long>(line));
        press(BUTTON_Y);
    }
    const std::vector<uint32_t> marked = marks();
    ASSERT_EQ(marked.size(), 3u);
    choose(READER_BOOKMARKS);
    ASSERT_EQ(world.current_state(), STATE_BOOKMARKS);
    EXPECT_EQ(bookmarks->get_places(), marked);
    EXPECT_EQ(std::string(bookmarks->get_help()), lang_line(TR_BOOKMARKS_HELP));
    // The middle one goes, the file with it, and the list keeps its place.
    press(BUTTON_DOWN);
    press(BUTTON_A);
    EXPECT_EQ(marks(), (std::vector<uint32_t> { marked[0], marked[2] }));
    EXPECT_EQ(bookmarks->get_places(), marks());
    // The selection stays at row 1, which now holds what was the third mark.
    EXPECT_EQ(bookmarks->get_gui()->get_selected(), 1);
    // A fresh object read from the file shows that the removal was written, not just held in
    // memory.
    Bookmarks file(BOOKMARKS_FILE);
    file.load();
    EXPECT_EQ(file.of("book.txt"), marks());
    press(BUTTON_B);
    EXPECT_EQ(world.current_state(), STATE_READER);
    // B goes to the selected mark, the old third one.
    EXPECT_EQ(top(), marked[2]);
}

TEST_F(ReaderMenuTest, ABookmarkPointsAtTheSameLineAfterARestartAndInALargerType)
{
    shared::text->go_to_line(100);
    press(BUTTON_Y);
    const uint32_t marked = marks().at(0);
    const std::string line_text = "second part line";
    // Checks that the stored offset is where a "second part line" begins in the book's bytes.
    ASSERT_EQ(book_text().compare(marked, line_text.size(), line_text), 0);

    // A restart: the marks are read again from their file.
    delete shared::bookmarks;
    // A new object replaces the shared one and reads its marks from the file alone.
    shared::bookmarks = new Bookmarks(BOOKMARKS_FILE);
    shared::bookmarks->load();
    // Back to the start, so the jump to the mark is visible.
    shared::text->go_to_line(0);
    choose(READER_LARGER_TYPE);
    ASSERT_EQ(shared::text_font->get_height(), 16);
    choose(READER_BOOKMARKS);
    // The only mark is the one selected when the list opens.
    press(BUTTON_B);
    EXPECT_EQ(top(), marked);
}

}
