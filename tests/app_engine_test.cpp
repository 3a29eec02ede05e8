/*
 * Drives AppEngine through scripted screens to check screen registration, the keyboard table, and
 * the order of thinks and button presses in its loop. Each fixture test registers two
 * ScriptedState screens, a and b, in a three-slot engine. It then queues SDL key, joystick or quit
 * events, calls start, and compares the shared log with the expected sequence. The on_think and
 * on_button hooks let a test call stop or change_to_state at a chosen pass or press, which is how
 * the loop's ending and switching rules are exercised.
 */
#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Program.h"
#include "core/StateIds.h"
#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Writes every call it receives into a shared log, and runs a scripted action on chosen calls.
class ScriptedState : public AppState {
public:
    ScriptedState(std::string name, std::vector<std::string>& log)
        : name(std::move(name))
        , log(log)
    {
    }
    void on_init() override { log.push_back(name + ".init"); }
    // first is true only on the first pass after a state is entered, as the expected logs show
    // after start and after each switch.
    void think(bool first) override
    {
        log.push_back(name + (first ? ".think(first)" : ".think"));
        // Counted before on_think runs, so the hook sees 1 on the first pass, 2 on the second, and
        // so on.
        ++passes;
        if (on_think)
            on_think(passes);
    }
    void on_button_down(int button) override
    {
        log.push_back(name + ".down(" + std::to_string(button) + ")");
        if (on_button)
            on_button(button);
    }
    // Null until add_state accepts the screen; a refused screen keeps null.
    AppEngine* owner() { return engine; }

    std::string name;
    // A reference to the fixture's vector, so every screen writes into one ordered record.
    std::vector<std::string>& log;
    int passes { 0 };
    std::function<void(int)> on_think;
    std::function<void(int)> on_button;
};

class AppEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(32, 32, 16, SDL_SWSURFACE), nullptr) << SDL_GetError();
        // Three slots, so ids 0 to 2 are valid; only 0 and 1 are filled.
        engine = new AppEngine(3);
        first = new ScriptedState("a", log);
        second = new ScriptedState("b", log);
        engine->add_state(first, 0);
        engine->add_state(second, 1);
        // Drops the init entries that registration wrote, so each test's log starts with the loop
        // itself.
        log.clear();
    }
    void TearDown() override
    {
        // Only the engine is deleted; the registration test further down shows that the engine
        // destroys the screens it holds.
        delete engine;
        SDL_Quit();
    }

    static void push_key(SDLKey key, Uint8 type = SDL_KEYDOWN)
    {
        SDL_Event event {};
        event.type = type;
        event.key.type = type;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    static void push_joy(int button, Uint8 type = SDL_JOYBUTTONDOWN)
    {
        SDL_Event event {};
        event.type = type;
        event.jbutton.type = type;
        event.jbutton.which = 3;
        event.jbutton.button = static_cast<Uint8>(button);
        SDL_PushEvent(&event);
    }
    // Stops the loop at the given pass of the first state.
    void stop_first_at(int pass)
    {
        // For stop_first_at(2), the hook stops the loop during a's second think, after the first
        // pass's input has been handled.
        first->on_think = [this, pass](int n) {
            if (n == pass)
                engine->stop();
        };
    }

    std::vector<std::string> log;
    AppEngine* engine { nullptr };
    ScriptedState* first { nullptr };
    ScriptedState* second { nullptr };
};

TEST_F(AppEngineTest, RegistrationRunsInitAndRefusesIdsOutsideTheTableOrTaken)
{
    std::vector<std::string> own_log;
    AppEngine small(2);
    auto* state = new ScriptedState("s", own_log);
    EXPECT_TRUE(small.add_state(state, 1));
    EXPECT_EQ(state->owner(), &small);
    EXPECT_EQ(own_log, std::vector<std::string>({ "s.init" }));

    // A refused screen is not initialised and stays the caller's; the screen in the slot stays.
    for (int id : { 2, -1, 1 }) {
        SCOPED_TRACE(id);
        auto* extra = new ScriptedState("x", own_log);
        // Ids 2 and -1 lie outside a two-slot table, and 1 is already taken.
        EXPECT_FALSE(small.add_state(extra, id));
        EXPECT_EQ(extra->owner(), nullptr);
        // A refused screen is still the caller's, so the test frees it.
        delete extra;
    }
    EXPECT_EQ(own_log, std::vector<std::string>({ "s.init" }));
}

namespace {

// Counts the screens made and destroyed by start-up's registration.
struct CountedState : AppState {
    CountedState() { made++; }
    ~CountedState() override { destroyed++; }
    static int made;
    static int destroyed;
};
int CountedState::made = 0;
int CountedState::destroyed = 0;

AppState* make_counted() { return new CountedState(); }

}

// A screen past the last id, or a second one under an id, is refused with a line on standard error
// and destroyed; the others are registered.
TEST(ScreenRegistration, RefusesAScreenBeyondTheCountOrUnderATakenIdAndSaysSo)
{
    std::vector<ScreenMaker> screens;
    for (int id = 0; id < STATE_COUNT; id++)
        screens.push_back({ id, make_counted });
    screens.push_back({ STATE_COUNT, make_counted });
    screens.push_back({ STATE_READER, make_counted });

    CountedState::made = CountedState::destroyed = 0;
    {
        AppEngine engine(STATE_COUNT);
        testing::internal::CaptureStderr();
        // Two screens are refused here, one past the last id and one under a taken id, and the
        // call is expected to return 2.
        EXPECT_EQ(register_screens(&engine, screens.data(), static_cast<int>(screens.size())), 2);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said,
            "vellum: screen " + std::to_string(STATE_COUNT)
                + " refused: its id is beyond the screen count or already taken\n"
                  "vellum: screen "
                + std::to_string(STATE_READER) + " refused: its id is beyond the screen count or already taken\n");
        EXPECT_EQ(CountedState::made, STATE_COUNT + 2);
        // The refused screens are destroyed at once; the accepted ones are destroyed only when the
        // engine goes out of scope, as the next check shows.
        EXPECT_EQ(CountedState::destroyed, 2);
    }
    EXPECT_EQ(CountedState::destroyed, STATE_COUNT + 2);
}

TEST_F(AppEngineTest, KeyboardTableMapsKeysToPadButtons)
{
    struct Case {
        int key;
        int button;
    };
    const Case cases[] = {
        { 273, BUTTON_UP }, { 274, BUTTON_DOWN }, { 276, BUTTON_LEFT }, { 275, BUTTON_RIGHT },
        { 13, BUTTON_START }, { 27, BUTTON_SELECT }, { 108, BUTTON_L }, { 114, BUTTON_R },
        { 97, BUTTON_A }, { 98, BUTTON_B }, { 120, BUTTON_X }, { 121, BUTTON_Y },
        { 43, BUTTON_VOLUP }, { 45, BUTTON_VOLDOWN },
        // "=", the unshifted "+" of a US keyboard, and the keypad's "+" and "-".
        { 61, BUTTON_VOLUP }, { 270, BUTTON_VOLUP }, { 269, BUTTON_VOLDOWN },
        { 32, -1 }, { 122, -1 }, { 65, -1 }, { 282, -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppEngine::button_for_key(c.key), c.button) << "key " << c.key;
}

TEST_F(AppEngineTest, FirstPassThinksBeforeAnyInputAndOnlyPressesArrive)
{
    push_key(SDLK_b);
    push_key(SDLK_b, SDL_KEYUP);
    push_key(SDLK_z);
    push_joy(15);
    push_joy(15, SDL_JOYBUTTONUP);
    stop_first_at(2);

    engine->start(0);

    // Key b gives button 13 and joystick button 15 gives 15. Key z has no button, and both
    // releases are dropped, so only two presses are logged between the two thinks.
    EXPECT_EQ(log, std::vector<std::string>({ "a.think(first)", "a.down(13)", "a.down(15)", "a.think" }));
}

TEST_F(AppEngineTest, SwitchHappensAfterTheQueueIsDrainedAndOnlyTheLastRequestCounts)
{
    first->on_button = [this](int) {
        engine->change_to_state(0);
        engine->change_to_state(1);
    };
    second->on_think = [this](int) { engine->stop(); };
    push_key(SDLK_a);
    push_key(SDLK_b);

    engine->start(0);

    // Both presses reach a even though the first one already asked for a switch. The switch to 1,
    // the last request, happens only after the queue is empty, and b then starts with a first
    // pass.
    EXPECT_EQ(log, std::vector<std::string>({ "a.think(first)", "a.down(12)", "a.down(13)", "b.think(first)" }));
}

TEST_F(AppEngineTest, SwitchingToTheCurrentStateEntersItAgain)
{
    first->on_think = [this](int n) {
        if (n == 1)
            engine->change_to_state(0);
        else
            engine->stop();
    };

    engine->start(0);

    // Asking for the current state runs its first pass again. The second call sees n equal to 2
    // and stops.
    EXPECT_EQ(log, std::vector<std::string>({ "a.think(first)", "a.think(first)" }));
}

TEST_F(AppEngineTest, StopFinishesThePassButThinksNoMore)
{
    first->on_button = [this](int) {
        engine->stop();
        engine->change_to_state(1);
    };
    push_key(SDLK_x);
    push_key(SDLK_y);

    engine->start(0);

    // Both queued presses still reach a after stop. Neither a nor b thinks again, although a
    // switch was asked for.
    EXPECT_EQ(log, std::vector<std::string>({ "a.think(first)", "a.down(15)", "a.down(14)" }));
}

// The window's close button and SIGTERM both arrive as a quit request.
TEST_F(AppEngineTest, AQuitRequestEndsTheLoopLikeStopAfterThePass)
{
    first->on_button = [this](int) { engine->change_to_state(1); };
    push_key(SDLK_a);
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    push_key(SDLK_b);

    engine->start(0);

    // The press after the quit event is still delivered. The switch to 1 is recorded but b never
    // thinks.
    EXPECT_EQ(log, std::vector<std::string>({ "a.think(first)", "a.down(12)", "a.down(13)" }));
    EXPECT_TRUE(engine->is_stopped());
    EXPECT_EQ(engine->get_current_state(), 1);
}

TEST_F(AppEngineTest, StartAgainBeginsWithAFirstPass)
{
    stop_first_at(1);
    engine->start(0);
    second->on_think = [this](int) { engine->stop(); };
    // The second start is on b, and it begins with think(first) even though a ran before.
    engine->start(1);

    EXPECT_EQ(log, std::vector<std::string>({ "a.think(first)", "b.think(first)" }));
}

}
