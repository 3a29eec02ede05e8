/*
 * Drives the font, language and skin choosers through a ScreenWorld fixture. ChooserWorld
 * registers one chooser, saves the options and runs a first pass; press_on then queues pad buttons
 * and runs one more pass. listed reads the chooser's list back by widget type, so tests can check
 * which files, folders and links appear and how names are cut. The choice tests check that B
 * stores the item in the shared options, applies it and returns to preferences, and that X returns
 * with nothing changed.
 */
#include "core/Buttons.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "gui/FontWidget.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "gui/LangWidget.h"
#include "gui/TextWidget.h"
#include "states/ChooseFontState.h"
#include "states/ChooseLangState.h"
#include "states/ChooseSkinState.h"
#include "support/ScreenFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace screen_fixture;
namespace fs = std::filesystem;

namespace {

// Any id other than the font or language chooser gives the skin chooser.
ChooserState* make_chooser(int id)
{
    if (id == STATE_CHOOSE_FONT)
        return new ChooseFontState();
    if (id == STATE_CHOOSE_LANG)
        return new ChooseLangState();
    return new ChooseSkinState();
}

// The item each entry of a chooser's list stands for, in list order.
std::vector<std::string> listed(const ChooserState* chooser)
{
    std::vector<std::string> names;
    const Gui* gui = chooser->get_gui();
    // Each widget is named by its type: a font or language entry by its item name, a text entry by
    // its text. Widgets of any other type are left out.
    for (int i = 0; i < gui->get_widget_count(); i++) {
        Widget* entry = gui->get_widget(i);
        if (auto* font = dynamic_cast<FontWidget*>(entry))
            names.push_back(font->get_name());
        else if (auto* lang = dynamic_cast<LangWidget*>(entry))
            names.push_back(lang->get_name());
        else if (auto* text = dynamic_cast<TextWidget*>(entry))
            names.push_back(text->get_text());
    }
    return names;
}

std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// A world with one chooser registered and entered.
class ChooserWorld {
public:
    explicit ChooserWorld(int id)
        : id(id)
    {
    }

    bool enter()
    {
        // Returns false without creating the chooser when the fixture could not be set up.
        if (!world.ok())
            return false;
        chooser = make_chooser(id);
        world.add_state(chooser, id);
        // Options are saved before the first pass, so the tests' has_changed checks see only what
        // the chooser does.
        shared::options->save();
        world.run_passes(1, id);
        return true;
    }

    // Moves down to the entry for `item` and presses the buttons there.
    void press_on(const std::string& item, const std::vector<int>& buttons)
    {
        // One BUTTON_DOWN per entry before item moves the selection from the first entry to item.
        // All presses are queued and then handled in a single pass. ASSERT_NE returns only from
        // this helper, so the calling test goes on after a missing item.
        std::vector<std::string> names = listed(chooser);
        auto at = std::find(names.begin(), names.end(), item);
        ASSERT_NE(at, names.end()) << item;
        for (auto k = names.begin(); k != at; ++k)
            ScreenWorld::push_pad_button(BUTTON_DOWN);
        for (int button : buttons)
            ScreenWorld::push_pad_button(button);
        world.run_passes(1);
    }

    int id;
    ScreenWorld world;
    ChooserState* chooser { nullptr };
};

// One folder layout to build before a chooser is entered, and the names its list must show,
// sorted.
struct ListingCase {
    const char* label;
    int chooser;
    std::vector<std::string> files;
    std::vector<std::string> folders;
    // Symbolic links: name and what it points to.
    std::vector<std::pair<std::string, std::string>> links;
    std::vector<std::string> expected;
};

TEST(ChooserListing, KeepsTheFolderRulesAndCutsTheNames)
{
    // The font chooser lists files but not folders and cuts four characters off longer names:
    // "readme" gives "re", "dangling" gives "dang", "abc" stays whole. A dangling font link is
    // still listed. The language chooser strips .lang, keeps "de" whole and drops a folder named
    // like a file. The skin chooser lists folders and links to folders only, never a hidden,
    // broken or file entry. Test is the fixture's own item.
    const ListingCase cases[] = {
        { "fonts", STATE_CHOOSE_FONT, { "fonts/DejaVu_Serif.bmp", "fonts/readme", "fonts/abc" }, { "fonts/sub" }, { },
            { "DejaVu_Serif", "Test", "abc", "re" } },
        { "languages", STATE_CHOOSE_LANG, { "lang/Castellano.lang", "lang/de" }, { "lang/old.lang" }, { },
            { "Castellano", "Test", "de" } },
        { "skins", STATE_CHOOSE_SKIN, { "skins/notes" }, { "skins/Chocolate", "skins/.hidden" }, { },
            { "Chocolate", "Test" } },
        { "font links", STATE_CHOOSE_FONT, { }, { "elsewhere" },
            { { "fonts/folder_link", "../elsewhere" }, { "fonts/dangling", "../nowhere" } }, { "Test", "dang" } },
        { "language links", STATE_CHOOSE_LANG, { "elsewhere.lang" }, { "away" },
            { { "lang/Linked.lang", "../elsewhere.lang" }, { "lang/folder.lang", "../away" } }, { "Linked", "Test" } },
        { "skin links", STATE_CHOOSE_SKIN, { "loose" }, { },
            { { "skins/Linked", "Test" }, { "skins/Broken", "Missing" }, { "skins/File", "../loose" } },
            { "Linked", "Test" } },
    };
    for (const ListingCase& c : cases) {
        SCOPED_TRACE(c.label);
        ChooserWorld chooser(c.chooser);
        ASSERT_TRUE(chooser.world.ok());
        for (const std::string& file : c.files)
            chooser.world.write_file(file, "x\n");
        for (const std::string& folder : c.folders)
            chooser.world.make_dir(folder);
        for (const auto& link : c.links)
            ASSERT_EQ(symlink(link.second.c_str(), chooser.world.path(link.first).c_str()), 0) << link.first;
        ASSERT_TRUE(chooser.enter());

        EXPECT_EQ(sorted(listed(chooser.chooser)), c.expected);
        // The first entry is selected, and the shared chooser help line is shown.
        EXPECT_EQ(chooser.chooser->get_gui()->get_selected(), 0);
        EXPECT_EQ(std::string(chooser.chooser->get_help()), lang_line(TR_CHOOSER_HELP));
    }
}

TEST(ChooserListing, AMissingFolderGivesAnEmptyListThatBAndXSurvive)
{
    const int ids[] = { STATE_CHOOSE_FONT, STATE_CHOOSE_LANG, STATE_CHOOSE_SKIN };
    const char* folders[] = { "fonts", "lang", "skins" };
    for (int k = 0; k < 3; k++) {
        SCOPED_TRACE(folders[k]);
        ChooserWorld chooser(ids[k]);
        ASSERT_TRUE(chooser.world.ok());
        // The chooser's whole folder is removed, so its list is empty.
        fs::remove_all(chooser.world.path(folders[k]));
        ASSERT_TRUE(chooser.enter());
        EXPECT_EQ(chooser.chooser->get_gui()->get_widget_count(), 0);

        // B with nothing listed keeps the chooser open and stores nothing, while X still leaves to
        // the preferences.
        ScreenWorld::push_pad_button(BUTTON_B);
        chooser.world.run_passes(1);
        EXPECT_EQ(chooser.world.current_state(), ids[k]);
        EXPECT_FALSE(shared::options->has_changed());

        ScreenWorld::push_pad_button(BUTTON_X);
        chooser.world.run_passes(1);
        EXPECT_EQ(chooser.world.current_state(), STATE_PREFERENCES);
    }
}

TEST(ChooserChoice, BStoresAndAppliesTheFontAndGoesBack)
{
    ChooserWorld chooser(STATE_CHOOSE_FONT);
    ASSERT_TRUE(chooser.world.ok());
    // A font of its own height, so the reload shows.
    fixture::make_font_bmp(chooser.world.path("fonts/DejaVu_Serif.bmp"), std::vector<int>(glyph_table::SHORT_SIZE, 3), 7,
        SEPARATOR, PAGE, DOC_INK);
    ASSERT_TRUE(chooser.enter());

    chooser.press_on("DejaVu_Serif", { BUTTON_B });
    EXPECT_EQ(shared::options->get_font(), "DejaVu_Serif");
    EXPECT_TRUE(shared::options->has_changed());
    ASSERT_TRUE(shared::text_font->loaded());
    EXPECT_EQ(shared::text_font->get_height(), 7);
    EXPECT_EQ(chooser.world.current_state(), STATE_PREFERENCES);
}

TEST(ChooserChoice, BStoresAndLoadsTheLanguageAndGoesBack)
{
    ChooserWorld chooser(STATE_CHOOSE_LANG);
    ASSERT_TRUE(chooser.world.ok());
    std::string lines;
    // One line per translation id, each "O" followed by the id, so any looked-up string shows
    // which file it came from.
    for (int id = 0; id < TR_COUNT; id++)
        lines += "O" + std::to_string(id) + "\n";
    chooser.world.write_file("lang/Other.lang", lines);
    ASSERT_TRUE(chooser.enter());

    chooser.press_on("Other", { BUTTON_B });
    EXPECT_EQ(shared::options->get_lang(), "Other");
    EXPECT_TRUE(shared::options->has_changed());
    EXPECT_EQ(std::string(Translation::get(TR_PREFS_HELP_CHANGED)), "O5");
    EXPECT_EQ(chooser.world.current_state(), STATE_PREFERENCES);
}

TEST(ChooserChoice, BStoresAndSwitchesTheSkinAndGoesBack)
{
    ChooserWorld chooser(STATE_CHOOSE_SKIN);
    ASSERT_TRUE(chooser.world.ok());
    // Other is a copy of the Test skin with only its colour file changed, so reading 10 20 30 back
    // proves the switch.
    fs::copy(chooser.world.path("skins/Test"), chooser.world.path("skins/Other"), fs::copy_options::recursive);
    chooser.world.write_file("skins/Other/gui_color.cfg", "10 20 30\n");
    ASSERT_TRUE(chooser.enter());

    chooser.press_on("Other", { BUTTON_B });
    EXPECT_EQ(shared::options->get_skin(), "Other");
    EXPECT_TRUE(shared::options->has_changed());
    EXPECT_EQ(GuiSkin::get_path(), "skins/Other/");
    SDL_Color colour = GuiSkin::get_selected_color();
    EXPECT_EQ(colour.r, 10);
    EXPECT_EQ(colour.g, 20);
    EXPECT_EQ(colour.b, 30);
    EXPECT_EQ(chooser.world.current_state(), STATE_PREFERENCES);
}

TEST(ChooserChoice, XGoesBackWithNothingChanged)
{
    struct Case {
        int id;
        const char* other;
    };
    const Case cases[] = {
        { STATE_CHOOSE_FONT, "fonts/Other.bmp" },
        { STATE_CHOOSE_LANG, "lang/Other.lang" },
        { STATE_CHOOSE_SKIN, "skins/Other/gui_color.cfg" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        ChooserWorld chooser(c.id);
        ASSERT_TRUE(chooser.world.ok());
        // The same small file stands in as a font, a language or a skin's colour file; only its
        // name shows in the list.
        chooser.world.write_file(c.other, "1 2 3\n");
        ASSERT_TRUE(chooser.enter());

        // A is pressed on Other before X. The options, skin path and translations must all still
        // be the fixture's NAME.
        chooser.press_on("Other", { BUTTON_A, BUTTON_X });
        EXPECT_EQ(chooser.world.current_state(), STATE_PREFERENCES);
        EXPECT_FALSE(shared::options->has_changed());
        EXPECT_EQ(shared::options->get_font(), NAME);
        EXPECT_EQ(shared::options->get_lang(), NAME);
        EXPECT_EQ(shared::options->get_skin(), NAME);
        EXPECT_EQ(GuiSkin::get_path(), std::string("skins/") + NAME + "/");
        EXPECT_EQ(std::string(Translation::get(TR_PREFS_HELP_CHANGED)), lang_line(TR_PREFS_HELP_CHANGED));
    }
}

TEST(ChooserChoice, ChoosingTheCurrentLanguageReloadsItWithoutMarkingAChange)
{
    ChooserWorld chooser(STATE_CHOOSE_LANG);
    ASSERT_TRUE(chooser.enter());
    std::string lines;
    for (int id = 0; id < TR_COUNT; id++)
        lines += "new" + std::to_string(id) + "\n";
    // The current language file is rewritten after entering, so only a reload on B can show the
    // new strings.
    chooser.world.write_file(std::string("lang/") + NAME + ".lang", lines);

    chooser.press_on(NAME, { BUTTON_B });
    EXPECT_EQ(std::string(Translation::get(TR_CHOOSER_HELP)), "new12");
    // The stored language name is the same, so the options are not marked changed although the
    // file was reloaded.
    EXPECT_FALSE(shared::options->has_changed());
    EXPECT_EQ(chooser.world.current_state(), STATE_PREFERENCES);
}

}
