#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/History.h"
#include "data/Translation.h"
#include "gui/FileWidget.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "states/SelectorState.h"
#include "support/BuiltProgram.h"
#include "support/ScreenFixture.h"
#include "text/Text.h"

#include <dirent.h>
#include <dlfcn.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace screen_fixture;

namespace {
// While true, every directory entry read in this program comes back without its type, as some
// file systems list them.
bool hide_entry_types = false;
}

// With 64-bit file offsets the C library's header renames readdir to readdir64, so this definition
// replaces readdir64 and must hand on to the real one of that name.
#ifdef __USE_FILE_OFFSET64
const char* const real_readdir_name = "readdir64";
#else
const char* const real_readdir_name = "readdir";
#endif

extern "C" struct dirent* readdir(DIR* dir)
{
    using ReadDir = struct dirent* (*)(DIR*);
    static ReadDir real_readdir = reinterpret_cast<ReadDir>(dlsym(RTLD_NEXT, real_readdir_name));
    struct dirent* entry = real_readdir(dir);
    if (entry && hide_entry_types)
        entry->d_type = DT_UNKNOWN;
    return entry;
}

namespace {

enum Kind { FOLDER, TEXT, BINARY };

struct Entry {
    std::string name;
    Kind kind;
    bool operator==(const Entry& other) const { return name == other.name && kind == other.kind; }
};

std::ostream& operator<<(std::ostream& out, const Entry& e)
{
    return out << e.name << (e.kind == FOLDER ? "/" : e.kind == TEXT ? " (text)" : " (other)");
}

// The names in a folder in the order the system lists them.
std::vector<std::string> listing_order(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir))
        names.push_back(entry->d_name);
    closedir(dir);
    return names;
}

class SelectorStateTest : public ScreenTest {
protected:
    void TearDown() override { hide_entry_types = false; }

    // Registers the selector, as start-up does, with "path.cfg" holding `remembered`.
    void start(const std::string& remembered)
    {
        world.write_file("path.cfg", remembered);
        start_without_path_file();
    }

    void start_without_path_file()
    {
        selector = new SelectorState();
        world.add_state(selector, STATE_SELECTOR);
        world.run_passes(1, STATE_SELECTOR);
    }

    const Gui& gui() const { return *selector->get_gui(); }
    const FileWidget* entry(int index) const { return static_cast<const FileWidget*>(gui().get_widget(index)); }

    std::vector<Entry> entries() const
    {
        std::vector<Entry> list;
        for (int i = 0; i < gui().get_widget_count(); i++) {
            const FileWidget* e = entry(i);
            const Bitmap* icon = e->get_icon();
            Kind kind = icon == GuiSkin::get_icon_folder() ? FOLDER : icon == GuiSkin::get_icon_text() ? TEXT : BINARY;
            EXPECT_EQ(e->is_directory(), kind == FOLDER) << e->get_filename();
            list.push_back({ e->get_filename(), kind });
        }
        return list;
    }

    void press(int button) { selector->on_button_down(button); }

    // Moves the selection up or down to the entry with that name and presses B on it.
    void open(const std::string& name)
    {
        int target = -1;
        for (int i = 0; i < gui().get_widget_count(); i++) {
            if (entry(i)->get_filename() == name)
                target = i;
        }
        ASSERT_GE(target, 0) << name;
        for (int guard = 0; guard < gui().get_widget_count() && gui().get_selected() != target; guard++)
            press(gui().get_selected() < target ? BUTTON_DOWN : BUTTON_UP);
        ASSERT_EQ(entry(gui().get_selected())->get_filename(), name);
        press(BUTTON_B);
    }

    // A folder "lib" with folders, files of every kind of name, and links.
    std::string make_library() const
    {
        for (const char* folder : { "lib/sub", "lib/archive.txt", "lib/.hidden", "lib/real" })
            world.make_dir(folder);
        for (const char* file : { "lib/notes.txt", "lib/.txt", "lib/NOTES.TXT", "lib/notes.text", "lib/readme",
                 "lib/real/inside.txt" })
            world.write_file(file, "x\n");
        EXPECT_EQ(symlink("real", world.path("lib/shelf").c_str()), 0);
        EXPECT_EQ(symlink("nowhere", world.path("lib/broken.txt").c_str()), 0);
        EXPECT_EQ(symlink("notes.txt", world.path("lib/alias.txt").c_str()), 0);
        return world.path("lib");
    }

    // What the list must hold for `folder`: "..", the folders, then the files, in listing order.
    static std::vector<Entry> expected(const std::string& folder, bool filter)
    {
        const std::vector<std::string> folders { "sub", "archive.txt", ".hidden", "real", "shelf" };
        auto is_folder = [&](const std::string& n) {
            return std::find(folders.begin(), folders.end(), n) != folders.end();
        };
        std::vector<Entry> list { { "..", FOLDER } };
        for (const std::string& name : listing_order(folder))
            if (is_folder(name))
                list.push_back({ name, FOLDER });
        for (const std::string& name : listing_order(folder)) {
            if (name == "." || name == ".." || is_folder(name))
                continue;
            if (SelectorState::is_text_name(name))
                list.push_back({ name, TEXT });
            else if (!filter)
                list.push_back({ name, BINARY });
        }
        return list;
    }

    SelectorState* selector { nullptr };
};

TEST_F(SelectorStateTest, ListsFoldersThenFilesInListingOrderWithTheTextFilterOn)
{
    const std::string lib = make_library();
    start(lib + "\n");

    EXPECT_TRUE(selector->is_filtered());
    EXPECT_EQ(std::string(selector->get_help()), lang_line(TR_SELECTOR_HELP_TEXT_ONLY));
    std::vector<Entry> list = entries();
    EXPECT_EQ(list, expected(lib, true));
    // Spelled out: what the filter keeps and what it leaves out.
    for (const Entry& kept : std::vector<Entry> { { "notes.txt", TEXT }, { ".txt", TEXT }, { "broken.txt", TEXT },
             { "alias.txt", TEXT }, { "archive.txt", FOLDER }, { "shelf", FOLDER }, { ".hidden", FOLDER } })
        EXPECT_NE(std::find(list.begin(), list.end(), kept), list.end()) << kept;
    for (const char* left_out : { "NOTES.TXT", "notes.text", "readme", "." })
        for (const Entry& e : list)
            EXPECT_NE(e.name, left_out);
    EXPECT_EQ(gui().get_selected(), 0);
}

TEST_F(SelectorStateTest, XSwitchesBetweenTextFilesAndEveryFileAndRebuildsTheList)
{
    const std::string lib = make_library();
    start(lib + "\n");
    press(BUTTON_DOWN);
    press(BUTTON_DOWN);

    press(BUTTON_X);
    EXPECT_FALSE(selector->is_filtered());
    EXPECT_EQ(std::string(selector->get_help()), lang_line(TR_SELECTOR_HELP_ALL));
    EXPECT_EQ(entries(), expected(lib, false));
    EXPECT_EQ(gui().get_selected(), 0);
    for (const char* other : { "NOTES.TXT", "notes.text", "readme" }) {
        std::vector<Entry> list = entries();
        EXPECT_NE(std::find(list.begin(), list.end(), Entry { other, BINARY }), list.end()) << other;
    }

    press(BUTTON_X);
    EXPECT_TRUE(selector->is_filtered());
    EXPECT_EQ(std::string(selector->get_help()), lang_line(TR_SELECTOR_HELP_TEXT_ONLY));
    EXPECT_EQ(entries(), expected(lib, true));
}

TEST_F(SelectorStateTest, EntriesWhoseTypeIsNotListedAreClassifiedByFollowingThem)
{
    const std::string lib = make_library();
    hide_entry_types = true;
    start(lib + "\n");
    press(BUTTON_X);

    EXPECT_EQ(entries(), expected(lib, false));
}

TEST_F(SelectorStateTest, BWalksIntoFoldersAndLinksToFoldersAndBackUp)
{
    const std::string lib = make_library();
    start(lib + "\n");

    open("shelf");
    EXPECT_EQ(selector->get_folder(), lib + "/shelf");
    EXPECT_EQ(entries(), (std::vector<Entry> { { "..", FOLDER }, { "inside.txt", TEXT } }));
    EXPECT_EQ(shared::app->get_next_state(), -1);

    open("..");
    EXPECT_EQ(selector->get_folder(), lib);
    open("..");
    EXPECT_EQ(selector->get_folder(), world.folder());
}

TEST_F(SelectorStateTest, AtTheRootThereIsNoParentEntryAndNoDoubleSlash)
{
    if (built_program::emulated())
        GTEST_SKIP() << "under qemu-arm -L the root folder shows the folder of the target's C library";
    // The first folder on the way to the working folder, for instance "tmp".
    const std::string top = world.folder().substr(1, world.folder().find('/', 1) - 1);
    start("/\n");
    EXPECT_EQ(selector->get_folder(), "/");
    ASSERT_GT(gui().get_widget_count(), 0);
    EXPECT_NE(entry(0)->get_filename(), "..");

    open(top);
    EXPECT_EQ(selector->get_folder(), "/" + top);
    EXPECT_EQ(entry(0)->get_filename(), "..");
    open("..");
    EXPECT_EQ(selector->get_folder(), "/");
}

TEST_F(SelectorStateTest, RemembersTheWholeFirstLineOfThePathFileAndGoesUpFromIt)
{
    struct Case {
        std::string file;
        std::string folder;
        std::string parent;
    };
    const Case cases[] = {
        { "/no-card/sd/books\n", "/no-card/sd/books", "/no-card/sd" },
        { "/no-card/sd/my books\n", "/no-card/sd/my books", "/no-card/sd" },
        { "/no-card/sd/books\r\n", "/no-card/sd/books", "/no-card/sd" },
        { "/no-card/sd/books", "/no-card/sd/books", "/no-card/sd" },
        { "/no-card/sd/books\n/elsewhere\n", "/no-card/sd/books", "/no-card/sd" },
        { "/no-card\n", "/no-card", "/" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        world.write_file("path.cfg", c.file);
        SelectorState fresh;
        fresh.init(shared::app);
        EXPECT_EQ(fresh.get_folder(), c.folder);
        // The folder does not exist here: the list holds only the way up.
        ASSERT_EQ(fresh.get_gui()->get_widget_count(), 1);
        fresh.on_button_down(BUTTON_B);
        EXPECT_EQ(fresh.get_folder(), c.parent);
    }
    // A folder named from the working folder, as a run folder's own path.cfg names its books so that
    // the run folder can be moved, is made whole: ".." leads on up from it.
    world.write_file("path.cfg", "books\n");
    SelectorState relative;
    relative.init(shared::app);
    EXPECT_EQ(relative.get_folder(), world.folder() + "/books");
    relative.on_button_down(BUTTON_B);
    EXPECT_EQ(relative.get_folder(), world.folder());
}

TEST_F(SelectorStateTest, RemembersAFolderWhoseNameHoldsABlank)
{
    world.write_file("my books/tale.txt", "x\n");
    start(world.path("my books") + "\n");
    EXPECT_EQ(entries(), (std::vector<Entry> { { "..", FOLDER }, { "tale.txt", TEXT } }));
}

TEST_F(SelectorStateTest, WithoutAPathFileTheListIsEmptyAndOnlyStartLeads)
{
    start_without_path_file();
    EXPECT_EQ(selector->get_folder(), "");
    EXPECT_EQ(gui().get_widget_count(), 0);

    for (int button : { BUTTON_B, BUTTON_A, BUTTON_DOWN, BUTTON_X, BUTTON_X })
        press(button);
    EXPECT_EQ(shared::app->get_next_state(), -1);
    EXPECT_EQ(world.read_file("path.cfg"), "<missing>");

    ScreenWorld::push_key(SDLK_RETURN);
    world.run_passes(1);
    EXPECT_EQ(world.current_state(), STATE_MENU);
}

TEST_F(SelectorStateTest, OpeningAFileRemembersTheFolderRecordsItFromTheStartAndLoadsIt)
{
    struct Case {
        std::vector<int> before;
        int encoding;
    };
    // The encoding chosen with A is kept for the book: the next visit lists it so.
    const Case cases[] = {
        { {}, 0 },
        { { BUTTON_A, BUTTON_A }, 0 },
        { { BUTTON_A }, 1 },
        { {}, 1 },
    };
    world.write_file("books/tale.txt", "Once upon a time\n");
    const std::string books = world.path("books");
    const std::string tale = books + "/tale.txt";
    start(world.folder() + "\n");
    open("books");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.before));
        world.write_file("path.cfg", "/old/place\n");
        world.write_file("history.dat", "40 " + tale + "\n12 other.txt\n");
        shared::history->load();
        ASSERT_EQ(selector->get_folder(), books);

        ASSERT_EQ(entry(1)->get_filename(), "tale.txt");
        press(BUTTON_DOWN);
        for (int button : c.before)
            press(button);
        ScreenWorld::push_pad_button(BUTTON_B);
        world.run_passes(1);

        EXPECT_EQ(world.current_state(), STATE_LOADING);
        EXPECT_EQ(world.read_file("path.cfg"), books + "\n");
        EXPECT_EQ(world.read_file("path.cfg.tmp"), "<missing>");
        EXPECT_EQ(shared::text->get_filename_string(), tale);
        EXPECT_EQ(shared::text->get_encoding(), c.encoding);
        ASSERT_EQ(shared::history->get_item_count(), 2);
        EXPECT_EQ(shared::history->get_item_filename(1), tale);
        EXPECT_EQ(shared::history->get_item_percent(1), 0.0f);
        EXPECT_EQ(shared::history->get_item_filename(0), "other.txt");
        EXPECT_EQ(world.read_file("history.dat"), "12 other.txt\n0 " + tale + "\n");

        // Back to the selector for the next case.
        shared::app->change_to_state(STATE_SELECTOR);
        world.run_passes(2);
    }
}

TEST_F(SelectorStateTest, ComingBackKeepsFolderAndFilterAndShowsTheFolderAsItIsNow)
{
    world.make_dir("lib/sub");
    start(world.path("lib") + "\n");
    press(BUTTON_X);
    open("sub");
    ASSERT_EQ(entries(), (std::vector<Entry> { { "..", FOLDER } }));

    press(BUTTON_START);
    world.run_passes(1);
    ASSERT_EQ(world.current_state(), STATE_MENU);
    world.write_file("lib/sub/late.dat", "x");
    shared::app->change_to_state(STATE_SELECTOR);
    world.run_passes(2);

    ASSERT_EQ(world.current_state(), STATE_SELECTOR);
    EXPECT_EQ(selector->get_folder(), world.path("lib/sub"));
    EXPECT_FALSE(selector->is_filtered());
    EXPECT_EQ(std::string(selector->get_help()), lang_line(TR_SELECTOR_HELP_ALL));
    EXPECT_EQ(entries(), (std::vector<Entry> { { "..", FOLDER }, { "late.dat", BINARY } }));
}

TEST_F(SelectorStateTest, DrawsThePathListAndHelpOverTheBackground)
{
    world.write_file("lib/a.txt", "x\n");
    start(world.path("lib") + "\n");

    // The path, from its leading "/", at (10, 60); its glyphs' ink starts under the marker row.
    EXPECT_EQ(ScreenWorld::pixel(10, 61), ScreenWorld::on_screen(SMALL_INK));
    EXPECT_EQ(ScreenWorld::pixel(9, 61), ScreenWorld::on_screen(BACKGROUND));
    // The selected ".." entry's box at the list's corner (10, 80), the help line centred at 228.
    EXPECT_EQ(ScreenWorld::pixel(12, 82), ScreenWorld::on_screen(SELECTION));
    EXPECT_EQ(ScreenWorld::pixel(160, 229), ScreenWorld::on_screen(SMALL_INK));
    EXPECT_EQ(ScreenWorld::pixel(160, 227), ScreenWorld::on_screen(BACKGROUND));
}

// The ink of the folder line, from its left end.
int folder_line_ink()
{
    return fixture::count_color(shared::screen, 10, 61, 310, 1, ScreenWorld::on_screen(SMALL_INK));
}

TEST_F(SelectorStateTest, TheFolderLineShowsAnIso8859Name)
{
    // Its ü, one byte, is one glyph.
    const std::string latin1 = world.path("M\xFCller");
    world.write_file("M\xFCller/a.txt", "x\n");
    start(latin1 + "\n");
    EXPECT_EQ(folder_line_ink(), static_cast<int>(latin1.size()) * SMALL_GLYPH_W);
}

TEST_F(SelectorStateTest, TheFolderLineCutsAPathTooWideForTheScreen)
{
    // To the screen's width less 10 pixels on either side, the ellipsis three dots of this font.
    const std::string deep = world.path(std::string(100, 'd'));
    world.write_file(std::string(100, 'd') + "/a.txt", "x\n");
    start(deep + "\n");
    EXPECT_EQ(folder_line_ink(), 300 / SMALL_GLYPH_W * SMALL_GLYPH_W);
}

}

namespace {

// B on a file goes straight to the loading screen, which draws its message at once; the list is
// not drawn again in between. B on a folder does redraw.
TEST_F(SelectorStateTest, BOnAFileLeavesTheScreenToTheLoadingScreen)
{
    world.write_file("books/tale.txt", "Once upon a time\n");
    world.make_dir("books/sub");
    start(world.path("books") + "\n");
    const fixture::Rgb marker { 8, 8, 8 };
    auto mark_screen = [&] {
        SDL_FillRect(shared::screen, nullptr, SDL_MapRGB(shared::screen->format, marker.r, marker.g, marker.b));
    };
    auto marked_pixels = [&] { return fixture::count_color(shared::screen, 0, 0, 320, 240, ScreenWorld::on_screen(marker)); };

    mark_screen();
    open("sub");
    EXPECT_EQ(marked_pixels(), 0) << "a folder's list is drawn";
    open("..");
    while (entry(gui().get_selected())->get_filename() != "tale.txt")
        press(BUTTON_DOWN);

    mark_screen();
    ScreenWorld::push_pad_button(BUTTON_B);
    world.run_passes(1);
    EXPECT_EQ(world.current_state(), STATE_LOADING);
    EXPECT_EQ(marked_pixels(), 320 * 240);
}

}
