/*
 * Drives the preferences state through the screen fixture: each test adds a PreferencesState to
 * the world, enters it with one pass, then queues pad buttons and runs passes. It checks the
 * widgets in its gui, the help text, the shared options and the files written in the world's
 * folder. SetUp saves the options first, so any difference in vellum.cfg can only come from a
 * SELECT inside the test. Some tests call fill_gui and on_button_down directly and skip the
 * world's passes. ReadingSettingsInUse swaps the shared options pointer for one test and puts the
 * old one back when it is destroyed.
 */
#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "gui/BasicWidget.h"
#include "gui/CheckBoxWidget.h"
#include "gui/Gui.h"
#include "gui/SliderWidget.h"
#include "gui/TextWidget.h"
#include "states/ChooseSkinState.h"
#include "states/PreferencesState.h"
#include "support/ReadingSettings.h"
#include "support/ScreenFixture.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace screen_fixture;

namespace {

// Indices in the preferences gui, in the order the entries are built: the justify box is first,
// the margin slider fourth, and the skin entry seventh, after the font and language choosers at 4
// and 5.
constexpr int JUSTIFY = 0;
constexpr int SLIDER = 3;
constexpr int SKIN = 6;

// Narrows each 16-bit unit to a char and stops at the first zero; a null pointer gives an empty
// string, so comparisons hold only for texts whose characters fit in one byte.
std::string ascii(const unsigned short* text)
{
    std::string out;
    for (; text && *text; text++)
        out += static_cast<char>(*text);
    return out;
}

class PreferencesStateTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        prefs = new PreferencesState();
        world.add_state(prefs, STATE_PREFERENCES);
        // Start from options that match the file on the card.
        shared::options->save();
    }

    // One pass in STATE_PREFERENCES, after which the gui is filled and the justify box is
    // selected.
    void enter() { world.run_passes(1, STATE_PREFERENCES); }

    // All buttons are queued before a single pass, so a sequence such as six DOWNs and a B is
    // handled in that one pass, in order.
    void press(const std::vector<int>& buttons)
    {
        for (int button : buttons)
            ScreenWorld::push_pad_button(button);
        world.run_passes(1);
    }

    const Gui& gui() const { return *prefs->get_gui(); }
    std::string help() const { return prefs->get_help(); }

    PreferencesState* prefs { nullptr };
};

TEST_F(PreferencesStateTest, FirstVisitShowsTheOptionsWithTheJustifyBoxSelected)
{
    shared::options->set_justify(true);
    shared::options->set_margin(7);
    shared::options->save();
    enter();

    ASSERT_EQ(gui().get_widget_count(), OPTION_COUNT);
    EXPECT_EQ(gui().get_selected(), JUSTIFY);
    auto* justify = static_cast<CheckBoxWidget*>(gui().get_widget(0));
    auto* indent = static_cast<CheckBoxWidget*>(gui().get_widget(1));
    auto* status = static_cast<CheckBoxWidget*>(gui().get_widget(2));
    auto* margin = static_cast<SliderWidget*>(gui().get_widget(SLIDER));
    EXPECT_TRUE(justify->is_checked());
    EXPECT_FALSE(indent->is_checked());
    // Status was not set here, so it shows as ticked from the value SetUp saved.
    EXPECT_TRUE(status->is_checked());
    EXPECT_EQ(margin->get_value(), 7);
    EXPECT_EQ(ascii(justify->get_text1()), lang_line(TR_PREFS_JUSTIFY));
    EXPECT_EQ(ascii(indent->get_text1()), lang_line(TR_PREFS_INDENT));
    EXPECT_EQ(ascii(status->get_text1()), lang_line(TR_PREFS_STATUS));

    const std::string chooser_hint = lang_line(TR_PREFS_CHOOSE_HINT);
    const int labels[] = { TR_PREFS_FONT, TR_PREFS_LANGUAGE, TR_PREFS_SKIN };
    for (int k = 0; k < 3; k++) {
        auto* entry = static_cast<BasicWidget*>(gui().get_widget(4 + k));
        // Each chooser entry shows its label, a colon and the name currently in the options, which
        // is the fixture's NAME for all three.
        EXPECT_EQ(ascii(entry->get_text1()), lang_line(labels[k]) + ": " + NAME);
        EXPECT_EQ(ascii(entry->get_text2()), chooser_hint);
    }
    // The reading settings kept in reading.cfg, both off.
    auto* paragraphs = static_cast<CheckBoxWidget*>(gui().get_widget(OPTION_PARAGRAPHS));
    auto* find_encoding = static_cast<CheckBoxWidget*>(gui().get_widget(OPTION_FIND_ENCODING));
    EXPECT_EQ(ascii(paragraphs->get_text1()), lang_line(TR_PREFS_PARAGRAPHS));
    EXPECT_EQ(ascii(find_encoding->get_text1()), lang_line(TR_PREFS_FIND_ENCODING));
    EXPECT_FALSE(paragraphs->is_checked());
    EXPECT_FALSE(find_encoding->is_checked());
    // The options match the file just saved, so the help reads as saved rather than changed.
    EXPECT_EQ(help(), lang_line(TR_PREFS_HELP_SAVED));
    EXPECT_EQ(world.current_state(), STATE_PREFERENCES);
}

TEST_F(PreferencesStateTest, ChoosingASkinComesBackToTheSkinEntryWithTheNewName)
{
    // A second skin folder gives the chooser an entry other than the current one to pick.
    std::filesystem::copy(world.path("skins/Test"), world.path("skins/Other"),
        std::filesystem::copy_options::recursive);
    auto* chooser = new ChooseSkinState();
    world.add_state(chooser, STATE_CHOOSE_SKIN);
    enter();

    // Six DOWNs move the selection from 0 to SKIN, and B asks for the skin chooser.
    press({ BUTTON_DOWN, BUTTON_DOWN, BUTTON_DOWN, BUTTON_DOWN, BUTTON_DOWN, BUTTON_DOWN, BUTTON_B });
    // The chooser's first pass builds its list.
    world.run_passes(1);
    ASSERT_EQ(world.current_state(), STATE_CHOOSE_SKIN);

    const Gui* skins = chooser->get_gui();
    std::vector<int> moves;
    // Pushes one DOWN for each entry listed before Other, so the moves end on it whatever order
    // the chooser lists skins in.
    for (int i = 0; i < skins->get_widget_count(); i++) {
        if (std::strcmp(static_cast<TextWidget*>(skins->get_widget(i))->get_text(), "Other") == 0)
            break;
        moves.push_back(BUTTON_DOWN);
    }
    moves.push_back(BUTTON_B);
    press(moves);
    // The preferences' first pass rebuilds the list.
    world.run_passes(1);

    ASSERT_EQ(world.current_state(), STATE_PREFERENCES);
    // The selection returns to the skin entry rather than to the justify box.
    EXPECT_EQ(gui().get_selected(), SKIN);
    EXPECT_EQ(ascii(static_cast<BasicWidget*>(gui().get_widget(SKIN))->get_text1()),
        lang_line(TR_PREFS_SKIN) + ": Other");
    EXPECT_EQ(help(), lang_line(TR_PREFS_HELP_CHANGED));
}

TEST_F(PreferencesStateTest, EveryButtonCopiesTheEntriesAndSelectSavesThem)
{
    enter();
    press({ BUTTON_B });
    EXPECT_TRUE(shared::options->get_justify());
    EXPECT_EQ(help(), lang_line(TR_PREFS_HELP_CHANGED));

    // Unticking again restores the value but not the saved state.
    press({ BUTTON_B });
    EXPECT_FALSE(shared::options->get_justify());
    EXPECT_EQ(help(), lang_line(TR_PREFS_HELP_CHANGED));

    press({ BUTTON_DOWN, BUTTON_B });
    EXPECT_TRUE(shared::options->get_indent());
    // B writes nothing: the file still holds what SetUp saved, and SELECT below changes only its
    // second line, the indent flag.
    EXPECT_EQ(world.read_file("vellum.cfg"), "0\n0\n1\n0\nTest\nTest\nTest\n");

    press({ BUTTON_SELECT });
    EXPECT_EQ(world.read_file("vellum.cfg"), "0\n1\n1\n0\nTest\nTest\nTest\n");
    EXPECT_EQ(help(), lang_line(TR_PREFS_HELP_SAVED));
    EXPECT_EQ(world.current_state(), STATE_PREFERENCES);
}

TEST_F(PreferencesStateTest, SliderAtItsEndsLeavesTheOptionsUnchanged)
{
    struct Case {
        int margin;
        int button;
        int expected;
        bool changed;
    };
    // Margin runs from 0 to 20. Pushing past an end, as with 20 and R, leaves 20 and no change is
    // recorded, while 19 and R gives 20 and a change.
    const Case cases[] = {
        { 20, BUTTON_R, 20, false },
        { 0, BUTTON_L, 0, false },
        { 19, BUTTON_R, 20, true },
        { 1, BUTTON_L, 0, true },
    };
    bool entered = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.margin);
        shared::options->set_margin(c.margin);
        shared::options->save();
        // The screen is entered once. Later cases set the margin under the open screen, and save()
        // before each press clears has_changed.
        if (!entered) {
            enter();
            press({ BUTTON_DOWN, BUTTON_DOWN, BUTTON_DOWN });
            entered = true;
        }
        ASSERT_EQ(gui().get_selected(), SLIDER);
        press({ c.button });
        EXPECT_EQ(shared::options->get_margin(), c.expected);
        EXPECT_EQ(shared::options->has_changed(), c.changed);
    }
}

TEST_F(PreferencesStateTest, BOnlyOpensTheThreeChoosers)
{
    // The switch each entry requests on B; -1 for none.
    const int expected[] = { -1, -1, -1, -1, STATE_CHOOSE_FONT, STATE_CHOOSE_LANG, STATE_CHOOSE_SKIN };
    // Filling the gui directly leaves the selection at 0 without a world pass, so on_button_down
    // can be tried entry by entry.
    prefs->fill_gui();
    for (int index = 0; index < 7; index++) {
        SCOPED_TRACE(index);
        ASSERT_EQ(prefs->get_gui()->get_selected(), index);
        prefs->on_button_down(BUTTON_B);
        EXPECT_EQ(shared::app->get_next_state(), expected[index]);
        // Forget the request before the next entry is tried.
        shared::app->begin(STATE_PREFERENCES);
        prefs->on_button_down(BUTTON_DOWN);
    }
}

TEST_F(PreferencesStateTest, StartLeavesForTheMenuWithoutSaving)
{
    enter();
    press({ BUTTON_B, BUTTON_START });
    EXPECT_EQ(world.current_state(), STATE_MENU);
    EXPECT_TRUE(shared::options->get_justify());
    EXPECT_TRUE(shared::options->has_changed());
    EXPECT_EQ(world.read_file("vellum.cfg"), "0\n0\n1\n0\nTest\nTest\nTest\n");
}

// Options whose table carries three reading.cfg settings, in place of the world's for one test.
class ReadingSettingsInUse {
public:
    // Builds options from the reading settings table, loads them and sets the three names to NAME
    // before the shared pointer is switched to them.
    ReadingSettingsInUse()
        : options(reading_settings::table())
        , old(shared::options)
    {
        options.load();
        options.set_font(NAME);
        options.set_lang(NAME);
        options.set_skin(NAME);
        shared::options = &options;
    }
    // The object must outlive the screen's use of the options, since the shared pointer points
    // into it until then.
    ~ReadingSettingsInUse() { shared::options = old; }

    Options options;

private:
    Options* old;
};

// A setting added to the table gets its entry after the others, bound to it like the rest: what
// the entry changes is in the options at once, and what changes the options shows in the entry.
TEST_F(PreferencesStateTest, EntriesOfAddedSettingsFollowTheTableAndEditTheirOptionInPlace)
{
    ReadingSettingsInUse reading;
    Options& options = reading.options;
    enter();
    // One entry for each row of the table, added settings included.
    ASSERT_EQ(gui().get_widget_count(), reading_settings::COUNT);
    auto* flag = static_cast<CheckBoxWidget*>(gui().get_widget(reading_settings::FLAG));
    auto* number = static_cast<SliderWidget*>(gui().get_widget(reading_settings::NUMBER));
    auto* name = static_cast<BasicWidget*>(gui().get_widget(reading_settings::NAME));
    EXPECT_EQ(ascii(number->get_text1()), lang_line(TR_PREFS_MARGIN) + ": 30");
    EXPECT_EQ(ascii(name->get_text1()), lang_line(TR_PREFS_FONT) + ": blank");

    // FLAG copies of DOWN move the selection from 0 to the flag entry.
    std::vector<int> down_to_flag(reading_settings::FLAG, BUTTON_DOWN);
    press(down_to_flag);
    press({ BUTTON_B });
    EXPECT_EQ(options.get_number(reading_settings::FLAG), 1);
    EXPECT_TRUE(flag->is_checked());
    EXPECT_EQ(help(), lang_line(TR_PREFS_HELP_CHANGED));

    // DOWN reaches the number slider, then R, R and L take it from 30 to 32 and back to 31.
    press({ BUTTON_DOWN, BUTTON_R, BUTTON_R, BUTTON_L });
    EXPECT_EQ(options.get_number(reading_settings::NUMBER), 31);
    options.set_number(reading_settings::NUMBER, 45);
    options.set_number(reading_settings::FLAG, 0);
    // After the options are changed directly, Y makes the entries show them: 45 on the slider and
    // the box unticked with its off hint.
    press({ BUTTON_Y });
    EXPECT_EQ(ascii(number->get_text1()), lang_line(TR_PREFS_MARGIN) + ": 45");
    EXPECT_FALSE(flag->is_checked());
    EXPECT_EQ(ascii(flag->get_text2()), lang_line(TR_CHECKBOX_HINT_OFF));

    // A name with no chooser opens nothing.
    press({ BUTTON_DOWN, BUTTON_B });
    EXPECT_EQ(gui().get_selected(), reading_settings::NAME);
    EXPECT_EQ(world.current_state(), STATE_PREFERENCES);

    press({ BUTTON_SELECT });
    // SELECT writes the table's settings to reading.cfg, after the program defaults, and leaves
    // vellum.cfg as SetUp saved it.
    EXPECT_EQ(world.read_file("vellum.cfg"), "0\n0\n1\n0\nTest\nTest\nTest\n");
    EXPECT_EQ(world.read_file("reading.cfg"),
        reading_settings::program_defaults() + "turning 0\nseconds 45\nparagraphs blank\n");
    EXPECT_EQ(help(), lang_line(TR_PREFS_HELP_SAVED));
}

TEST_F(PreferencesStateTest, LongHelpTextsAreCutAtACharacterBoundary)
{
    const std::string e_acute = "\xC3\xA9";
    const std::string euro = "\xE2\x82\xAC";
    struct Case {
        std::string text;
        std::string kept;
    };
    std::string sixty_bytes;
    for (int i = 0; i < 30; i++)
        sixty_bytes += e_acute;
    // At most 39 bytes are kept, cut back to the start of a UTF-8 character. Sixty bytes of
    // two-byte letters keep 38, and 37 letters plus the three-byte euro, 40 bytes in all, keep the
    // 37 letters.
    const Case cases[] = {
        { std::string(39, 'a'), std::string(39, 'a') },
        { std::string(40, 'a'), std::string(39, 'a') },
        { sixty_bytes, sixty_bytes.substr(0, 38) },
        { std::string(36, 'a') + euro, std::string(36, 'a') + euro },
        { std::string(37, 'a') + euro, std::string(37, 'a') },
        { std::string(38, 'a') + e_acute, std::string(38, 'a') },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string lines;
        // Writes a language file that repeats every line except the changed-help text, which is
        // replaced by the case's text.
        for (int id = 0; id < TR_COUNT; id++)
            lines += (id == TR_PREFS_HELP_CHANGED ? c.text : lang_line(id)) + "\n";
        world.write_file("lang/Long.lang", lines);
        Translation::set_lang("Long");
        prefs->fill_gui();
        EXPECT_EQ(std::string(prefs->get_help_changed()), c.kept);
        // Cutting the changed-help text leaves the saved-help text as it was.
        EXPECT_EQ(std::string(prefs->get_help_saved()), lang_line(TR_PREFS_HELP_SAVED));
    }
}

}
