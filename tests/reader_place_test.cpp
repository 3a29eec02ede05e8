// The reader keeps its place while it is read, and turns its pages by itself: both on the fake
// clock, through the engine's real loop, whose sleeps move the clock.
#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/InputSeam.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/History.h"
#include "data/AtomicFile.h"
#include "data/Options.h"
#include "data/PlaceStore.h"
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "states/LoadingState.h"
#include "states/ReaderMenuState.h"
#include "states/ReaderState.h"
#include "states/Saying.h"
#include "support/ScreenFixture.h"
#include "support/TestFiles.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace screen_fixture;
namespace fs = std::filesystem;

namespace {

std::function<void(Uint32)> on_sleep;
void scripted_sleep(Uint32 ms) { on_sleep(ms); }

bool event_waiting()
{
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0;
}

int position() { return shared::plain_text_renderer->get_position(); }

std::string history_file() { return test_files::read_file("history.dat"); }

class ReaderPlaceTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        reader = new ReaderState();
        world.add_state(reader, STATE_READER);
        open_book(2000);
        InputSeam::sleep = scripted_sleep;
    }
    void TearDown() override { on_sleep = nullptr; }

    void open_book(int lines) { open_text(numbered_lines(lines)); }

    void open_text(const std::string& text)
    {
        world.write_file("book.txt", text);
        shared::text_font->load(std::string("fonts/") + NAME + ".bmp", glyph_table::short_form());
        shared::text->set_file("book.txt", 0);
        shared::text->load();
    }

    static std::string numbered_lines(int count)
    {
        std::string text;
        for (int i = 0; i < count; i++)
            text += "line " + std::to_string(i) + "\n";
        return text;
    }

    // Runs the real loop on the reader until `until` ms have passed on the fake clock, calling
    // `script` with the time passed before each sleep. Every sleep is checked: it never starts
    // with an event waiting and never exceeds the idle step.
    void run_for(Uint32 until, const std::function<void(Uint32)>& script)
    {
        // Fills the slots no screen was registered in, so that leaving the reader lands somewhere.
        world.run_passes(0, STATE_READER);
        const Uint32 start = ScreenWorld::ticks();
        on_sleep = [&](Uint32 ms) {
            EXPECT_FALSE(event_waiting());
            EXPECT_GT(ms, 0u);
            EXPECT_LE(ms, AppEngine::IDLE_STEP_MS);
            script(ScreenWorld::ticks() - start);
            ScreenWorld::advance_ticks(ms);
            if (ScreenWorld::ticks() - start >= until)
                shared::app->stop();
        };
        shared::app->start(STATE_READER);
    }

    ReaderState* reader { nullptr };
};

// A page every 10 s for two minutes: the place is written 30 s after the first move it does not
// hold yet, so the writes come 30 s apart and each move is on the card within 30 s.
TEST_F(ReaderPlaceTest, ThePlaceIsWrittenThirtySecondsAfterTheFirstMoveNotYetWritten)
{
    std::vector<Uint32> moves;
    std::vector<Uint32> writes;
    int seen = position();
    std::string file = history_file();
    Uint32 next_turn = 0;
    run_for(150000, [&](Uint32 t) {
        ScreenWorld::release_all();
        if (position() != seen) {
            moves.push_back(t);
            seen = position();
        }
        if (history_file() != file) {
            writes.push_back(t);
            file = history_file();
        }
        if (t >= next_turn && next_turn <= 110000) {
            ScreenWorld::hold_pad(BUTTON_R);
            next_turn += 10000;
        }
    });

    ASSERT_EQ(moves.size(), 12u);
    ASSERT_EQ(writes.size(), 3u);
    // Each write falls due 30 s after the first move after the one before (a pass later at most).
    size_t first_unwritten = 0;
    for (Uint32 write : writes) {
        EXPECT_GE(write - moves[first_unwritten], 30000u);
        EXPECT_LE(write - moves[first_unwritten], 30000u + AppEngine::IDLE_STEP_MS);
        while (first_unwritten < moves.size() && moves[first_unwritten] <= write)
            first_unwritten++;
    }
    EXPECT_EQ(first_unwritten, moves.size()) << "the last move was not written";
    shared::history->load();
    ASSERT_EQ(shared::history->get_item_count(), 1);
    EXPECT_EQ(shared::history->get_item_filename(0), "book.txt");
    EXPECT_NEAR(shared::history->get_item_percent(0), shared::text->get_percent(), 1e-4);
}

// The card will not take the place at first: the status line says so once, and the write is tried
// again 30 s later until it goes through.
TEST_F(ReaderPlaceTest, AFailedTimedWriteIsSaidOnceAndTriedAgain)
{
    world.make_dir(util::atomic_temp_name("history.dat"));
    world.write_file(util::atomic_temp_name("history.dat") + "/keep", "x");
    std::vector<Uint32> said;
    Uint32 unblocked_at = 0;
    run_for(100000, [&](Uint32 t) {
        ScreenWorld::release_all();
        if (t == 0)
            ScreenWorld::hold_pad(BUTTON_R);
        if (Saying::current() && (said.empty() || t - said.back() > Saying::MS))
            said.push_back(t);
        if (t >= 65000 && !unblocked_at) {
            fs::remove_all(world.path(util::atomic_temp_name("history.dat")));
            unblocked_at = t;
        }
    });
    ASSERT_EQ(said.size(), 1u) << "said once, though the write failed twice";
    EXPECT_GE(said[0], 30000u);
    EXPECT_LE(said[0], 30000u + AppEngine::IDLE_STEP_MS);
    shared::history->load();
    ASSERT_EQ(shared::history->get_item_count(), 1) << "written at the third try, 90 s after the move";
    EXPECT_NEAR(shared::history->get_item_percent(0), shared::text->get_percent(), 1e-4);
}

// The place is written 30 s after a move, also while the reader's menu is open.
TEST_F(ReaderPlaceTest, ThePlaceIsWrittenOnTimeWhileTheReadersMenuIsOpen)
{
    world.add_state(new ReaderMenuState(), STATE_READER_MENU);
    run_for(40000, [&](Uint32 t) {
        ScreenWorld::release_all();
        if (t == 0)
            ScreenWorld::hold_pad(BUTTON_R);
        if (t == 1000)
            ScreenWorld::push_pad_button(BUTTON_SELECT);
    });
    EXPECT_EQ(world.current_state(), STATE_READER_MENU);
    shared::history->load();
    ASSERT_EQ(shared::history->get_item_count(), 1);
    EXPECT_NEAR(shared::history->get_item_percent(0), shared::text->get_percent(), 1e-4);
}

TEST_F(ReaderPlaceTest, ReadingWithoutMovingWritesNothing)
{
    run_for(120000, [](Uint32) { });
    EXPECT_FALSE(world.read_file("history.dat") != "<missing>");
}

// The window's close button and SIGTERM reach the program as a quit request.
TEST_F(ReaderPlaceTest, AQuitRequestRecordsThePlaceBeforeTheLoopEnds)
{
    for (bool resume : { false, true }) {
        SCOPED_TRACE(resume);
        shared::options->set_number(OPTION_RESUME, resume);
        shared::text->go_to_line(0);
        const Uint32 start = ScreenWorld::ticks();
        run_for(100000, [](Uint32 t) {
            if (t == 0)
                ScreenWorld::hold_pad(BUTTON_R);
            else
                ScreenWorld::release_all();
            if (t == 1000) {
                SDL_Event quit;
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
        });
        EXPECT_TRUE(shared::app->is_stopped());
        EXPECT_LT(ScreenWorld::ticks() - start, 2000u) << "the loop went on after the quit request";
        ASSERT_GT(position(), 0);
        shared::history->load();
        ASSERT_EQ(shared::history->get_item_count(), 1);
        EXPECT_NEAR(shared::history->get_item_percent(0), shared::text->get_percent(), 1e-4);

        // The place store is written whatever the setting, which decides only where books open.
        PlaceStore places(PlaceStore::FILE_NAME);
        places.load();
        Place place;
        ASSERT_TRUE(places.find("book.txt", &place));
        EXPECT_EQ(place.offset, shared::plain_text_renderer->top_offset());
    }
}

// With books resuming, the place store holds the top line's byte offset, and the loading screen
// brings that line back to the top even when the page's layout changed meanwhile.
TEST_F(ReaderPlaceTest, BooksThatResumeComeBackToTheirTopLine)
{
    // Paragraphs that wrap into more lines on a narrower page.
    std::string text;
    for (int p = 0; p < 200; p++) {
        for (int w = 0; w < 40; w++)
            text += "word" + std::to_string(w) + " ";
        text += "\n";
    }
    open_text(text);
    LoadingState* loading = new LoadingState();
    world.add_state(loading, STATE_LOADING);
    shared::options->set_number(OPTION_RESUME, 1);
    shared::text->go_to_line(300);
    const uint32_t offset = shared::plain_text_renderer->top_offset();
    ASSERT_GT(offset, 0u);
    run_for(1000, [](Uint32 t) {
        if (t == 0)
            ScreenWorld::push_pad_button(BUTTON_START);
    });
    PlaceStore places(PlaceStore::FILE_NAME);
    places.load();
    Place place;
    ASSERT_TRUE(places.find("book.txt", &place));
    EXPECT_EQ(place.offset, offset);

    // A wide margin wraps the paragraphs into more lines: the history's per cent would land on
    // another line, the byte offset finds the same one.
    shared::options->set_margin(120);
    shared::text->set_file("book.txt", 0);
    loading->think(true);
    const uint32_t top = shared::plain_text_renderer->top_offset();
    EXPECT_LE(top, offset);
    EXPECT_LT(offset - top, 40u) << "not the line that holds the offset";

    // Without resuming the history decides, as it always did.
    shared::options->set_number(OPTION_RESUME, 0);
    shared::history->add("book.txt", 0.0f);
    loading->think(true);
    EXPECT_EQ(shared::plain_text_renderer->top_offset(), 0u);
}

// Pages every 2 s: each comes when due, the loop sleeping in between, until a movement button
// stops them.
TEST_F(ReaderPlaceTest, BTurnsThePagesOnTimeUntilAMovementButtonStopsThem)
{
    shared::options->set_turn_seconds(2);
    std::vector<Uint32> turns;
    int seen = position();
    // When the pages started turning, then when the last one turned.
    Uint32 last = 0;
    bool was_turning = false;
    int sleeps = 0;
    run_for(30000, [&](Uint32 t) {
        sleeps++;
        ScreenWorld::release_all();
        if (position() != seen) {
            turns.push_back(t);
            seen = position();
            last = t;
        }
        if (t == 100)
            ScreenWorld::push_key(SDLK_b);
        if (reader->is_turning() && !was_turning)
            last = t;
        was_turning = reader->is_turning();
        // The loop's next sleep never runs past the page that is due.
        if (reader->is_turning()) {
            EXPECT_LE(reader->rest_limit(), last + 2000 - t) << t;
        }
        if (turns.size() == 5 && reader->is_turning())
            ScreenWorld::hold_pad(BUTTON_UP);
    });

    // The loop rested between the pages: a sleep of one idle step per pass.
    EXPECT_GE(sleeps, 30000 / static_cast<int>(AppEngine::IDLE_STEP_MS) - 1);
    ASSERT_EQ(turns.size(), 6u) << "five pages, then the line back";
    for (size_t k = 0; k < 5; k++)
        EXPECT_EQ(turns[k], 100 + 2000 * (k + 1) + AppEngine::IDLE_STEP_MS) << k;
    EXPECT_FALSE(reader->is_turning());
    // Pages of the reader's page, with its status line.
    const int page = shared::plain_text_renderer->get_lines_per_page() * DOC_H;
    EXPECT_EQ(position(), 5 * page - DOC_H);
}

TEST_F(ReaderPlaceTest, TheTurningStopsAtTheEndOfTheBook)
{
    open_book(50);
    shared::options->set_turn_seconds(2);
    run_for(20000, [&](Uint32 t) {
        if (t == 0)
            ScreenWorld::push_key(SDLK_b);
    });
    EXPECT_FALSE(reader->is_turning());
    EXPECT_EQ(position(), shared::plain_text_renderer->get_max_position());
}

// Volume + and - change the interval only while the pages turn, shown on the status line, which
// shows while they turn even when it is switched off.
TEST_F(ReaderPlaceTest, VolumeButtonsChangeTheIntervalWhileThePagesTurn)
{
    shared::options->set_showstatus(false);
    world.run_passes(1, STATE_READER);
    const fixture::Rgb page_colour = ScreenWorld::on_screen(PAGE);
    EXPECT_EQ(ScreenWorld::pixel(319, 239), page_colour);

    ScreenWorld::push_pad_button(BUTTON_VOLUP);
    world.run_passes(1);
    EXPECT_EQ(shared::options->get_turn_seconds(), 20);

    ScreenWorld::push_pad_button(BUTTON_B);
    ScreenWorld::push_pad_button(BUTTON_VOLUP);
    world.run_passes(1);
    EXPECT_TRUE(reader->is_turning());
    EXPECT_EQ(reader->get_turn_seconds(), 25);
    EXPECT_EQ(shared::options->get_turn_seconds(), 25);
    EXPECT_EQ(ScreenWorld::pixel(319, 239), ScreenWorld::on_screen(SMALL_BG)) << "no status line while turning";

    for (int i = 0; i < 3; i++)
        ScreenWorld::push_pad_button(BUTTON_VOLDOWN);
    world.run_passes(1);
    EXPECT_EQ(shared::options->get_turn_seconds(), 18);

    ScreenWorld::push_pad_button(BUTTON_B);
    world.run_passes(1);
    EXPECT_FALSE(reader->is_turning());
    EXPECT_EQ(ScreenWorld::pixel(319, 239), page_colour);
    EXPECT_FALSE(shared::options->get_showstatus());
}

}
