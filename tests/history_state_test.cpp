/*
 * Tests the history screen through the screen fixture. Each test writes history.dat, enters
 * STATE_HISTORY for one pass, and then either reads the Gui's widgets or pushes pad buttons and
 * runs another pass. Widget 0 is the title and widget 1 an unselectable gap, so stored file k sits
 * at widget FIRST_FILE + k. The list shows the file's lines in reverse order. B hands the selected
 * path and an encoding to shared::text and moves to STATE_LOADING; in the cases below, each A
 * before B flips that encoding between 0 and 1.
 */
#include "core/Buttons.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Translation.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "gui/HistoryWidget.h"
#include "gui/TextWidget.h"
#include "states/HistoryState.h"
#include "support/ScreenFixture.h"
#include "text/Text.h"

#include <string>
#include <vector>

using namespace screen_fixture;

namespace {

// The title and the gap stand before the files.
constexpr int FIRST_FILE = 2;

class HistoryStateTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Each test gets a fresh state, registered before enter() switches to it, so history.dat
        // has to be written before enter() for the list to show it.
        history = new HistoryState();
        world.add_state(history, STATE_HISTORY);
    }

    void enter() { world.run_passes(1, STATE_HISTORY); }

    // Queues every button first and then runs a single pass, so a sequence such as A then B is
    // handled within that one pass.
    void press(const std::vector<int>& buttons)
    {
        for (int button : buttons)
            ScreenWorld::push_pad_button(button);
        world.run_passes(1);
    }

    const Gui& gui() const { return *history->get_gui(); }
    // Casts without checking, so it is only valid for k below the number of listed files; the
    // tests assert the widget count before calling it.
    const HistoryWidget* file(int k) const { return static_cast<const HistoryWidget*>(gui().get_widget(FIRST_FILE + k)); }

    HistoryState* history { nullptr };
};

TEST_F(HistoryStateTest, ListsTheStoredFilesNewestFirstWithTheNewestSelected)
{
    // Lines are stored oldest first, and the third path contains a blank that must stay part of
    // the name.
    world.write_file("history.dat", "10 /mnt/sd/old.txt\n42.5 /mnt/sd/books/tale.txt\n75 /mnt/sd/my books/new.txt\n");
    enter();

    ASSERT_EQ(gui().get_widget_count(), FIRST_FILE + 3);
    EXPECT_EQ(std::string(static_cast<TextWidget*>(gui().get_widget(0))->get_text()), lang_line(TR_MENU_HISTORY));
    EXPECT_FALSE(gui().get_widget(1)->is_selectable());
    // The selection starts on the first listed file, which is the newest line of the file.
    EXPECT_EQ(gui().get_selected(), FIRST_FILE);
    EXPECT_EQ(file(0)->get_full_name(), "/mnt/sd/my books/new.txt");
    EXPECT_EQ(file(0)->get_filename(), "new.txt");
    EXPECT_FLOAT_EQ(file(0)->get_percent(), 75);
    EXPECT_EQ(file(1)->get_full_name(), "/mnt/sd/books/tale.txt");
    EXPECT_FLOAT_EQ(file(1)->get_percent(), 42.5f);
    EXPECT_EQ(file(2)->get_full_name(), "/mnt/sd/old.txt");
    EXPECT_EQ(std::string(history->get_help()), lang_line(TR_HISTORY_HELP));

    // Every visit reads the file again, so a position the reader stored meanwhile shows.
    world.write_file("history.dat", "60 /mnt/sd/old.txt\n");
    // refresh() rereads history.dat without running a pass, and the list shrinks to the single
    // stored line.
    history->refresh();
    ASSERT_EQ(gui().get_widget_count(), FIRST_FILE + 1);
    EXPECT_FLOAT_EQ(file(0)->get_percent(), 60);
}

TEST_F(HistoryStateTest, OnlyALowerCaseTxtNameWithABodyGetsTheTextIcon)
{
    struct Case {
        const char* name;
        bool text_icon;
    };
    const Case cases[] = {
        { "tale.txt", true },
        { "a.txt", true },
        { ".txt", false },
        { "notes.TXT", false },
        { "readme", false },
        { "tale.txt.bak", false },
    };
    std::string lines;
    // Written oldest first, so the list shows them in the reverse order.
    for (int k = 5; k >= 0; k--)
        lines += "0 /books/" + std::string(cases[k].name) + "\n";
    world.write_file("history.dat", lines);
    enter();

    ASSERT_EQ(gui().get_widget_count(), FIRST_FILE + 6);
    for (int k = 0; k < 6; k++) {
        SCOPED_TRACE(cases[k].name);
        EXPECT_EQ(file(k)->get_filename(), cases[k].name);
        // ".txt" has nothing before the suffix, the match is case-sensitive, and ".txt" must end
        // the name, so only the first two cases get the text icon.
        EXPECT_EQ(file(k)->get_icon(), cases[k].text_icon ? GuiSkin::get_icon_text() : GuiSkin::get_icon_binary());
    }
}

// Each case builds its own ScreenWorld, so every button sequence starts from a freshly entered
// screen and an unopened text.
TEST(HistoryStateOpen, BOpensTheSelectedFileInItsEncodingAndLeavesTheHistoryAlone)
{
    struct Case {
        std::vector<int> buttons;
        std::string file;
        int encoding;
    };
    const Case cases[] = {
        { { BUTTON_B }, "/mnt/sd/books/tale.txt", 0 },
        { { BUTTON_A, BUTTON_B }, "/mnt/sd/books/tale.txt", 1 },
        { { BUTTON_A, BUTTON_A, BUTTON_B }, "/mnt/sd/books/tale.txt", 0 },
        { { BUTTON_DOWN, BUTTON_A, BUTTON_B }, "/a.txt", 1 },
        // A hand-written path without a folder opens as it stands.
        { { BUTTON_DOWN, BUTTON_DOWN, BUTTON_B }, "loose.txt", 0 },
    };
    // On screen the order is reversed: tale.txt is first, /a.txt second and loose.txt third, so
    // each DOWN moves one file older.
    const std::string stored = "5 loose.txt\n12.5 /a.txt\n30 /mnt/sd/books/tale.txt\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons.size());
        ScreenWorld world;
        ASSERT_TRUE(world.ok());
        world.add_state(new HistoryState(), STATE_HISTORY);
        world.write_file("history.dat", stored);
        world.run_passes(1, STATE_HISTORY);
        for (int button : c.buttons)
            ScreenWorld::push_pad_button(button);
        world.run_passes(1);

        EXPECT_EQ(shared::text->get_filename_string(), c.file);
        EXPECT_EQ(shared::text->get_encoding(), c.encoding);
        EXPECT_EQ(world.current_state(), STATE_LOADING);
        // Opening a file must not rewrite history.dat; its bytes stay exactly as stored.
        EXPECT_EQ(world.read_file("history.dat"), stored);
    }
}

TEST_F(HistoryStateTest, EmptyHistoryOffersNothingToOpen)
{
    enter();
    EXPECT_EQ(gui().get_widget_count(), FIRST_FILE);
    // With only the title and the gap there is nothing to select, which shows as -1.
    EXPECT_EQ(gui().get_selected(), -1);

    // None of these buttons may open anything or leave the screen while the list is empty.
    press({ BUTTON_A, BUTTON_B, BUTTON_DOWN, BUTTON_B });
    EXPECT_EQ(world.current_state(), STATE_HISTORY);
    EXPECT_EQ(shared::text->get_filename_string(), "");

    press({ BUTTON_START });
    EXPECT_EQ(world.current_state(), STATE_MENU);
}

}

namespace {

// B on a book goes straight to the loading screen, which draws its message at once; the list is
// not drawn again in between.
TEST_F(HistoryStateTest, BOnABookLeavesTheScreenToTheLoadingScreen)
{
    world.write_file("history.dat", "30 /mnt/sd/books/tale.txt\n");
    enter();
    const fixture::Rgb marker { 8, 8, 8 };
    // Fills all 320 by 240 pixels with the marker colour; after B, every pixel must still hold it,
    // so nothing was drawn over the screen in that pass.
    SDL_FillRect(shared::screen, nullptr, SDL_MapRGB(shared::screen->format, marker.r, marker.g, marker.b));

    press({ BUTTON_B });

    EXPECT_EQ(world.current_state(), STATE_LOADING);
    EXPECT_EQ(fixture::count_color(shared::screen, 0, 0, 320, 240, ScreenWorld::on_screen(marker)), 320 * 240);
}

}
