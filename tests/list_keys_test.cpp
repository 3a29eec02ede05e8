// Lists that are quick to use: held Up and Down repeat (on the fake clock, through the engine's real
// loop), L and R move a screen at a time, going up a folder selects the folder left, lists sort by
// name when asked, and the choosers open on the item in use.
#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/InputSeam.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Options.h"
#include "gui/FileWidget.h"
#include "gui/FontWidget.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "gui/LangWidget.h"
#include "gui/TextWidget.h"
#include "states/ChooseFontState.h"
#include "states/ChooseLangState.h"
#include "states/ChooseSkinState.h"
#include "states/HoldRepeat.h"
#include "states/MenuState.h"
#include "states/PreferencesState.h"
#include "states/SelectorState.h"
#include "support/ScreenFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace screen_fixture;

namespace {

std::function<void(Uint32)> on_sleep;
void scripted_sleep(Uint32 ms) { on_sleep(ms); }

class ListKeysTest : public ScreenTest {
protected:
    void TearDown() override { on_sleep = nullptr; }

    // A folder "books" of 40 text files, book 01.txt to book 40.txt, made in reverse order.
    void make_books()
    {
        for (int i = 40; i >= 1; i--) {
            char name[32];
            std::snprintf(name, sizeof name, "books/book %02d.txt", i);
            world.write_file(name, "x\n");
        }
    }

    SelectorState* enter_selector(const std::string& folder)
    {
        world.write_file("path.cfg", folder + "\n");
        SelectorState* selector = new SelectorState();
        world.add_state(selector, STATE_SELECTOR);
        world.run_passes(1, STATE_SELECTOR);
        return selector;
    }

    static std::vector<std::string> names(const Gui* gui)
    {
        std::vector<std::string> list;
        for (int i = 0; i < gui->get_widget_count(); i++)
            list.push_back(static_cast<const FileWidget*>(gui->get_widget(i))->get_filename());
        return list;
    }
};

// Down pressed and held for 1.5 s: one step at the press, the first repeat 400 ms later, then each
// sooner than the one before, down to every 50 ms; the loop sleeps between them and never past one.
TEST_F(ListKeysTest, HeldDownRepeatsAfter400MsThenFasterWhileTheLoopSleeps)
{
    make_books();
    SelectorState* selector = enter_selector(world.path("books"));
    const Gui* gui = selector->get_gui();
    InputSeam::sleep = scripted_sleep;

    std::vector<Uint32> steps;
    int seen = gui->get_selected();
    Uint32 pressed = 0;
    on_sleep = [&](Uint32 ms) {
        const Uint32 now = ScreenWorld::ticks();
        EXPECT_GT(ms, 0u);
        EXPECT_LE(ms, AppEngine::IDLE_STEP_MS);
        if (gui->get_selected() != seen) {
            steps.push_back(now - pressed);
            seen = gui->get_selected();
        }
        if (pressed == 0) {
            pressed = now;
            ScreenWorld::push_key(SDLK_DOWN);
            ScreenWorld::hold_key(SDLK_DOWN);
        }
        ScreenWorld::advance_ticks(ms);
        if (now - pressed >= 1500)
            ScreenWorld::release_all();
        if (now - pressed >= 2500)
            shared::app->stop();
    };
    shared::app->start(STATE_SELECTOR);

    // The press is handled in the pass right after it was made; the repeats count from there.
    std::vector<Uint32> expected { AppEngine::IDLE_STEP_MS };
    Uint32 delay = HoldRepeat::FIRST_DELAY;
    while (expected.back() + delay < 1500) {
        expected.push_back(expected.back() + delay);
        delay = delay == HoldRepeat::FIRST_DELAY ? HoldRepeat::SECOND_DELAY
                                                 : std::max(delay - HoldRepeat::DELAY_STEP, HoldRepeat::SHORTEST_DELAY);
    }
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(gui->get_selected(), static_cast<int>(expected.size()));
}

TEST_F(ListKeysTest, HeldButtonsRepeatInEveryListButNotWhenHeldOnEntering)
{
    MenuState* menu = new MenuState();
    PreferencesState* preferences = new PreferencesState();
    world.add_state(menu, STATE_MENU);
    world.add_state(preferences, STATE_PREFERENCES);
    world.run_passes(0, STATE_MENU);
    const ListScreen* screens[] = { menu, preferences };
    const int ids[] = { STATE_MENU, STATE_PREFERENCES };
    for (int k = 0; k < 2; k++) {
        SCOPED_TRACE(ids[k]);
        const Gui* gui = screens[k]->get_gui();
        ScreenWorld::hold_pad(BUTTON_DOWN);
        shared::app->change_to_state(ids[k]);
        world.run_passes(2);
        const int entered = gui->get_selected();
        ScreenWorld::advance_ticks(1000);
        world.run_passes(2);
        EXPECT_EQ(gui->get_selected(), entered) << "a button held on entering repeated";

        ScreenWorld::release_all();
        world.run_passes(1);
        ScreenWorld::hold_key(SDLK_DOWN);
        ScreenWorld::push_key(SDLK_DOWN);
        world.run_passes(1);
        EXPECT_EQ(gui->get_selected(), entered + 1);
        ScreenWorld::advance_ticks(HoldRepeat::FIRST_DELAY - 1);
        world.run_passes(1);
        EXPECT_EQ(gui->get_selected(), entered + 1);
        ScreenWorld::advance_ticks(1);
        world.run_passes(1);
        EXPECT_EQ(gui->get_selected(), entered + 2);
        ScreenWorld::release_all();
        ScreenWorld::advance_ticks(1000);
        world.run_passes(2);
        EXPECT_EQ(gui->get_selected(), entered + 2);
    }
}

// R and L move the selection a list's height.
TEST_F(ListKeysTest, ShouldersMoveAScreenAtATimeInTheFileList)
{
    make_books();
    SelectorState* selector = enter_selector(world.path("books"));
    const Gui* gui = selector->get_gui();
    // Entries of the file list are 18 pixels high (big font and frame) in a list 130 high: the
    // selection moves seven entries (126 pixels), as far as a list's height goes.
    std::vector<int> selected;
    for (int button : { BUTTON_R, BUTTON_R, BUTTON_L, BUTTON_R, BUTTON_R, BUTTON_R, BUTTON_R, BUTTON_R, BUTTON_R,
             BUTTON_L }) {
        selector->on_button_down(button);
        selected.push_back(gui->get_selected());
    }
    const int step = 130 / gui->get_widget(1)->get_height(false);
    EXPECT_EQ(selected, (std::vector<int> { step, 2 * step, step, 2 * step, 3 * step, 4 * step, 5 * step, 40, 40,
                            40 - step }));
}

TEST_F(ListKeysTest, GoingUpAFolderSelectsTheFolderLeft)
{
    for (const char* folder : { "lib/alpha", "lib/beta", "lib/gamma" })
        world.make_dir(folder);
    world.write_file("lib/beta/inside.txt", "x\n");
    SelectorState* selector = enter_selector(world.path("lib"));
    const Gui* gui = selector->get_gui();
    const std::vector<std::string> listed = names(gui);
    const int beta = static_cast<int>(std::find(listed.begin(), listed.end(), "beta") - listed.begin());

    for (int i = 0; i < beta; i++)
        selector->on_button_down(BUTTON_DOWN);
    selector->on_button_down(BUTTON_B);
    ASSERT_EQ(selector->get_folder(), world.path("lib/beta"));
    EXPECT_EQ(gui->get_selected(), 0);
    selector->on_button_down(BUTTON_B);
    EXPECT_EQ(selector->get_folder(), world.path("lib"));
    EXPECT_EQ(gui->get_selected(), beta);
}

// Sorted: folders first, then files, by name ignoring case, numbers by value; the card's order
// otherwise (the listing made the books in reverse).
TEST_F(ListKeysTest, TheFileListSortsByNameWhenAsked)
{
    for (const char* folder : { "mix/Zeta", "mix/alpha 10", "mix/alpha 9" })
        world.make_dir(folder);
    for (const char* file : { "mix/b.txt", "mix/A.txt", "mix/\xc3\x81rbol.txt", "mix/c 100.txt", "mix/c 20.txt" })
        world.write_file(file, "x\n");
    shared::options->set_number(OPTION_SORT_LISTS, 1);
    SelectorState* selector = enter_selector(world.path("mix"));
    EXPECT_EQ(names(selector->get_gui()), (std::vector<std::string> { "..", "alpha 9", "alpha 10", "Zeta", "A.txt",
                                              "\xc3\x81rbol.txt", "b.txt", "c 20.txt", "c 100.txt" }));
}

struct ChooserCase {
    int id;
    const char* what;
    std::vector<std::string> items; // files or folders to make, in this order
    std::vector<std::string> sorted; // what the chooser lists, sorted, the fixture's own item included
};

// Each chooser opens on the item the options name, marked with the skin's check mark, and sorts
// like the file list when asked; L and R move a screen there too.
TEST(ChooserLists, OpenOnTheItemInUseMarkedAndSortWhenAsked)
{
    const ChooserCase cases[] = {
        { STATE_CHOOSE_FONT, "fonts", { "fonts/Sans 12.bmp", "fonts/sans 9.bmp", "fonts/Book.bmp" },
            { "Book", "sans 9", "Sans 12", NAME } },
        { STATE_CHOOSE_LANG, "languages", { "lang/Zulu.lang", "lang/\xc3\x89nglish.lang", "lang/deutsch.lang" },
            { "deutsch", "\xc3\x89nglish", NAME, "Zulu" } },
        { STATE_CHOOSE_SKIN, "skins", { "skins/Night", "skins/chocolate", "skins/Paper 2" },
            { "chocolate", "Night", "Paper 2", NAME } },
    };
    for (const ChooserCase& c : cases) {
        for (bool sorted : { false, true }) {
            SCOPED_TRACE(std::string(c.what) + (sorted ? " sorted" : " in the card's order"));
            ScreenWorld world;
            ASSERT_TRUE(world.ok());
            for (const std::string& item : c.items) {
                if (c.id == STATE_CHOOSE_SKIN)
                    std::filesystem::copy(world.path(std::string("skins/") + NAME), world.path(item),
                        std::filesystem::copy_options::recursive);
                else
                    world.write_file(item, "x\n");
            }
            shared::options->set_number(OPTION_SORT_LISTS, sorted);
            ChooserState* chooser = c.id == STATE_CHOOSE_FONT ? static_cast<ChooserState*>(new ChooseFontState())
                : c.id == STATE_CHOOSE_LANG                  ? static_cast<ChooserState*>(new ChooseLangState())
                                                             : static_cast<ChooserState*>(new ChooseSkinState());
            world.add_state(chooser, c.id);
            world.run_passes(1, c.id);

            const Gui* gui = chooser->get_gui();
            std::vector<std::string> listed;
            int marked = -1;
            for (int i = 0; i < gui->get_widget_count(); i++) {
                Widget* entry = gui->get_widget(i);
                bool has_mark = false;
                if (FontWidget* font = dynamic_cast<FontWidget*>(entry)) {
                    listed.push_back(font->get_name());
                    has_mark = font->get_icon() == GuiSkin::get_check_on();
                } else if (LangWidget* lang = dynamic_cast<LangWidget*>(entry)) {
                    listed.push_back(lang->get_name());
                    has_mark = lang->get_icon() == GuiSkin::get_check_on();
                } else if (TextWidget* text = dynamic_cast<TextWidget*>(entry)) {
                    listed.push_back(text->get_text());
                    has_mark = text->get_mark() == GuiSkin::get_check_on();
                }
                if (has_mark) {
                    EXPECT_EQ(marked, -1) << "two entries marked";
                    marked = i;
                }
            }
            if (sorted) {
                EXPECT_EQ(listed, c.sorted);
            }
            ASSERT_GE(marked, 0);
            EXPECT_EQ(listed[marked], NAME);
            EXPECT_EQ(gui->get_selected(), marked);
        }
    }
}

}
