#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "data/History.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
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

class LoadingStateTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        loading = new LoadingState();
        world.add_state(loading, STATE_LOADING);
        // 99 lines and the empty one after the last line feed: 100 lines of 12 pixels, so with
        // the 240-pixel page the last position is 960.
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
    struct Case {
        std::string history;
        float percent;
        int position;
    };
    const Case cases[] = {
        { "25 book.txt\n", 25, 240 },
        { "10 other.txt\n50 book.txt\n75 third.txt\n", 50, 480 },
        // Equal names: every match is applied, so the last one decides.
        { "10 book.txt\n30 other.txt\n60 book.txt\n", 60, 576 },
        { "60 book.txt\n30 other.txt\n10 book.txt\n", 10, 96 },
        // Names are compared byte for byte.
        { "50 BOOK.TXT\n40 ./book.txt\n30 book.txt \n", 0, 0 },
        { "", 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.history);
        // A leftover position from the previous case must not survive the load.
        shared::plain_text_renderer->go_to_line(30);
        load(c.history);
        EXPECT_EQ(world.current_state(), STATE_READER);
        EXPECT_EQ(shared::plain_text_renderer->get_position(), c.position);
        EXPECT_NEAR(shared::text->get_percent(), c.percent, 0.01);
        shared::app->change_to_state(STATE_LOADING);
        world.run_passes(1);
    }
}

TEST_F(LoadingStateTest, EveryVisitReloadsTheFontTheOptionsName)
{
    fixture::make_font_bmp(world.path("fonts/Tall.bmp"), std::vector<int>(144, 3), 20, SEPARATOR, PAGE, DOC_INK);
    load("");
    ASSERT_EQ(shared::text_font->get_height(), DOC_H);

    shared::options->set_font("Tall");
    shared::app->change_to_state(STATE_LOADING);
    world.run_passes(2);

    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(shared::text_font->get_height(), 20);
    // The document was laid out again in the new font: 100 lines of 20 pixels, less one page.
    shared::text->go_to_percent(100);
    EXPECT_EQ(shared::plain_text_renderer->get_position(), 100 * 20 - 240);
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

}
