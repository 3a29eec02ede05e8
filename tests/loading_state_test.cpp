#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/InputSeam.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/History.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "states/LoadingBar.h"
#include "data/PlaceStore.h"
#include "states/LoadingState.h"
#include "support/ScreenFixture.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <string>
#include <vector>

using namespace screen_fixture;

namespace {

// A document of `count` short lines, one laid-out line each.
std::string book(int count)
{
    std::string text;
    for (int i = 0; i < count; i++)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

// The row through the middle of the loading bar.
int bar_row()
{
    return LoadingBar::top(140) + LoadingBar::HEIGHT / 2;
}

// How many pixels of the bar's row, from its left end on, are in the selection colour.
int bar_width_on_screen()
{
    int width = 0;
    while (width < 320 && ScreenWorld::pixel(width, bar_row()) != ScreenWorld::on_screen(SELECTION))
        width++;
    const int left = width;
    while (width < 320 && ScreenWorld::pixel(width, bar_row()) == ScreenWorld::on_screen(SELECTION))
        width++;
    if (width > left) {
        EXPECT_EQ(left, LoadingBar::LEFT);
    }
    return width - left;
}

// What the screen showed each time the loading read the clock, which moves on 40 ms at every reading.
struct Sample {
    Uint32 ms;
    int bar_width;
};
std::vector<Sample> samples;

Uint32 clock_that_watches_the_screen()
{
    samples.push_back({ ScreenWorld::ticks(), bar_width_on_screen() });
    ScreenWorld::advance_ticks(40);
    return ScreenWorld::ticks();
}

class LoadingStateTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        loading = new LoadingState();
        world.add_state(loading, STATE_LOADING);
        // 99 lines and the empty one after the last line feed: 100 lines of 12 pixels, so with
        // the status line, on by default, the page holds 19 of them and the last top line is 81.
        world.write_file("book.txt", book(99));
    }

    // Names the file as the selector and the history screen do, then runs the screen's one pass.
    void load(const std::string& history_file)
    {
        world.write_file("history.dat", history_file);
        shared::history->load();
        shared::text->set_file("book.txt", 0);
        world.run_passes(1, STATE_LOADING);
    }

    LoadingState* loading { nullptr };
};

TEST_F(LoadingStateTest, LoadsFontAndDocumentThenHandsOverToTheReader)
{
    load("");

    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_TRUE(shared::text_font->loaded());
    EXPECT_EQ(shared::text_font->get_height(), DOC_H);
    EXPECT_EQ(shared::plain_text_renderer->get_line_count(), 100);
    EXPECT_EQ(shared::plain_text_renderer->get_position(), 0);
    EXPECT_EQ(std::string(loading->get_message()), lang_line(TR_LOADING));

    // The message stays on the screen: "T14", 12 pixels wide, centred on (160, 140).
    const int left = 160 - 3 * SMALL_GLYPH_W / 2;
    const int top = 140 - SMALL_H / 2;
    EXPECT_EQ(ScreenWorld::pixel(left, top + 1), ScreenWorld::on_screen(SMALL_INK));
    EXPECT_EQ(ScreenWorld::pixel(left + 3 * SMALL_GLYPH_W - 1, top + SMALL_H - 1), ScreenWorld::on_screen(SMALL_INK));
    EXPECT_EQ(ScreenWorld::pixel(left - 1, top + 1), ScreenWorld::on_screen(BACKGROUND));
    EXPECT_EQ(ScreenWorld::pixel(left, top), ScreenWorld::on_screen(BACKGROUND));
}

TEST_F(LoadingStateTest, RestoresThePositionTheHistoryHoldsForExactlyThisName)
{
    // The per cents of top lines 20, 40, 48 and 8 of the 81, as the reader writes them.
    struct Case {
        std::string history;
        int line;
    };
    const Case cases[] = {
        { "24.6914 book.txt\n", 20 },
        { "10 other.txt\n49.3827 book.txt\n75 third.txt\n", 40 },
        // Equal names: every match is applied, so the last one decides.
        { "10 book.txt\n30 other.txt\n59.2593 book.txt\n", 48 },
        { "59.2593 book.txt\n30 other.txt\n9.87654 book.txt\n", 8 },
        // Names are compared byte for byte.
        { "50 BOOK.TXT\n40 ./book.txt\n30 book.txt \n", 0 },
        { "", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.history);
        // A leftover position from the previous case must not survive the load.
        shared::plain_text_renderer->go_to_line(30);
        load(c.history);
        EXPECT_EQ(world.current_state(), STATE_READER);
        EXPECT_EQ(shared::plain_text_renderer->get_position(), c.line * DOC_H);
        EXPECT_NEAR(shared::text->get_percent(), 100.0f * c.line / 81, 0.01);
        shared::app->change_to_state(STATE_LOADING);
        world.run_passes(1);
    }
}

// The reader wrote the per cent for the page it showed, with or without the status line; the book
// reopens at the line it was left at, even when the last page laid out had the other height.
TEST_F(LoadingStateTest, ReopensAtTheTopLineLeftWithOrWithoutTheStatusLine)
{
    struct Case {
        bool status;
        int page_before;
        const char* percent;
    };
    // Line 900 of 1000: the per cent of 900 / (1000 - 19) and of 900 / (1000 - 20).
    const Case cases[] = { { true, 240, "91.7431" }, { false, 228, "91.8367" } };
    world.write_file("book.txt", book(999));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        shared::options->set_showstatus(c.status);
        shared::text->set_viewport_height(c.page_before);
        load(std::string(c.percent) + " book.txt\n");
        EXPECT_EQ(shared::plain_text_renderer->get_position(), 900 * DOC_H);
        shared::app->change_to_state(STATE_LOADING);
        world.run_passes(1);
    }
}

TEST_F(LoadingStateTest, EveryVisitReloadsTheFontTheOptionsName)
{
    fixture::make_font_bmp(world.path("fonts/Tall.bmp"), std::vector<int>(glyph_table::SHORT_SIZE, 3), 20, SEPARATOR, PAGE,
        DOC_INK);
    load("");
    ASSERT_EQ(shared::text_font->get_height(), DOC_H);

    shared::options->set_font("Tall");
    shared::app->change_to_state(STATE_LOADING);
    world.run_passes(2);

    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(shared::text_font->get_height(), 20);
    // The document was laid out again in the new font: 100 lines of 20 pixels, of which the page
    // above the status line holds 11.
    shared::text->go_to_percent(100);
    EXPECT_EQ(shared::plain_text_renderer->get_position(), (100 - 11) * 20);
}

TEST_F(LoadingStateTest, TheFontReadForOneBookServesTheNextWithoutBeingReadAgain)
{
    load("");
    ASSERT_EQ(shared::text_font->get_height(), DOC_H);
    // Another picture under the same name: the font already read is kept, so the next book opens
    // without reading and converting it again.
    fixture::make_font_bmp(world.path("fonts/" + shared::options->get_font() + ".bmp"),
        std::vector<int>(glyph_table::SHORT_SIZE, 3), 20, SEPARATOR, PAGE, DOC_INK);
    shared::app->change_to_state(STATE_LOADING);
    world.run_passes(2);
    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(shared::text_font->get_height(), DOC_H);
}

TEST_F(LoadingStateTest, ButtonsPressedDuringTheLoadAreIgnored)
{
    for (int button : { BUTTON_START, BUTTON_B, BUTTON_X, BUTTON_DOWN })
        ScreenWorld::push_pad_button(button);
    load("");
    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(shared::plain_text_renderer->get_position(), 0);
    EXPECT_TRUE(shared::options->get_showstatus());
}

// A book opened at a per cent of its lines, with no place kept for it, is laid out whole first.
TEST_F(LoadingStateTest, ABookThatTakesAWhileShowsAGrowingBarThatEndsFull)
{
    // About 1.9 MB: progress every 64 KB, so the clock reads about 30 times, 40 ms apart.
    world.write_file("big.txt", book(200000));
    world.write_file("history.dat", "50 big.txt\n");
    shared::history->load();
    samples.clear();
    InputSeam::ticks = clock_that_watches_the_screen;
    shared::text->set_file("big.txt", 0);
    world.run_passes(1, STATE_LOADING);
    InputSeam::ticks = ScreenWorld::ticks;

    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(shared::plain_text_renderer->get_line_count(), 200001);
    ASSERT_GT(samples.size(), 20u);
    bool shown = false;
    int widths = 0;
    Uint32 last_change = 0;
    for (size_t i = 1; i < samples.size(); i++) {
        const Sample& s = samples[i];
        const Sample& before = samples[i - 1];
        SCOPED_TRACE(s.ms);
        // Nothing before a quarter of a second (each sample shows what the reading before drew).
        if (before.ms - samples[0].ms < LoadingBar::SHOW_AFTER_MS) {
            EXPECT_EQ(s.bar_width, 0);
        }
        EXPECT_GE(s.bar_width, before.bar_width);
        if (s.bar_width != before.bar_width) {
            if (shown) {
                EXPECT_GE(before.ms - last_change, LoadingBar::CHANGE_EVERY_MS);
            }
            shown = true;
            last_change = before.ms;
            widths++;
        }
    }
    EXPECT_GE(widths, 5);
    // The last report fills the bar, and the message is still there above it.
    EXPECT_EQ(bar_width_on_screen(), LoadingBar::FULL_WIDTH);
    EXPECT_EQ(ScreenWorld::pixel(160, 140), ScreenWorld::on_screen(SMALL_INK));
    EXPECT_GT(LoadingBar::top(140), 140 + SMALL_H / 2);
    // Under the bar and beside it the background stays.
    EXPECT_EQ(ScreenWorld::pixel(LoadingBar::LEFT - 1, bar_row()), ScreenWorld::on_screen(BACKGROUND));
    EXPECT_EQ(ScreenWorld::pixel(160, LoadingBar::top(140) + LoadingBar::HEIGHT), ScreenWorld::on_screen(BACKGROUND));
}

// A big book opened from its start, at the place kept for it, or from the file list (its history
// entry at 0 while a place is still kept) shows its page at once with only a little of it laid out
// and no bar; the reader lays out the rest.
TEST_F(LoadingStateTest, ABigBookOpensAtOnceWhereverItWasLeft)
{
    const std::string text = book(200000);
    world.write_file("big.txt", text);
    const uint32_t place = 1500000;
    const struct {
        const char* history;
        uint32_t top;
    } cases[] = {
        { "", 0 },
        { "77.5 big.txt\n", static_cast<uint32_t>(text.rfind('\n', place - 1) + 1) },
        { "0 big.txt\n", 0 },
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.history);
        world.write_file("history.dat", c.history);
        shared::history->load();
        if (!first) {
            shared::places->remember("big.txt", Place(place, 7750));
            shared::app->change_to_state(STATE_LOADING);
            world.run_passes(1);
        }
        first = false;
        samples.clear();
        InputSeam::ticks = clock_that_watches_the_screen;
        shared::text->set_file("big.txt", 0);
        world.run_passes(1, STATE_LOADING);
        InputSeam::ticks = ScreenWorld::ticks;
        EXPECT_EQ(world.current_state(), STATE_READER);
        EXPECT_EQ(bar_width_on_screen(), 0);
        EXPECT_LT(samples.size(), 3u);
        EXPECT_TRUE(shared::text->is_whole());
        EXPECT_FALSE(shared::text->is_laid_out());
        const PlainTextRenderer& renderer = *shared::plain_text_renderer;
        EXPECT_EQ(renderer.top_offset(), c.top);
        EXPECT_LT(renderer.get_line_count(), 10000);
        EXPECT_LT(renderer.laid_out_bytes(), 64 * 1024u);
    }
}

TEST_F(LoadingStateTest, ASmallBookShowsNoBar)
{
    samples.clear();
    InputSeam::ticks = clock_that_watches_the_screen;
    load("");
    InputSeam::ticks = ScreenWorld::ticks;

    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_FALSE(loading->get_bar().shown());
    EXPECT_EQ(bar_width_on_screen(), 0);
    for (const Sample& s : samples)
        EXPECT_EQ(s.bar_width, 0);
}

// The bar's rules, report by report: (clock, bytes laid out, size) -> whether it changes, and its width.
TEST(LoadingBarTest, ShowsLateChangesSeldomAndEndsFull)
{
    struct Step {
        Uint32 ms;
        size_t done;
        size_t total;
        bool changes;
        int width;
    };
    const Step steps[] = {
        { 100, 10, 100, false, -1 },
        { 249, 20, 100, false, -1 },
        { 250, 25, 100, true, 50 },
        { 300, 50, 100, false, 50 },  // too soon after the last change
        { 350, 25, 100, false, 50 },  // the same width
        { 360, 50, 100, true, 100 },
        { 400, 51, 100, false, 100 }, // too soon
        { 461, 99, 100, true, 198 },
        { 470, 100, 100, true, 200 }, // the end always shows, however soon
        { 480, 100, 100, false, 200 },
    };
    ScreenWorld world;
    ASSERT_TRUE(world.ok());
    ScreenWorld::set_ticks(0);
    LoadingBar bar;
    bar.start();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.ms);
        ScreenWorld::set_ticks(step.ms);
        EXPECT_EQ(bar.update(step.done, step.total), step.changes);
        EXPECT_EQ(bar.get_width(), step.width);
    }
    // A small book: its last report comes before a quarter of a second, and nothing shows.
    ScreenWorld::set_ticks(1000);
    bar.start();
    ScreenWorld::set_ticks(1200);
    EXPECT_FALSE(bar.update(100, 100));
    EXPECT_FALSE(bar.shown());
}

}
