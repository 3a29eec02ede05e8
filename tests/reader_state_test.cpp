#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/History.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "data/Translation.h"
#include "states/ReaderState.h"
#include "states/Saying.h"
#include "support/ScreenFixture.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <string>
#include <unistd.h>
#include <vector>

using namespace screen_fixture;

namespace {

constexpr int LINE = DOC_H;
// With the status line the page holds 228 / 12 = 19 whole lines.
constexpr int PAGE_WITH_STATUS = 19 * DOC_H;

class ReaderStateTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        reader = new ReaderState();
        world.add_state(reader, STATE_READER);
        open("book.txt");
    }

    // Lays out a document of 99 short lines (100 laid-out lines with the empty last one), as the
    // loading screen does; with the status line the last position is (100 - 19) * 12 = 972.
    void open(const std::string& name)
    {
        std::string text;
        for (int i = 0; i < 99; i++)
            text += "line " + std::to_string(i) + "\n";
        world.write_file(name, text);
        shared::text_font->load(std::string("fonts/") + NAME + ".bmp", glyph_table::short_form());
        shared::text->set_file(name, 0);
        shared::text->load();
    }

    static int position() { return shared::plain_text_renderer->get_position(); }

    // Whether one pass of the reader moved the document.
    bool pass_moves()
    {
        int before = position();
        reader->think(false);
        return position() != before;
    }

    // The number of pixels of the (on-screen) colour c in a row, from x over `width` pixels.
    static int count_in_row(int x, int y, int width, fixture::Rgb c)
    {
        return fixture::count_color(shared::screen, x, y, width, 1, ScreenWorld::on_screen(c));
    }

    ReaderState* reader { nullptr };
};

TEST_F(ReaderStateTest, AHeldButtonStepsAtOnceThenAfter200MsThen5MsLessEachTimeDownTo10)
{
    std::vector<Uint32> delays;
    for (Uint32 d = 200; d >= 15; d -= 5)
        delays.push_back(d);
    for (int i = 0; i < 3; i++)
        delays.push_back(10);

    // The second start lets the millisecond clock wrap around during the run.
    for (Uint32 start : { Uint32(1000), Uint32(0xFFFFFFFFu - 1500) }) {
        SCOPED_TRACE(start);
        shared::text->go_to_line(0);
        ScreenWorld::set_ticks(start);
        ScreenWorld::hold_pad(BUTTON_DOWN);
        reader->think(true);
        ASSERT_EQ(position(), LINE);
        for (Uint32 delay : delays) {
            SCOPED_TRACE(delay);
            EXPECT_EQ(reader->get_repeat_delay(), delay);
            ScreenWorld::advance_ticks(1);
            EXPECT_FALSE(pass_moves());
            ScreenWorld::advance_ticks(delay - 2);
            EXPECT_FALSE(pass_moves());
            ScreenWorld::advance_ticks(1);
            EXPECT_TRUE(pass_moves());
        }
        EXPECT_EQ(position(), LINE * (1 + static_cast<int>(delays.size())));
        ScreenWorld::release_all();
    }
}

TEST_F(ReaderStateTest, ReleasingResetsTheRepeatWhileChangingButtonsKeepsIt)
{
    ScreenWorld::hold_pad(BUTTON_DOWN);
    world.run_passes(1, STATE_READER);
    ASSERT_EQ(position(), LINE);
    ScreenWorld::advance_ticks(200);
    ASSERT_TRUE(pass_moves());
    EXPECT_EQ(reader->get_repeat_delay(), 195u);

    // A short press: one pass with nothing held, and the next press steps at once.
    ScreenWorld::release_all();
    EXPECT_FALSE(pass_moves());
    EXPECT_EQ(reader->get_repeat_delay(), 0u);
    ScreenWorld::hold_key(SDLK_DOWN);
    EXPECT_TRUE(pass_moves());
    EXPECT_EQ(position(), 3 * LINE);

    // From the Down key to the Up button with no pass in between: the 200 ms wait stays.
    ScreenWorld::release_all();
    ScreenWorld::hold_pad(BUTTON_UP);
    ScreenWorld::advance_ticks(199);
    EXPECT_FALSE(pass_moves());
    ScreenWorld::advance_ticks(1);
    EXPECT_TRUE(pass_moves());
    EXPECT_EQ(position(), 2 * LINE);
}

TEST_F(ReaderStateTest, HeldButtonsMoveByThePriorityTable)
{
    struct Case {
        std::vector<int> pads;
        std::vector<int> keys;
        int moved;
    };
    const Case cases[] = {
        { { BUTTON_DOWN }, {}, LINE },
        { {}, { SDLK_DOWN }, LINE },
        { { BUTTON_UP }, {}, -LINE },
        { {}, { SDLK_UP }, -LINE },
        { { BUTTON_R }, {}, PAGE_WITH_STATUS },
        { { BUTTON_L }, {}, PAGE_WITH_STATUS },
        { { BUTTON_RIGHT }, {}, PAGE_WITH_STATUS },
        { {}, { SDLK_r }, PAGE_WITH_STATUS },
        { { BUTTON_LEFT }, {}, -PAGE_WITH_STATUS },
        { {}, { SDLK_l }, -PAGE_WITH_STATUS },
        // Several held: the first row of the table that matches wins.
        { { BUTTON_DOWN, BUTTON_UP }, {}, LINE },
        { { BUTTON_UP }, { SDLK_DOWN }, LINE },
        { { BUTTON_UP, BUTTON_R }, {}, -LINE },
        { { BUTTON_LEFT, BUTTON_L }, {}, PAGE_WITH_STATUS },
        { { BUTTON_LEFT }, { SDLK_r }, PAGE_WITH_STATUS },
        // Nothing that moves.
        { { BUTTON_A, BUTTON_B, BUTTON_X, BUTTON_Y, BUTTON_START, BUTTON_SELECT }, {}, 0 },
        { { BUTTON_UPLEFT, BUTTON_DOWNRIGHT, BUTTON_UPRIGHT, BUTTON_DOWNLEFT }, {}, 0 },
        { {}, { SDLK_LEFT, SDLK_RIGHT, SDLK_x, SDLK_RETURN }, 0 },
        { {}, {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.pads) + " keys " + ::testing::PrintToString(c.keys));
        ScreenWorld::release_all();
        for (int pad : c.pads)
            ScreenWorld::hold_pad(pad);
        for (int key : c.keys)
            ScreenWorld::hold_key(key);
        shared::text->go_to_line(40);
        reader->think(true);
        EXPECT_EQ(position() - 40 * LINE, c.moved);
    }
}

TEST_F(ReaderStateTest, XTogglesTheStatusLineAndThePageHeight)
{
    world.run_passes(1, STATE_READER);
    ASSERT_TRUE(shared::options->get_showstatus());
    EXPECT_EQ(shared::plain_text_renderer->get_lines_per_page(), 19);
    for (int y = 228; y < 240; y++)
        EXPECT_EQ(ScreenWorld::pixel(319, y), ScreenWorld::on_screen(SMALL_BG)) << y;
    EXPECT_EQ(ScreenWorld::pixel(319, 227), ScreenWorld::on_screen(PAGE));

    ScreenWorld::push_key(SDLK_x);
    world.run_passes(1);
    EXPECT_FALSE(shared::options->get_showstatus());
    EXPECT_EQ(shared::plain_text_renderer->get_lines_per_page(), 20);
    EXPECT_EQ(fixture::count_color(shared::screen, 0, 228, 320, 12, ScreenWorld::on_screen(SMALL_BG)), 0);
    // The twentieth line now fills the bottom rows.
    EXPECT_EQ(ScreenWorld::pixel(1, 232), ScreenWorld::on_screen(DOC_INK));
    EXPECT_EQ(ScreenWorld::pixel(319, 239), ScreenWorld::on_screen(PAGE));

    ScreenWorld::push_pad_button(BUTTON_X);
    world.run_passes(1);
    EXPECT_TRUE(shared::options->get_showstatus());
    EXPECT_EQ(shared::plain_text_renderer->get_lines_per_page(), 19);
    EXPECT_EQ(ScreenWorld::pixel(319, 239), ScreenWorld::on_screen(SMALL_BG));

    // The choice lasts for the run but is not saved.
    EXPECT_TRUE(shared::options->has_changed());
    EXPECT_EQ(world.read_file("vellum.cfg"), "<missing>");
    EXPECT_EQ(world.current_state(), STATE_READER);
}

TEST_F(ReaderStateTest, EntryAppliesTheStatusSettingOfTheOptions)
{
    shared::options->set_showstatus(false);
    world.run_passes(1, STATE_READER);
    EXPECT_EQ(shared::plain_text_renderer->get_lines_per_page(), 20);
    EXPECT_EQ(fixture::count_color(shared::screen, 0, 228, 320, 12, ScreenWorld::on_screen(SMALL_BG)), 0);
}

TEST_F(ReaderStateTest, StatusLineShowsThePercentageAndTheNameDecoded)
{
    // "x" and é, two glyphs, both when the name is UTF-8 and when it is ISO 8859-1; byte for byte the
    // UTF-8 name would be five (Ã as A, © as (c)).
    for (const char* name : { "x\xC3\xA9", "x\xE9" }) {
        open(name);
        shared::text->go_to_percent(25);
        world.run_passes(1, STATE_READER);

        const int row = 228 + 4;
        // "25.00%": six glyphs from x 0, then the bar.
        EXPECT_EQ(count_in_row(0, row, 6 * SMALL_GLYPH_W, SMALL_INK), 6 * SMALL_GLYPH_W);
        EXPECT_EQ(ScreenWorld::pixel(6 * SMALL_GLYPH_W, row), ScreenWorld::on_screen(SMALL_BG));
        // The name from x 50.
        EXPECT_EQ(ScreenWorld::pixel(ReaderState::NAME_X - 1, row), ScreenWorld::on_screen(SMALL_BG));
        EXPECT_EQ(count_in_row(ReaderState::NAME_X, row, 320 - ReaderState::NAME_X, SMALL_INK), 2 * SMALL_GLYPH_W);
        EXPECT_EQ(ScreenWorld::pixel(ReaderState::NAME_X, row), ScreenWorld::on_screen(SMALL_INK));
    }
}

TEST_F(ReaderStateTest, AStatusPathTooWideIsCutAtItsLeft)
{
    // 78 characters, 312 pixels, for 270: an ellipsis (three dots in this font) and the last 64.
    open(std::string(70, 'd') + "/end.txt");
    world.run_passes(1, STATE_READER);
    const int row = 228 + 4;
    EXPECT_EQ(count_in_row(ReaderState::NAME_X, row, 320 - ReaderState::NAME_X, SMALL_INK), 67 * SMALL_GLYPH_W);
    EXPECT_EQ(ScreenWorld::pixel(ReaderState::NAME_X + 67 * SMALL_GLYPH_W - 1, row), ScreenWorld::on_screen(SMALL_INK));
}

TEST_F(ReaderStateTest, StartRecordsTheShownPercentageInTheHistoryAndReturnsToTheMenu)
{
    world.write_file("history.dat", "12 other.txt\n80 book.txt\n");
    shared::history->load();
    shared::text->go_to_line(30);
    world.run_passes(1, STATE_READER);
    ASSERT_FLOAT_EQ(shared::text->get_percent(), 100.0f * 30 / 81);

    ScreenWorld::push_key(SDLK_RETURN);
    world.run_passes(1);

    EXPECT_EQ(world.current_state(), STATE_MENU);
    ASSERT_EQ(shared::history->get_item_count(), 2);
    EXPECT_EQ(shared::history->get_item_filename(1), "book.txt");
    EXPECT_FLOAT_EQ(shared::history->get_item_percent(1), 37.037f);
    EXPECT_EQ(world.read_file("history.dat"), "12 other.txt\n37.037 book.txt\n");
}

// A book cut short while it is on screen (copied over, its card taken out) ends neither the program
// nor the history's entry: the reader goes back to the file list at the next page it draws.
TEST_F(ReaderStateTest, BookCutShortWhileShownGoesBackToTheFileListWritingNothing)
{
    world.write_file("history.dat", "80 book.txt\n");
    shared::history->load();
    world.run_passes(1, STATE_READER);
    ASSERT_EQ(world.current_state(), STATE_READER);
    ASSERT_EQ(truncate(world.path("book.txt").c_str(), 0), 0);

    ScreenWorld::hold_pad(BUTTON_R);
    world.run_passes(2);
    EXPECT_EQ(world.current_state(), STATE_SELECTOR);
    EXPECT_TRUE(shared::text->book_lost());
    EXPECT_EQ(world.read_file("history.dat"), "80 book.txt\n");
}

// A book opened with only its page laid out is laid out a slice a pass while the reader rests (it
// does not rest meanwhile); a press is answered in the pass after the slice, the page is kept
// when the layout from the start reaches it, and the per cent stops being a share of the bytes.
TEST_F(ReaderStateTest, ABookIsLaidOutWhileTheReaderRestsAndAPressIsAnsweredMeanwhile)
{
    std::string text;
    for (int i = 0; i < 100000; i++)
        text += "line " + std::to_string(i) + "\n";
    world.write_file("big.txt", text);
    shared::text->set_file("big.txt", 0);
    ASSERT_EQ(shared::text->open(), Text::LOAD_WHOLE);
    const uint32_t place = static_cast<uint32_t>(text.find("line 70000\n"));
    shared::plain_text_renderer->go_to_offset(place);
    world.run_passes(1, STATE_READER);
    EXPECT_EQ(reader->rest_limit(), 0u);
    EXPECT_FALSE(shared::text->is_laid_out());
    EXPECT_NEAR(shared::text->get_percent(), 100.0 * place / text.size(), 0.001);

    ScreenWorld::push_pad_button(BUTTON_R);
    ScreenWorld::hold_pad(BUTTON_R);
    world.run_passes(1);
    ScreenWorld::hold_pad(BUTTON_R, false);
    const uint32_t moved = shared::plain_text_renderer->top_offset();
    EXPECT_EQ(moved, text.find("line 70019\n"));
    EXPECT_FALSE(shared::text->is_laid_out());

    // Two passes so far, a slice each.
    int passes = 2;
    while (!shared::text->is_laid_out() && passes < 100) {
        world.run_passes(1);
        passes++;
    }
    EXPECT_TRUE(shared::text->is_laid_out());
    EXPECT_EQ(passes, static_cast<int>(text.size() / (32 * 1024)) + 1);
    EXPECT_GT(reader->rest_limit(), 1000u);
    EXPECT_EQ(shared::plain_text_renderer->top_offset(), moved);
    EXPECT_EQ(position(), 70019 * LINE);
    EXPECT_FLOAT_EQ(shared::text->get_percent(), 100.0f * 70019 / (100001 - 19));
}

// Cut short while the reader lays it out, the book is closed as one cut short while shown.
TEST_F(ReaderStateTest, BookCutShortWhileLaidOutGoesBackToTheFileList)
{
    std::string text;
    for (int i = 0; i < 100000; i++)
        text += "line " + std::to_string(i) + "\n";
    world.write_file("big.txt", text);
    world.write_file("history.dat", "80 book.txt\n");
    shared::history->load();
    shared::text->set_file("big.txt", 0);
    ASSERT_EQ(shared::text->open(), Text::LOAD_WHOLE);
    shared::plain_text_renderer->go_to_offset(0);
    world.run_passes(2, STATE_READER);
    ASSERT_EQ(world.current_state(), STATE_READER);
    ASSERT_EQ(truncate(world.path("big.txt").c_str(), 4096), 0);

    world.run_passes(3);
    EXPECT_EQ(world.current_state(), STATE_SELECTOR);
    EXPECT_TRUE(shared::text->book_lost());
    ASSERT_NE(Saying::current(), nullptr);
    EXPECT_EQ(std::string(Saying::current()), lang_line(TR_BOOK_LOST));
    EXPECT_EQ(world.read_file("history.dat"), "80 book.txt\n");
}

TEST_F(ReaderStateTest, OtherButtonPressesDoNothing)
{
    world.run_passes(1, STATE_READER);
    // SELECT and Y open the reader's menu and add a bookmark: their tests are with the menu's.
    for (int button : { BUTTON_DOWN, BUTTON_R, BUTTON_B, BUTTON_A })
        ScreenWorld::push_pad_button(button);
    world.run_passes(1);
    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(shared::history->get_item_count(), 0);
    EXPECT_TRUE(shared::options->get_showstatus());
}

}
