/*
 * Tests for the main menu screen, run in the screen fixture's world with a MenuState registered as
 * STATE_MENU. Rows are found by looking up their targets in MenuState::ENTRIES, so the tests
 * follow the table rather than fixed positions. Most tests enter the menu with one pass, queue pad
 * buttons or desktop keys, run another pass and then check the selection, the engine's next state
 * or whether it stopped. Some call think and on_button_down directly to check selection and
 * redrawing without a pass.
 */
#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Translation.h"
#include "gui/Gui.h"
#include "gui/TextWidget.h"
#include "states/MenuState.h"
#include "support/ScreenFixture.h"

#include <string>
#include <vector>

using namespace screen_fixture;

namespace {

// The row of the menu line that leads to `target`.
int row_of(int target)
{
    // A linear search of the entry table; -1 means no entry leads to `target`.
    for (int i = 0; i < MenuState::ENTRY_COUNT; i++) {
        if (MenuState::ENTRIES[i].target == target)
            return i;
    }
    return -1;
}

// Computed at static initialisation, from the table alone.
const int OPEN_ROW = row_of(STATE_SELECTOR);
const int PREFERENCES_ROW = row_of(STATE_PREFERENCES);
const int BLANK_ROW = row_of(MenuState::NO_TARGET);
const int EXIT_ROW = row_of(MenuState::EXIT);

class MenuStateTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        menu = new MenuState();
        // The fixture's pointer is kept for direct calls on the menu and its gui.
        world.add_state(menu, STATE_MENU);
    }

    void enter() { world.run_passes(1, STATE_MENU); }

    // All buttons are queued before a single pass, so they are handled in that one pass in order.
    void press(const std::vector<int>& buttons)
    {
        for (int button : buttons)
            ScreenWorld::push_pad_button(button);
        world.run_passes(1);
    }

    std::string entry_text(int index) const
    {
        // Every widget of the menu is expected to be a TextWidget.
        return static_cast<TextWidget*>(menu->get_gui()->get_widget(index))->get_text();
    }

    int selected() const { return menu->get_gui()->get_selected(); }

    MenuState* menu { nullptr };
};

TEST_F(MenuStateTest, EnteringListsTheFourEntriesWithTheSelectorChosenAndTheHelpAtTheBottom)
{
    enter();

    const Gui* gui = menu->get_gui();
    // Four entries plus the blank line make five widgets.
    ASSERT_EQ(gui->get_widget_count(), 5);
    const std::vector<std::string> texts { lang_line(TR_MENU_OPEN), lang_line(TR_MENU_HISTORY),
        lang_line(TR_MENU_PREFERENCES), "", lang_line(TR_MENU_EXIT) };
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entry_text(i), texts[i]);
        // Only the blank line cannot be selected.
        EXPECT_EQ(gui->get_widget(i)->is_selectable(), i != BLANK_ROW);
    }
    EXPECT_EQ(selected(), OPEN_ROW);
    EXPECT_EQ(std::string(menu->get_help()), lang_line(TR_MENU_HELP));

    // "T15" is three glyphs, 12 pixels, centred on x 160 with its top at y 228 (the glyphs' ink
    // starts one row lower, under the marker row).
    const int help_left = 160 - 3 * SMALL_GLYPH_W / 2;
    // Ink starts on row 229 and ends on the last column of the third glyph, while just left of it
    // and row 228 stay background.
    EXPECT_EQ(ScreenWorld::pixel(help_left, 229), ScreenWorld::on_screen(SMALL_INK));
    EXPECT_EQ(ScreenWorld::pixel(help_left + 3 * SMALL_GLYPH_W - 1, 229 + SMALL_H - 2),
        ScreenWorld::on_screen(SMALL_INK));
    EXPECT_EQ(ScreenWorld::pixel(help_left - 1, 229), ScreenWorld::on_screen(BACKGROUND));
    EXPECT_EQ(ScreenWorld::pixel(help_left, 228), ScreenWorld::on_screen(BACKGROUND));
    // The selected first entry's box is inside the list's rectangle, which starts at (10, 100).
    EXPECT_EQ(ScreenWorld::pixel(15, 102), ScreenWorld::on_screen(SELECTION));
    // Row 98, above the list's rectangle, stays background.
    EXPECT_EQ(ScreenWorld::pixel(15, 98), ScreenWorld::on_screen(BACKGROUND));
}

TEST_F(MenuStateTest, UpAndDownSkipTheBlankLineAndStopAtTheEnds)
{
    struct Case {
        std::vector<int> buttons;
        int selected;
    };
    // The cases run one after another, yet each expected row counts from the first entry; a single
    // Up giving OPEN_ROW in case five depends on that.
    const Case cases[] = {
        { { BUTTON_DOWN, BUTTON_DOWN }, PREFERENCES_ROW },
        { { BUTTON_DOWN, BUTTON_DOWN, BUTTON_DOWN }, EXIT_ROW },
        { { BUTTON_DOWN, BUTTON_DOWN, BUTTON_DOWN, BUTTON_DOWN }, EXIT_ROW },
        { { BUTTON_DOWN, BUTTON_DOWN, BUTTON_DOWN, BUTTON_UP }, PREFERENCES_ROW },
        { { BUTTON_UP }, OPEN_ROW },
        { { BUTTON_START, BUTTON_A, BUTTON_X, BUTTON_SELECT }, OPEN_ROW },
    };
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.buttons));
        menu->think(true);
        for (int button : c.buttons)
            menu->on_button_down(button);
        EXPECT_EQ(selected(), c.selected);
        // No button here may ask for another state or stop the engine.
        EXPECT_EQ(shared::app->get_next_state(), -1);
        EXPECT_FALSE(shared::app->is_stopped());
    }
}

// Every line of the table that leads to a screen, reached with Down past the lines that can be selected.
TEST_F(MenuStateTest, BActsOnTheSelectedEntryThroughTheEngine)
{
    std::vector<int> reached;
    int downs = 0;
    for (int row = 0; row < MenuState::ENTRY_COUNT; row++) {
        const int target = MenuState::ENTRIES[row].target;
        // The blank line is skipped before `downs` grows, matching Down passing over it.
        if (target == MenuState::NO_TARGET)
            continue;
        if (target != MenuState::EXIT) {
            SCOPED_TRACE(row);
            // Each row starts from a fresh entry into the menu, so the selection is back on the
            // first entry before the Downs are counted.
            world.run_passes(1, STATE_MENU);
            ASSERT_EQ(world.current_state(), STATE_MENU);
            for (int i = 0; i < downs; i++)
                ScreenWorld::push_pad_button(BUTTON_DOWN);
            ScreenWorld::push_pad_button(BUTTON_B);
            world.run_passes(1);
            EXPECT_EQ(world.current_state(), target);
            reached.push_back(world.current_state());
            // Back to the menu for the next line.
            shared::app->change_to_state(STATE_MENU);
            world.run_passes(1);
        }
        // The Exit row still counts, though it is not pressed here; stopping the engine is tested
        // separately.
        downs++;
    }
    EXPECT_EQ(reached, (std::vector<int> { STATE_SELECTOR, STATE_HISTORY, STATE_PREFERENCES }));
}

TEST_F(MenuStateTest, ExitEntryStopsTheEngineWithTheDesktopKeys)
{
    enter();
    // Three Downs reach Exit over the blank line, and the b key does what the B button does.
    for (int key : { SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_b })
        ScreenWorld::push_key(key);
    world.run_passes(1);
    EXPECT_TRUE(shared::app->is_stopped());
    // Stopping does not leave the menu state.
    EXPECT_EQ(world.current_state(), STATE_MENU);
}

TEST_F(MenuStateTest, ReenteringSelectsTheFirstEntryAgain)
{
    enter();
    // One Down selects the history entry, and B opens it.
    press({ BUTTON_DOWN, BUTTON_B });
    ASSERT_EQ(world.current_state(), STATE_HISTORY);
    shared::app->change_to_state(STATE_MENU);
    world.run_passes(2);
    ASSERT_EQ(world.current_state(), STATE_MENU);
    EXPECT_EQ(selected(), OPEN_ROW);
    EXPECT_EQ(menu->get_gui()->get_widget_count(), 5);
}

TEST_F(MenuStateTest, EveryPressRedrawsTheWholeScreen)
{
    enter();
    for (int button : { BUTTON_Y, BUTTON_START, BUTTON_UP }) {
        SCOPED_TRACE(button);
        // The screen is painted red first, so any part that is not redrawn would still show red at
        // the corners.
        SDL_FillRect(shared::screen, nullptr, SDL_MapRGB(shared::screen->format, 255, 0, 0));
        menu->on_button_down(button);
        EXPECT_EQ(ScreenWorld::pixel(0, 0), ScreenWorld::on_screen(BACKGROUND));
        EXPECT_EQ(ScreenWorld::pixel(319, 239), ScreenWorld::on_screen(BACKGROUND));
        // The first entry's box is still drawn, since Y and Start do not move the selection and Up
        // stops at the top.
        EXPECT_EQ(ScreenWorld::pixel(15, 102), ScreenWorld::on_screen(SELECTION));
    }
}

}
