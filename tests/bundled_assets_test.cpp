// The run folder made by the build: the program, its skins, fonts, languages and sample books, complete
// and usable together.
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "gui/GuiSkin.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "support/TestFiles.h"

namespace {

using test_files::read_file;

const std::string RUN_DIR = VELLUM_RUN_DIR;

// Works inside the run folder, as the program does, and returns to the previous folder afterwards.
class InRunFolder {
public:
    InRunFolder()
    {
        char buffer[4096];
        if (getcwd(buffer, sizeof buffer))
            previous = buffer;
        ok = chdir(RUN_DIR.c_str()) == 0;
    }
    ~InRunFolder()
    {
        if (!previous.empty() && chdir(previous.c_str()) != 0)
            std::perror("chdir");
    }
    bool ok { false };

private:
    std::string previous;
};

// Collects everything written to standard error while it exists.
class StderrCapture {
public:
    StderrCapture()
    {
        std::fflush(stderr);
        saved = dup(2);
        file = std::tmpfile();
        if (saved >= 0 && file)
            dup2(fileno(file), 2);
    }
    ~StderrCapture() { finish(); }
    std::string finish()
    {
        if (saved >= 0) {
            std::fflush(stderr);
            dup2(saved, 2);
            close(saved);
            saved = -1;
        }
        if (file) {
            std::rewind(file);
            char buffer[512];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
                text.append(buffer, n);
            std::fclose(file);
            file = nullptr;
        }
        return text;
    }

private:
    int saved { -1 };
    std::FILE* file { nullptr };
    std::string text;
};

// Names in a folder that end in suffix, sorted, with the suffix removed ("" lists sub-folders).
std::vector<std::string> names_in(const std::string& folder, const std::string& suffix)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info;
        bool is_dir = stat((folder + "/" + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        if (suffix.empty() && is_dir)
            names.push_back(name);
        else if (!suffix.empty() && !is_dir && name.size() > suffix.size()
            && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(name.substr(0, name.size() - suffix.size()));
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool is_executable(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IXUSR);
}

bool contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

const char* const SKIN_FILES[] = { "bg.bmp", "gui_small.bmp", "gui_big.bmp", "check_on.bmp", "check_off.bmp",
    "arrow_up.bmp", "arrow_down.bmp", "icon_text.bmp", "icon_binary.bmp", "icon_folder.bmp", "gui_color.cfg" };

TEST(RunFolder, HoldsTheProgramTheDefaultsAndThePathOfTheBooks)
{
    EXPECT_TRUE(is_executable(RUN_DIR + "/vellum"));
    EXPECT_TRUE(contains(names_in(RUN_DIR + "/fonts", ".bmp"), "DejaVu_Serif"));
    EXPECT_TRUE(contains(names_in(RUN_DIR + "/skins", ""), "Chocolate"));
    std::vector<std::string> languages = names_in(RUN_DIR + "/lang", ".lang");
    EXPECT_TRUE(contains(languages, "Castellano"));
    EXPECT_TRUE(contains(languages, "English"));

    // path.cfg is read up to its first white space.
    std::istringstream path_cfg(read_file(RUN_DIR + "/path.cfg"));
    std::string books;
    path_cfg >> books;
    ASSERT_FALSE(books.empty());
    std::string books_folder = books[0] == '/' ? books : RUN_DIR + "/" + books;
    EXPECT_GE(names_in(books_folder, ".txt").size(), 4u) << books_folder;
}

TEST(RunFolder, EverySkinIsCompleteAndLoadsWithoutAnError)
{
    InRunFolder here;
    ASSERT_TRUE(here.ok);
    std::vector<std::string> skins = names_in("skins", "");
    EXPECT_GE(skins.size(), 2u);
    for (const std::string& skin : skins) {
        SCOPED_TRACE(skin);
        for (const char* file : SKIN_FILES)
            EXPECT_TRUE(std::ifstream("skins/" + skin + "/" + file).good()) << file;
        std::istringstream colour(read_file("skins/" + skin + "/gui_color.cfg"));
        int r = -1, g = -1, b = -1;
        colour >> r >> g >> b;
        EXPECT_TRUE(r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255) << r << " " << g << " " << b;

        StderrCapture errors;
        GuiSkin::set_skin(skin);
        std::vector<Bitmap*> pictures = { GuiSkin::get_background(), GuiSkin::get_arrow_up(), GuiSkin::get_arrow_down(),
            GuiSkin::get_check_on(), GuiSkin::get_check_off(), GuiSkin::get_icon_folder(), GuiSkin::get_icon_text(),
            GuiSkin::get_icon_binary() };
        BitmapFont* small = GuiSkin::get_small_font();
        BitmapFont* big = GuiSkin::get_big_font();
        std::string printed = errors.finish();
        EXPECT_EQ(printed.find("Couldn't load imgae"), std::string::npos) << printed;

        for (Bitmap* picture : pictures)
            EXPECT_TRUE(picture->loaded());
        EXPECT_EQ(GuiSkin::get_background()->w(), 320);
        EXPECT_EQ(GuiSkin::get_background()->h(), 240);
        ASSERT_TRUE(small->loaded());
        ASSERT_TRUE(big->loaded());
        for (wchar_t c : glyph_table::long_form())
            EXPECT_GT(small->get_width_unicode(static_cast<unsigned short>(c)), 0) << "small U+" << std::hex << int(c);
        for (wchar_t c : glyph_table::short_form())
            EXPECT_GT(big->get_width_unicode(static_cast<unsigned short>(c)), 0) << "big U+" << std::hex << int(c);
        // The small font fills the 12-row help line and status bar; icons and check marks sit in a title row.
        EXPECT_LE(small->get_height(), 12);
        for (Bitmap* icon : { GuiSkin::get_check_on(), GuiSkin::get_check_off(), GuiSkin::get_icon_folder(),
                 GuiSkin::get_icon_text(), GuiSkin::get_icon_binary() })
            EXPECT_LE(icon->h(), big->get_height());
    }
}

TEST(RunFolder, EveryDocumentFontLoadsWithAGlyphForEveryCharacter)
{
    InRunFolder here;
    ASSERT_TRUE(here.ok);
    std::vector<std::string> fonts = names_in("fonts", ".bmp");
    EXPECT_GE(fonts.size(), 5u);
    for (const std::string& name : fonts) {
        SCOPED_TRACE(name);
        BitmapFont font;
        StderrCapture errors;
        font.load("fonts/" + name + ".bmp", glyph_table::short_form());
        EXPECT_EQ(errors.finish(), "");
        ASSERT_TRUE(font.loaded());
        // Lines of 12 to 18 pixels read well on a 240-pixel screen.
        EXPECT_GE(font.get_height(), 12);
        EXPECT_LE(font.get_height(), 18);
        for (wchar_t c : glyph_table::short_form())
            EXPECT_GT(font.get_width_unicode(static_cast<unsigned short>(c)), 0) << "U+" << std::hex << int(c);
    }
}

// Help lines are centred on the screen; hints start 4 pixels into a list that spans x 10 to 310.
struct ShownText {
    int id;
    const char* suffix;
    int room;
};
const ShownText SHOWN_IN_SMALL_FONT[] = {
    { TR_PREFS_HELP_CHANGED, "", 320 },
    { TR_PREFS_HELP_SAVED, "", 320 },
    { TR_CHOOSER_HELP, "", 320 },
    { TR_HISTORY_HELP, "", 320 },
    { TR_LOADING, "", 320 },
    { TR_MENU_HELP, "", 320 },
    { TR_SELECTOR_HELP_TEXT_ONLY, "", 320 },
    { TR_SELECTOR_HELP_ALL, "", 320 },
    { TR_PREFS_CHOOSE_HINT, "", 296 },
    { TR_CHECKBOX_HINT_OFF, "", 296 },
    { TR_CHECKBOX_HINT_ON, "", 296 },
    { TR_FILE_HINT_UP, "", 296 },
    { TR_FILE_ENCODING, ": iso8859-1", 296 },
    { TR_FONT_PREVIEW_HINT, "", 296 },
    { TR_SLIDER_HINT, "", 296 },
};

TEST(RunFolder, EveryHelpLineAndHintFitsInEverySkin)
{
    InRunFolder here;
    ASSERT_TRUE(here.ok);
    std::vector<std::string> languages = names_in("lang", ".lang");
    ASSERT_FALSE(languages.empty());
    for (const std::string& skin : names_in("skins", "")) {
        GuiSkin::set_skin(skin);
        BitmapFont* small = GuiSkin::get_small_font();
        ASSERT_TRUE(small->loaded()) << skin;
        for (const std::string& language : languages) {
            Translation::set_lang(language);
            for (const ShownText& shown : SHOWN_IN_SMALL_FONT) {
                std::string text = std::string(Translation::get(shown.id)) + shown.suffix;
                EXPECT_FALSE(std::string(Translation::get(shown.id)).empty()) << language << " string " << shown.id;
                EXPECT_LE(small->get_width_utf8(text.c_str()), shown.room)
                    << skin << ", " << language << " string " << shown.id << ": " << text;
            }
        }
    }
}

TEST(RunFolder, PreferenceHelpLinesFitTheirFortyByteBuffers)
{
    InRunFolder here;
    ASSERT_TRUE(here.ok);
    for (const std::string& language : names_in("lang", ".lang")) {
        Translation::set_lang(language);
        for (int id : { TR_PREFS_HELP_CHANGED, TR_PREFS_HELP_SAVED })
            EXPECT_LE(std::string(Translation::get(id)).size(), 39u) << language << " string " << id;
    }
}

TEST(RunFolder, SampleBooksComeInBothEncodingsAndOneIsLong)
{
    std::string books = RUN_DIR + "/books/";
    std::string latin1 = read_file(books + "el_reloj_de_la_plaza.txt");
    // ISO 8859-1: ñ is the single byte F1, and no UTF-8 sequence is left in the text.
    EXPECT_NE(latin1.find("ni\xF1os"), std::string::npos);
    EXPECT_EQ(latin1.find("\xC3"), std::string::npos);
    for (const char* guide : { "guia_de_botones.txt", "button_guide.txt" }) {
        std::string text = read_file(books + guide);
        EXPECT_FALSE(text.empty()) << guide;
        EXPECT_NE(text.find("\xC3"), std::string::npos) << guide << " holds UTF-8 accented letters";
    }
    std::string long_book = read_file(books + "the_keepers_year.txt");
    EXPECT_GE(std::count(long_book.begin(), long_book.end(), '\n'), 2000);
}

}
