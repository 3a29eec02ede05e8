#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/InputSeam.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "states/ReaderState.h"
#include "support/ScreenFixture.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <functional>
#include <string>
#include <vector>

using namespace screen_fixture;

namespace {

// The main loop's sleeps go to the running test, which moves the fake clock by each one and
// plays its script: holding and releasing buttons, pressing them, stopping the loop.
std::function<void(Uint32)> on_sleep;
void scripted_sleep(Uint32 ms) { on_sleep(ms); }

bool event_waiting()
{
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0;
}

class EngineRestTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        reader = new ReaderState();
        world.add_state(reader, STATE_READER);
        std::string text;
        for (int i = 0; i < 2000; i++)
            text += "line " + std::to_string(i) + "\n";
        world.write_file("book.txt", text);
        shared::text_font->load(std::string("fonts/") + NAME + ".bmp", glyph_table::short_form());
        shared::text->set_file("book.txt", 0);
        shared::text->load();
        // Registers the other slots and begins on the reader, without a pass yet.
        world.run_passes(0, STATE_READER);
        InputSeam::sleep = scripted_sleep;
    }
    void TearDown() override { on_sleep = nullptr; }

    static int position() { return shared::plain_text_renderer->get_position(); }

    ReaderState* reader { nullptr };
};

// No real time passes: the clock moves only by what the loop sleeps, so a step that falls due
// while the loop sleeps would show up late. Each sleep is checked as it happens: it never starts
// with an event waiting, never runs past the step that is due next and never exceeds the idle step.
TEST_F(EngineRestTest, AHeldButtonStepsExactlyWhenDueWhileTheLoopSleepsBetweenSteps)
{
    const Uint32 start = ScreenWorld::ticks();
    std::vector<Uint32> due { start };
    for (Uint32 delay = 200; due.back() - start < 4500; delay = delay > 10 ? delay - 5 : 10)
        due.push_back(due.back() + delay);

    std::vector<Uint32> steps;
    int seen = 0;
    int sleeps = 0;
    on_sleep = [&](Uint32 ms) {
        sleeps++;
        const Uint32 now = ScreenWorld::ticks();
        if (position() != seen) {
            steps.push_back(now);
            seen = position();
        }
        EXPECT_FALSE(event_waiting()) << "at " << now;
        EXPECT_GT(ms, 0u);
        EXPECT_LE(ms, AppEngine::IDLE_STEP_MS);
        const Uint32 next_due = steps.size() < due.size() ? due[steps.size()] : due.back();
        EXPECT_LE(now + ms, next_due) << "a sleep from " << now << " overruns the step due at " << next_due;
        ScreenWorld::advance_ticks(ms);
        if (ScreenWorld::ticks() - start >= 4500 || sleeps > 2000)
            shared::app->stop();
    };
    ScreenWorld::hold_pad(BUTTON_DOWN);

    shared::app->start(STATE_READER);

    EXPECT_EQ(steps, std::vector<Uint32>(due.begin(), due.begin() + steps.size()));
    EXPECT_EQ(steps.size(), due.size() - 1);
    // The loop rested instead of spinning: about one pass per idle step, and fewer near the end,
    // where the steps come every 10 ms.
    EXPECT_LE(sleeps, 4500 / static_cast<int>(AppEngine::IDLE_STEP_MS) + static_cast<int>(due.size()));
}

// With nothing held every pass sleeps one idle step; a press that arrives during a sleep is
// handled right after it, before the loop sleeps again.
TEST_F(EngineRestTest, WithNothingHeldTheLoopSleepsIdleStepsAndWakesForAPress)
{
    std::vector<Uint32> sleeps;
    on_sleep = [&](Uint32 ms) {
        EXPECT_FALSE(event_waiting());
        sleeps.push_back(ms);
        ScreenWorld::advance_ticks(ms);
        if (sleeps.size() == 5)
            ScreenWorld::push_key(SDLK_x);
        if (sleeps.size() == 6) {
            EXPECT_FALSE(shared::options->get_showstatus()) << "the press waited for another sleep";
            ScreenWorld::push_pad_button(BUTTON_START);
        }
        if (sleeps.size() == 7)
            shared::app->stop();
    };

    shared::app->start(STATE_READER);
    // START went to the menu (an empty slot here), which rests the same way.
    EXPECT_EQ(world.current_state(), STATE_MENU);
    EXPECT_EQ(sleeps, std::vector<Uint32>(7, AppEngine::IDLE_STEP_MS));
}

// Driven a piece at a time: no sleep while an event waits, after a switch, or once the loop stops.
TEST_F(EngineRestTest, NoSleepWhileAnEventWaitsAScreenWasJustEnteredOrTheLoopStopped)
{
    int sleeps = 0;
    on_sleep = [&](Uint32) { sleeps++; };

    shared::app->run_pass();
    ScreenWorld::push_key_release(SDLK_a);
    shared::app->rest();
    EXPECT_EQ(sleeps, 0) << "an event was waiting";

    shared::app->run_pass();
    shared::app->rest();
    EXPECT_EQ(sleeps, 1);

    shared::app->change_to_state(STATE_READER);
    shared::app->run_pass();
    shared::app->rest();
    EXPECT_EQ(sleeps, 1) << "the screen was just entered";

    shared::app->run_pass();
    shared::app->stop();
    shared::app->rest();
    EXPECT_EQ(sleeps, 1) << "the loop has stopped";
}

}
