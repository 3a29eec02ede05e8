// The run folder made by the build: the program, its skins, fonts, languages and sample books, complete
// and usable together.
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "graphics/Unicode.h"
#include "gui/GuiSkin.h"
#include "gui/SkinFiles.h"
#include "support/FixtureImages.h"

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

// Path of the run folder, set by the build through the VELLUM_RUN_DIR macro. Tests that open
// relative paths change into it with InRunFolder.
const std::string RUN_DIR = VELLUM_RUN_DIR;

// Works inside the run folder, as the program does, and returns to the previous folder afterwards.
class InRunFolder {
public:
    // If getcwd fails, previous stays empty and the destructor does not change back. ok tells
    // whether the chdir into the run folder worked, and each test asserts it before using relative
    // paths.
    InRunFolder()
    {
        char buffer[4096];
        if (getcwd(buffer, sizeof buffer))
            previous = buffer;
        ok = chdir(RUN_DIR.c_str()) == 0;
    }
    ~InRunFolder()
    {
        // A failed return to the previous folder is printed but does not fail the test.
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
    // Standard error is flushed before descriptor 2 is redirected, so text buffered earlier goes
    // to the real stream and not into the capture. If dup or tmpfile fails, nothing is redirected.
    StderrCapture()
    {
        std::fflush(stderr);
        saved = dup(2);
        file = std::tmpfile();
        if (saved >= 0 && file)
            dup2(fileno(file), 2);
    }
    ~StderrCapture() { finish(); }
    // Restores descriptor 2 from the saved copy and reads the whole temporary file into text. The
    // flush first moves output still buffered in stderr into the capture. Each step resets its
    // handle, so a second call, such as the one from the destructor, only returns the text already
    // collected.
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
    // -1 means no redirection is active.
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
    // stat follows symbolic links, so a link to a folder counts as a folder. A name no longer than
    // the suffix, such as ".bmp" alone, is skipped. For example "DejaVu_Serif.bmp" with suffix
    // ".bmp" gives "DejaVu_Serif".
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
    // readdir gives no order, so names are sorted to make the lists and the test output
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// True only for a regular file with the owner's execute bit set; a missing file or a folder gives
// false.
bool is_executable(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IXUSR);
}

bool contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(RunFolder, HoldsTheProgramTheDefaultsAndThePathOfTheBooks)
{
    EXPECT_TRUE(is_executable(RUN_DIR + "/vellum"));
    // A named font, skin and two languages must be shipped in the run folder.
    EXPECT_TRUE(contains(names_in(RUN_DIR + "/fonts", ".bmp"), "DejaVu_Serif"));
    EXPECT_TRUE(contains(names_in(RUN_DIR + "/skins", ""), "Chocolate"));
    std::vector<std::string> languages = names_in(RUN_DIR + "/lang", ".lang");
    EXPECT_TRUE(contains(languages, "Castellano"));
    EXPECT_TRUE(contains(languages, "English"));

    // path.cfg names the books folder on its first line, from the run folder, so that the run folder
    // can be copied or moved.
    std::istringstream path_cfg(read_file(RUN_DIR + "/path.cfg"));
    std::string books;
    std::getline(path_cfg, books);
    // Only the first line of path.cfg is read. The books folder it names must hold at least four
    // .txt books.
    EXPECT_EQ(books, "books");
    EXPECT_GE(names_in(RUN_DIR + "/" + books, ".txt").size(), 4u) << books;
}

TEST(RunFolder, EverySkinIsCompleteAndLoadsWithoutAnError)
{
    InRunFolder here;
    // Skins and fonts are opened by paths relative to the run folder, so the test works from
    // inside it.
    ASSERT_TRUE(here.ok);
    std::vector<std::string> skins = names_in("skins", "");
    EXPECT_GE(skins.size(), 2u);
    for (const std::string& skin : skins) {
        SCOPED_TRACE(skin);
        // Every file listed in skin_files::ALL must exist in each skin before the skin is loaded.
        for (const char* file : skin_files::ALL)
            EXPECT_TRUE(std::ifstream("skins/" + skin + "/" + file).good()) << file;
        std::istringstream colour(read_file("skins/" + skin + "/gui_color.cfg"));
        // The colours start at -1, so a file that is too short or not numeric fails the range
        // check instead of passing as zero.
        int r = -1, g = -1, b = -1;
        colour >> r >> g >> b;
        EXPECT_TRUE(r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255) << r << " " << g << " " << b;

        // Loading happens while standard error is captured, so any message the skin and font
        // loaders print is shown with the failure.
        StderrCapture errors;
        GuiSkin::set_skin(skin);
        std::vector<Bitmap*> pictures = { GuiSkin::get_background(), GuiSkin::get_arrow_up(), GuiSkin::get_arrow_down(),
            GuiSkin::get_check_on(), GuiSkin::get_check_off(), GuiSkin::get_icon_folder(), GuiSkin::get_icon_text(),
            GuiSkin::get_icon_binary() };
        BitmapFont* small = GuiSkin::get_small_font();
        BitmapFont* big = GuiSkin::get_big_font();
        // The capture ends before the checks, so gtest's own failure messages go to the real
        // standard error.
        std::string printed = errors.finish();
        EXPECT_EQ(printed.find("Couldn't load imgae"), std::string::npos) << printed;

        for (Bitmap* picture : pictures)
            EXPECT_TRUE(picture->loaded());
        // The background must fill the 320 by 240 screen.
        EXPECT_EQ(GuiSkin::get_background()->w(), 320);
        EXPECT_EQ(GuiSkin::get_background()->h(), 240);
        ASSERT_TRUE(small->loaded());
        ASSERT_TRUE(big->loaded());
        // The small font must draw every character of the long glyph table, and the big font every
        // one of the short table. A width of 0 counts as a missing glyph.
        for (wchar_t c : glyph_table::long_form())
            EXPECT_GT(small->get_width_unicode(static_cast<unsigned short>(c)), 0) << "small U+" << std::hex << int(c);
        for (wchar_t c : glyph_table::short_form())
            EXPECT_GT(big->get_width_unicode(static_cast<unsigned short>(c)), 0) << "big U+" << std::hex << int(c);
        // The small font fills the 12-row help line and status bar; icons and check marks sit in a title row.
        EXPECT_LE(small->get_height(), 12);
        // Each icon and check mark must be no taller than a line of the big font.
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
        // Any message printed while a document font loads fails the test, even if the font then
        // reports it is loaded.
        EXPECT_EQ(errors.finish(), "");
        ASSERT_TRUE(font.loaded());
        // Lines of 12 to 18 pixels read well on a 240-pixel screen.
        EXPECT_GE(font.get_height(), 12);
        EXPECT_LE(font.get_height(), 18);
        for (wchar_t c : glyph_table::short_form())
            EXPECT_GT(font.get_width_unicode(static_cast<unsigned short>(c)), 0) << "U+" << std::hex << int(c);
    }
}

bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Sum of the three channels, from 0 for black to 765 for white. The thresholds below (600, 120,
// 500) are on this scale.
int brightness(SDL_Color c)
{
    return c.r + c.g + c.b;
}

TEST(RunFolder, EveryDocumentFontComesInANightAndASepiaForm)
{
    InRunFolder here;
    ASSERT_TRUE(here.ok);
    const std::vector<std::string> fonts = names_in("fonts", ".bmp");
    std::vector<std::string> plain;
    for (const std::string& name : fonts) {
        if (!ends_with(name, "_Night") && !ends_with(name, "_Sepia"))
            plain.push_back(name);
    }
    EXPECT_GE(plain.size(), 5u);
    // Each plain font must have both forms, checked below. With the total equal to three times the
    // plain count, no form can exist without its plain font: 5 plain fonts give exactly 15 files.
    EXPECT_EQ(fonts.size(), 3 * plain.size()) << "no night or sepia form without its plain font";
    for (const std::string& name : plain) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(contains(fonts, name + "_Night"));
        ASSERT_TRUE(contains(fonts, name + "_Sepia"));
        BitmapFont day, night, sepia;
        day.load("fonts/" + name + ".bmp", glyph_table::short_form());
        night.load("fonts/" + name + "_Night.bmp", glyph_table::short_form());
        sepia.load("fonts/" + name + "_Sepia.bmp", glyph_table::short_form());
        ASSERT_TRUE(day.loaded() && night.loaded() && sepia.loaded());
        // The same face and size: every glyph as wide as in the plain font.
        for (const BitmapFont* form : { &night, &sepia }) {
            EXPECT_EQ(form->get_height(), day.get_height());
            for (wchar_t c : glyph_table::short_form()) {
                const unsigned short code = static_cast<unsigned short>(c);
                EXPECT_EQ(form->get_width_unicode(code), day.get_width_unicode(code)) << "U+" << std::hex << int(c);
            }
        }
        // The page colour is the font's background: light, dark at night, warm in sepia.
        EXPECT_GT(brightness(day.get_bg_color()), 600);
        // Night pages must be dark: 120 is below a sixth of white.
        EXPECT_LT(brightness(night.get_bg_color()), 120);
        const SDL_Color warm = sepia.get_bg_color();
        EXPECT_GT(brightness(warm), 500);
        // Warm means red above blue by more than 30 levels.
        EXPECT_GT(warm.r, warm.b + 30);
    }
}

// Ink is every pixel of a drawn glyph that is not the page colour; marks are its 8-connected parts.
struct InkMark {
    int top;
    int bottom;
};

// Flood fill with an explicit stack. Each pixel that differs from paper and is not yet seen starts
// a new mark, which grows through all eight neighbours and records its highest and lowest rows.
// seen is set when a pixel is pushed, not when it is popped, so no pixel enters the stack twice.
std::vector<InkMark> ink_marks(SDL_Surface* canvas, fixture::Rgb paper)
{
    const int w = canvas->w, h = canvas->h;
    // One flag per pixel, indexed y * w + x.
    std::vector<int> seen(static_cast<size_t>(w * h), 0);
    std::vector<InkMark> marks;
    for (int y0 = 0; y0 < h; y0++) {
        for (int x0 = 0; x0 < w; x0++) {
            if (seen[y0 * w + x0] || fixture::pixel_at(canvas, x0, y0) == paper)
                continue;
            InkMark mark { y0, y0 };
            std::vector<std::pair<int, int>> todo { { x0, y0 } };
            seen[y0 * w + x0] = 1;
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                mark.top = std::min(mark.top, y);
                mark.bottom = std::max(mark.bottom, y);
                for (int dy = -1; dy <= 1; dy++) {
                    for (int dx = -1; dx <= 1; dx++) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[ny * w + nx]
                            || fixture::pixel_at(canvas, nx, ny) == paper)
                            continue;
                        seen[ny * w + nx] = 1;
                        todo.push_back({ nx, ny });
                    }
                }
            }
            marks.push_back(mark);
        }
    }
    return marks;
}

std::vector<InkMark> marks_of(BitmapFont& font, unsigned short c)
{
    const SDL_Color bg = font.get_bg_color();
    const fixture::Rgb paper { bg.r, bg.g, bg.b };
    // The canvas is the glyph's width plus one column on each side and one line tall, filled with
    // the font's own page colour. The glyph is drawn at x 1, so ink is found against the same
    // colour the font uses as background.
    SDL_Surface* canvas = fixture::make_canvas(font.get_width_unicode(c) + 2, font.get_height(), paper);
    font.draw_unicode(c, canvas, 1, 0);
    std::vector<InkMark> marks = ink_marks(canvas, paper);
    SDL_FreeSurface(canvas);
    return marks;
}

// At 11 pixels the two dots of a diaeresis blur easily into one bar, and ä reads as ā.
TEST(RunFolder, DocumentFontsDrawTheTwoDotsOfADiaeresisApart)
{
    InRunFolder here;
    ASSERT_TRUE(here.ok);
    // Each dotted letter is paired with its plain letter, whose single mark gives the row where
    // the letter's body starts.
    const std::vector<std::pair<unsigned short, unsigned short>> letters = { { 0xE4, 'a' }, { 0xF6, 'o' },
        { 0xFC, 'u' }, { 0xC4, 'A' }, { 0xD6, 'O' }, { 0xDC, 'U' } };
    std::vector<std::string> fonts = names_in("fonts", ".bmp");
    ASSERT_TRUE(contains(fonts, "DejaVu_Serif")) << "the default font";
    for (const std::string& name : fonts) {
        BitmapFont font;
        font.load("fonts/" + name + ".bmp", glyph_table::short_form());
        ASSERT_TRUE(font.loaded()) << name;
        for (const auto& [dotted, plain] : letters) {
            SCOPED_TRACE(testing::Message() << name << " U+" << std::hex << dotted);
            const std::vector<InkMark> letter = marks_of(font, plain);
            ASSERT_EQ(letter.size(), 1u) << "the plain letter is one mark";
            const std::vector<InkMark> marks = marks_of(font, dotted);
            ASSERT_EQ(marks.size(), 3u) << "two dots and the letter";
            int dots = 0;
            // A mark counts as a dot when its lowest row lies above the plain letter's top row. If
            // the letter's ink starts at row 5, marks ending on rows 2 and 3 count and the body
            // does not. Three marks with two dots means the dots touch neither each other nor the
            // letter.
            for (const InkMark& mark : marks)
                dots += mark.bottom < letter[0].top ? 1 : 0;
            EXPECT_EQ(dots, 2) << "both dots above the letter";
        }
    }
}

// Help lines are centred on the screen; hints start 4 pixels into a list that spans x 10 to 310.
struct ShownText {
    // A translation id, text appended to it when shown, and the width in pixels it must fit.
    int id;
    const char* suffix;
    int room;
};
// 320 is the whole screen width for centred help lines. 296 is the 300-pixel list from x 10 to
// 310, less the 4-pixel hint inset.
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
    // Each language is checked in each skin, because every skin brings its own small font with its
    // own glyph widths.
    for (const std::string& skin : names_in("skins", "")) {
        GuiSkin::set_skin(skin);
        BitmapFont* small = GuiSkin::get_small_font();
        ASSERT_TRUE(small->loaded()) << skin;
        for (const std::string& language : languages) {
            Translation::set_lang(language);
            for (const ShownText& shown : SHOWN_IN_SMALL_FONT) {
                // The encoding hint is measured with a sample encoding name appended, as it
                // appears on screen.
                std::string text = std::string(Translation::get(shown.id)) + shown.suffix;
                // An empty translation would fit trivially, so emptiness is checked separately.
                EXPECT_FALSE(std::string(Translation::get(shown.id)).empty()) << language << " string " << shown.id;
                EXPECT_LE(small->get_width_utf8(text.c_str()), shown.room)
                    << skin << ", " << language << " string " << shown.id << ": " << text;
            }
        }
    }
}

// Each help line offers only buttons its screen acts on; the choosers share one line, so it offers
// only what all three do (the font chooser's sample is offered by the font entry's hint).
TEST(RunFolder, HelpLinesOfferOnlyTheButtonsOfTheirScreens)
{
    InRunFolder here;
    ASSERT_TRUE(here.ok);
    // Button glyphs are code points from 0xFF00 up. Each entry lists which of them its help string
    // may contain.
    const char16_t A = 0xFF21, B = 0xFF22, X = 0xFF38, L = 0xFF2C, R = 0xFF32, SELECT = 0xFF53, START = 0xFF33;
    const std::vector<std::pair<int, std::u16string>> offers = {
        { TR_MENU_HELP, { B } },
        { TR_SELECTOR_HELP_TEXT_ONLY, { A, B, X, START } },
        { TR_SELECTOR_HELP_ALL, { A, B, X, START } },
        { TR_HISTORY_HELP, { A, B, START } },
        { TR_CHOOSER_HELP, { B, X } },
        { TR_PREFS_HELP_CHANGED, { B, L, R, SELECT, START } },
        { TR_PREFS_HELP_SAVED, { B, L, R, SELECT, START } },
    };
    for (const std::string& language : names_in("lang", ".lang")) {
        Translation::set_lang(language);
        for (const auto& [id, buttons] : offers) {
            // utf8_to_unicode returns a zero-terminated array allocated with new[], released below
            // with delete[].
            unsigned short* text = util::utf8_to_unicode(Translation::get(id));
            for (unsigned short* p = text; *p; p++) {
                // Any code unit of 0xFF00 or above is read as a button glyph and must be one its
                // screen acts on.
                if (*p >= 0xFF00) {
                    EXPECT_NE(buttons.find(static_cast<char16_t>(*p)), std::u16string::npos)
                        << language << " string " << id << " offers button U+" << std::hex << *p;
                }
            }
            delete[] text;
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
        // Each guide must hold the lead byte 0xC3, so at least one UTF-8 accented letter.
        EXPECT_NE(text.find("\xC3"), std::string::npos) << guide << " holds UTF-8 accented letters";
    }
    std::string long_book = read_file(books + "the_keepers_year.txt");
    // At least 2000 line breaks make this the long book.
    EXPECT_GE(std::count(long_book.begin(), long_book.end(), '\n'), 2000);
}

}
