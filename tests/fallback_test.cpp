/*
 * Tests what the program does when its resources are missing or damaged: a broken skin background,
 * a missing skin, language or document font, and a start in an empty folder. Per these tests, a
 * missing resource gives way to the first other one that loads, taken by name, and then to
 * built-in fonts and texts. Each fallback is reported on standard error, while the user's options
 * and files stay unchanged. Most tests use the ScreenTest world with its test resources named NAME
 * and capture standard error to check the messages.
 */
#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/HeadlessSession.h"
#include "core/ResourceFallback.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "gui/GuiSkin.h"
#include "states/LoadingState.h"
#include "states/MenuState.h"
#include "states/ReaderState.h"
#include "support/ScreenFixture.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "text/Text.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace screen_fixture;
using fixture::Rgb;

namespace {

// The built-in font's page: black.
const Rgb BUILTIN_BG { 0, 0, 0 };

// Line `id` of the default language's file, which the program also carries built in.
std::string castellano_line(int id)
{
    // If the file has fewer lines, getline leaves line empty, which the language test checks for.
    std::ifstream in(std::string(VELLUM_FIXTURES) + "/../../resources/lang/Castellano.lang", std::ios::binary);
    std::string line;
    for (int i = 0; i <= id; i++)
        std::getline(in, line);
    return line;
}

int count_on_screen(Rgb c)
{
    return fixture::count_color(shared::screen, 0, 0, 320, 240, ScreenWorld::on_screen(c));
}

// Pixels of the built-in font's letters (smoothed, so of many greys) on its black.
int builtin_ink_on_screen()
{
    // Everything that is not pure black counts as ink, because the smoothed letters come in many
    // greys.
    return 320 * 240 - count_on_screen(BUILTIN_BG);
}

class FallbackTest : public ScreenTest {
protected:
    // Enters the main menu over a screen still showing something else.
    void show_menu()
    {
        // The red fill shows whether the menu clears the screen: any red left afterwards means it
        // did not.
        SDL_FillRect(shared::screen, nullptr, SDL_MapRGB(shared::screen->format, 255, 0, 0));
        // The first call adds the menu state and enters it. Later calls switch back to it.
        if (!menu_added) {
            menu_added = true;
            world.add_state(new MenuState(), STATE_MENU);
            world.run_passes(1, STATE_MENU);
        } else {
            shared::app->change_to_state(STATE_MENU);
            world.run_passes(2);
        }
    }

    // A second skin: the test skin with another background colour.
    void copy_skin(const std::string& name, Rgb background)
    {
        // The copy keeps the test skin's fonts, so it loads. Its flat background colour shows
        // which skin got drawn.
        fs::copy(world.path(std::string("skins/") + NAME), world.path("skins/" + name));
        fixture::write_bmp(world.path("skins/" + name + "/bg.bmp"), 320, 240, background);
    }

    std::string stderr_of_skin_choice(const std::string& wanted, std::string* chosen)
    {
        // Standard error is captured around skin_for alone, so only its messages are returned.
        testing::internal::CaptureStderr();
        *chosen = fallback::skin_for(wanted);
        return testing::internal::GetCapturedStderr();
    }

    bool menu_added { false };
};

TEST_F(FallbackTest, DamagedBackgroundLeavesAClearedScreen)
{
    const std::string bg = world.path(std::string("skins/") + NAME + "/bg.bmp");
    const std::string whole = test_files::read_file(bg);
    // Bytes 18 to 25 of a BMP header hold width and height, four bytes each, low byte first. The
    // first damage cuts the file to 200 bytes.
    const std::string damaged[] = {
        whole.substr(0, 200),
        // A header claiming 60000 x 60000 pixels.
        whole.substr(0, 18) + std::string("\x60\xEA\x00\x00\x60\xEA\x00\x00", 8) + whole.substr(26),
    };
    for (const std::string& bytes : damaged) {
        test_files::write_file(bg, bytes);
        GuiSkin::set_skin(NAME);
        testing::internal::CaptureStderr();
        show_menu();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Couldn't load imgae"), std::string::npos);
        // The menu's corners show the big font's background colour, not the screen shown before.
        EXPECT_EQ(ScreenWorld::pixel(0, 0), ScreenWorld::on_screen(BIG_BG));
        EXPECT_EQ(ScreenWorld::pixel(319, 239), ScreenWorld::on_screen(BIG_BG));
        EXPECT_EQ(count_on_screen(fixture::RED), 0);
        EXPECT_GT(count_on_screen(BIG_INK), 0) << "the entries are drawn";
    }
}

TEST_F(FallbackTest, MissingSkinGivesTheDefaultThenTheFirstThatLoads)
{
    // Chocolate loads and is green. Aardvark sorts before it but has no fonts, so it must be
    // passed over. The configuration names the skin Gone.
    copy_skin("Chocolate", fixture::GREEN);
    // Sorts first, but has no fonts.
    world.make_dir("skins/Aardvark");
    fixture::write_bmp(world.path("skins/Aardvark/bg.bmp"), 320, 240, fixture::WHITE);
    world.write_file("vellum.cfg", "0 0 1 0 Test Test Gone\n");
    shared::options->load();

    std::string chosen;
    const std::string said = stderr_of_skin_choice(shared::options->get_skin(), &chosen);
    EXPECT_EQ(chosen, "Chocolate");
    EXPECT_NE(said.find("skin \"Gone\" cannot be loaded from skins/Gone/; using \"Chocolate\""), std::string::npos)
        << said;
    GuiSkin::set_skin(chosen);
    show_menu();
    EXPECT_EQ(ScreenWorld::pixel(0, 0), ScreenWorld::on_screen(fixture::GREEN));
    EXPECT_GT(count_on_screen(BIG_INK), 0);
    // The user's choice stays, and nothing is written behind their back.
    EXPECT_EQ(shared::options->get_skin(), "Gone");
    EXPECT_FALSE(shared::options->has_changed());
    EXPECT_EQ(world.read_file("vellum.cfg"), "0 0 1 0 Test Test Gone\n");

    // With Chocolate gone, the test skin NAME is the first by name that still loads.
    fs::remove_all(world.path("skins/Chocolate"));
    stderr_of_skin_choice("Gone", &chosen);
    EXPECT_EQ(chosen, NAME) << "the first skin whose fonts load, by name";
    stderr_of_skin_choice(NAME, &chosen);
    EXPECT_EQ(chosen, NAME) << "a working skin is kept";
}

TEST_F(FallbackTest, WithoutAnyUsableSkinTheBuiltInFontDrawsTheMenu)
{
    // With no skins at all the wanted name is kept, and drawing falls to the built-in font.
    fs::remove_all(world.path("skins"));
    std::string chosen;
    const std::string said = stderr_of_skin_choice("Chocolate", &chosen);
    EXPECT_EQ(chosen, "Chocolate");
    EXPECT_NE(said.find("nor any other from skins/; using the built-in font"), std::string::npos) << said;
    GuiSkin::set_skin(chosen);
    testing::internal::CaptureStderr();
    show_menu();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ScreenWorld::pixel(0, 0), ScreenWorld::on_screen(BUILTIN_BG));
    EXPECT_GT(builtin_ink_on_screen(), 100) << "the menu's entries can be read";
    // A width above zero shows the built-in small font has a glyph for this character.
    EXPECT_GT(GuiSkin::get_small_font()->get_width_utf8("\xEF\xBC\xA1"), 0) << "button pictures too";
}

TEST_F(FallbackTest, MissingLanguageGivesTheFirstThatReadsThenTheBuiltInTexts)
{
    // An empty file and a folder named like a language file fail like a missing one. All three
    // fall back to the test language NAME.
    world.write_file("lang/Empty.lang", "");
    world.make_dir("lang/Folder.lang");
    for (const char* wanted : { "Gone", "Empty", "Folder" }) {
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        fallback::apply_language(wanted);
        testing::internal::GetCapturedStdout();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::string(Translation::get(TR_MENU_OPEN)), lang_line(TR_MENU_OPEN)) << wanted;
        EXPECT_NE(said.find(std::string("language \"") + wanted + "\""), std::string::npos) << said;
    }

    // With NAME's file removed no language is left to read, so the built-in texts, matching
    // Castellano.lang, are used.
    fs::remove(world.path(std::string("lang/") + NAME + ".lang"));
    testing::internal::CaptureStderr();
    fallback::apply_language("Gone");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::string(Translation::get(TR_MENU_OPEN)), castellano_line(TR_MENU_OPEN));
    EXPECT_FALSE(std::string(Translation::get(TR_MENU_OPEN)).empty());
    EXPECT_EQ(shared::options->get_lang(), NAME) << "the options are not touched";
}

TEST_F(FallbackTest, MissingDocumentFontGivesAnotherThenTheBuiltInFont)
{
    // The run starts in the loading state, which loads the font and then switches to the reader.
    world.add_state(new LoadingState(), STATE_LOADING);
    world.add_state(new ReaderState(), STATE_READER);
    world.write_file("book.txt", "Some words on the page.\n");
    shared::options->set_font("Gone");
    shared::text->set_file("book.txt", 0);

    testing::internal::CaptureStderr();
    world.run_passes(2, STATE_LOADING);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("font \"Gone\" cannot be loaded from fonts/Gone.bmp; using \"Test\""), std::string::npos)
        << said;
    ASSERT_EQ(world.current_state(), STATE_READER);
    // DOC_H shows the test font was loaded in place of Gone, while the option still says Gone.
    EXPECT_EQ(shared::text_font->get_height(), DOC_H);
    EXPECT_GT(count_on_screen(DOC_INK), 0);
    EXPECT_EQ(shared::options->get_font(), "Gone");
}

TEST_F(FallbackTest, WithoutAnyDocumentFontTheBuiltInFontDrawsThePage)
{
    fs::remove_all(world.path("fonts"));
    world.add_state(new LoadingState(), STATE_LOADING);
    world.add_state(new ReaderState(), STATE_READER);
    world.write_file("book.txt", "Some words on the page.\n");
    shared::text->set_file("book.txt", 0);

    testing::internal::CaptureStderr();
    world.run_passes(2, STATE_LOADING);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("nor any other from fonts/; using the built-in font"), std::string::npos) << said;
    ASSERT_EQ(world.current_state(), STATE_READER);
    EXPECT_TRUE(shared::text_font->loaded());
    // The page background is the built-in font's black.
    EXPECT_EQ(ScreenWorld::pixel(319, 100), ScreenWorld::on_screen(BUILTIN_BG));
    EXPECT_GT(builtin_ink_on_screen(), 100) << "the words can be read";
}

// The real start-up in a folder holding nothing but the program.
class EmptyFolderTest : public testing::Test {
protected:
    // The working folder becomes an empty temporary one, so the program's relative paths find
    // nothing. TearDown closes the session and clears the skin before changing back.
    void SetUp() override
    {
        old_dir = fs::current_path();
        fs::current_path(folder.path());
    }
    void TearDown() override
    {
        session.close();
        GuiSkin::set_skin("");
        fs::current_path(old_dir);
    }

    TempDir folder;
    fs::path old_dir;
    HeadlessSession session;
};

TEST_F(EmptyFolderTest, ShowsAWorkingMenuAndSaysWhatIsMissing)
{
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    // Standard output is captured only to keep it out of the test log.
    ASSERT_TRUE(session.open());
    testing::internal::GetCapturedStdout();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("skin \"Chocolate\" cannot be loaded"), std::string::npos) << said;
    EXPECT_NE(said.find("language \"Castellano\" cannot be loaded"), std::string::npos) << said;
    EXPECT_NE(said.find("font \"DejaVu_Serif\" cannot be loaded"), std::string::npos) << said;

    EXPECT_EQ(session.current_state(), STATE_MENU);
    EXPECT_EQ(std::string(Translation::get(TR_MENU_OPEN)), castellano_line(TR_MENU_OPEN));
    EXPECT_GT(builtin_ink_on_screen(), 300) << "entries and help line are drawn";

    // The menu answers: down to the history entry and into the history screen, which is drawn too.
    testing::internal::CaptureStderr();
    session.press(BUTTON_DOWN);
    session.press(BUTTON_B);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(session.current_state(), STATE_HISTORY);
    EXPECT_GT(builtin_ink_on_screen(), 100);
    // Opening and using the menu must not create a configuration file.
    EXPECT_FALSE(fs::exists("vellum.cfg")) << "nothing is written behind the user's back";
}

TEST_F(EmptyFolderTest, TemporaryFilesOfInterruptedSavesAreRemovedAtStart)
{
    // The leftover .tmp files must be deleted at start, while vellum.cfg is kept byte for byte.
    test_files::write_file("vellum.cfg", "1 0 1 4 Test Test Test\n");
    for (const char* name : { "vellum.cfg.tmp", "reading.cfg.tmp", "history.dat.tmp", "path.cfg.tmp" })
        test_files::write_file(name, "half written");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    ASSERT_TRUE(session.open());
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    for (const char* name : { "vellum.cfg.tmp", "reading.cfg.tmp", "history.dat.tmp", "path.cfg.tmp" })
        EXPECT_FALSE(fs::exists(name)) << name;
    EXPECT_EQ(test_files::read_file("vellum.cfg"), "1 0 1 4 Test Test Test\n");
}

}
