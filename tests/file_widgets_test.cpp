/*
 * Tests for the list entries of the interface: file, history, font and language entries, plus
 * clearing a whole list. The EntryTest fixture opens SDL video, makes a 320 by 80 canvas and
 * writes a skin folder holding a sample font bitmap. Each test loads a language through
 * Translation::set_lang, builds entries, presses buttons, and checks texts, heights and drawn
 * pixels. The translation is global to the process, so a language loaded by one test stays for the
 * later ones. Entries copy their hint text when they are built, so the language must be loaded
 * before the entry is made.
 */
#include "core/Buttons.h"
#include "data/Translation.h"
#include "graphics/GlyphTable.h"
#include "graphics/Unicode.h"
#include "gui/CheckBoxWidget.h"
#include "gui/FileWidget.h"
#include "gui/FontWidget.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "gui/HistoryWidget.h"
#include "gui/LangWidget.h"
#include "gui/SliderWidget.h"
#include "gui/TextWidget.h"
#include "support/SkinFolder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace skin_fixture;
using fixture::Rgb;

namespace {

// The document font written to fonts/Sample.bmp: every glyph a block of ink 3 pixels wide, A 5 wide.
constexpr Rgb SAMPLE_BG { 20, 40, 60 };
constexpr Rgb SAMPLE_INK { 250, 120, 0 };
constexpr int SAMPLE_H = 8;
// "ABC 123 def Ghi": fifteen glyphs, one of them an A.
constexpr int SAMPLE_WIDTH = 14 * 3 + 5;

class EntryTest : public ::testing::Test {
protected:
    // An ASSERT failing in SetUp ends the test before its body runs, so no test draws without
    // video or a canvas.
    void SetUp() override
    {
        ASSERT_TRUE(video.ok()) << SDL_GetError();
        canvas = fixture::make_canvas(320, 80, CANVAS);
        ASSERT_NE(canvas, nullptr);
        folder.write_file("fonts/readme.txt", "");
        std::vector<int> widths(glyph_table::SHORT_SIZE, 3);
        // The wider glyph sits at index 1, which is the one the constants above count as the A.
        widths[1] = 5;
        // FONT_SEPARATOR colours the marker row that splits the bitmap into glyphs; SAMPLE_BG and
        // SAMPLE_INK are the colours the preview test looks for on the canvas.
        fixture::make_font_bmp(folder.path("fonts/Sample.bmp"), widths, SAMPLE_H, FONT_SEPARATOR, SAMPLE_BG,
            SAMPLE_INK);
    }
    // SDL_FreeSurface does nothing on null, so this also holds when SetUp failed before the canvas
    // was made.
    void TearDown() override { SDL_FreeSurface(canvas); }

    // Writes the language under the given prefix and makes it current; it stays current for later
    // tests in the same process.
    void load_language(const std::string& name, const std::string& prefix)
    {
        folder.write_language(name, prefix);
        Translation::set_lang(name);
    }
    // Counts the pixels of colour c over the whole canvas.
    int count(Rgb c) { return fixture::count_color(canvas, 0, 0, canvas->w, canvas->h, c); }

    fixture::SdlVideo video;
    SkinFolder folder;
    SDL_Surface* canvas { nullptr };
};

// Builds the second line a file entry is expected to show, for example the translated encoding
// label, then ": utf8".
std::string encoding_hint(const char* name) { return lang_line("T", TR_FILE_ENCODING) + ": " + name; }

// Encoding 0 shows iso8859-1 and 1 shows utf8; A toggles between them and returns true.
TEST_F(EntryTest, FileEntrySwitchesItsEncodingWithA)
{
    load_language("Test", "T");
    FileWidget file("/mnt/sd", "a.txt", false, GuiSkin::get_icon_text());
    EXPECT_EQ(narrow(file.get_text1()), "a.txt");
    EXPECT_EQ(file.get_icon(), GuiSkin::get_icon_text());
    EXPECT_EQ(file.get_encoding(), 0);
    EXPECT_EQ(narrow(file.get_text2()), encoding_hint("iso8859-1"));
    EXPECT_TRUE(file.is_selectable());

    EXPECT_TRUE(file.on_button_down(BUTTON_A));
    EXPECT_EQ(file.get_encoding(), 1);
    EXPECT_EQ(narrow(file.get_text2()), encoding_hint("utf8"));
    EXPECT_TRUE(file.on_button_down(BUTTON_A));
    EXPECT_EQ(file.get_encoding(), 0);
    EXPECT_EQ(narrow(file.get_text2()), encoding_hint("iso8859-1"));
    file.set_encoding(1);
    EXPECT_EQ(narrow(file.get_text2()), encoding_hint("utf8"));

    // This walks every button code from BUTTON_UP to BUTTON_CLICK, so those codes must form one
    // range; none but A is handled, and none changes the encoding.
    for (int button = BUTTON_UP; button <= BUTTON_CLICK; button++) {
        if (button == BUTTON_A)
            continue;
        EXPECT_FALSE(file.on_button_down(button)) << "button " << button;
        EXPECT_FALSE(file.on_button_up(button)) << "button " << button;
    }
    EXPECT_EQ(file.get_encoding(), 1);
}

TEST_F(EntryTest, FileEntryFindsItsEncodingAndAStillSwitchesIt)
{
    load_language("Test", "T");
    folder.write_file("books/utf8.txt", "K\xC3\xB6nigin\n");
    folder.write_file("books/latin1.txt", "K\xF6nigin\n");
    // The length argument keeps the final zero byte, which a plain C string literal would treat as
    // its end.
    folder.write_file("books/utf16.txt", std::string("\xFF\xFEK\0", 4));
    const std::string books = folder.path("books");

    FileWidget utf8(books, "utf8.txt", false, nullptr);
    utf8.find_encoding();
    EXPECT_TRUE(utf8.is_encoding_found());
    EXPECT_EQ(narrow(utf8.get_text2()), encoding_hint("utf8"));
    // After utf8 is found there are still only two choices, so A goes to 0 and then back to 1.
    utf8.on_button_down(BUTTON_A);
    EXPECT_EQ(utf8.get_encoding(), 0);
    utf8.on_button_down(BUTTON_A);
    EXPECT_EQ(utf8.get_encoding(), 1);

    FileWidget latin1(books, "latin1.txt", false, nullptr);
    latin1.find_encoding();
    EXPECT_EQ(narrow(latin1.get_text2()), encoding_hint("iso8859-1"));

    // A found UTF-16 stays among the choices: utf16le, iso8859-1, utf8, utf16le again.
    FileWidget utf16(books, "utf16.txt", false, nullptr);
    utf16.find_encoding();
    EXPECT_EQ(narrow(utf16.get_text2()), encoding_hint("utf16le"));
    const int cycle[] = { 0, 1, 2, 0 };
    for (int expected : cycle) {
        utf16.on_button_down(BUTTON_A);
        EXPECT_EQ(utf16.get_encoding(), expected);
    }
    utf16.set_encoding(1);
    // A second search leaves encoding 1 as it is, the choice made after the first search.
    utf16.find_encoding();
    EXPECT_EQ(utf16.get_encoding(), 1) << "found once; a choice made after it stays";

    // A folder entry never searches, so no encoding is ever reported found for it.
    FileWidget folder_entry(books, "sub", true, nullptr);
    folder_entry.find_encoding();
    EXPECT_FALSE(folder_entry.is_encoding_found());
}

TEST_F(EntryTest, FolderEntries)
{
    load_language("Test", "T");
    FileWidget up("/mnt/sd", "..", true, GuiSkin::get_icon_folder());
    FileWidget folder_entry("/mnt/sd", "books", true, GuiSkin::get_icon_folder());
    EXPECT_TRUE(up.is_directory());
    EXPECT_EQ(narrow(up.get_text2()), lang_line("T", TR_FILE_HINT_UP));
    // A folder other than ".." has no second line, so selecting it does not change its height.
    EXPECT_EQ(folder_entry.get_text2(), nullptr);
    EXPECT_EQ(folder_entry.get_height(true), folder_entry.get_height(false));
    // The ".." entry adds one small line for its hint when selected.
    EXPECT_EQ(up.get_height(true), BIG_H + 2 + SMALL_H);

    // A changes a folder's encoding, which nothing shows.
    for (FileWidget* entry : { &up, &folder_entry }) {
        const std::string hint = narrow(entry->get_text2());
        EXPECT_TRUE(entry->on_button_down(BUTTON_A));
        EXPECT_EQ(entry->get_encoding(), 1);
        EXPECT_EQ(narrow(entry->get_text2()), hint);
        EXPECT_FALSE(entry->on_button_down(BUTTON_B));
    }
}

// The full name is the folder, a slash and the name, with no cleanup: "/" gives "//a.txt", and
// ".." is kept as written.
TEST_F(EntryTest, FileNames)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* full_name;
    };
    const Case cases[] = {
        { "/mnt/sd", "a.txt", "/mnt/sd/a.txt" },
        { "/", "a.txt", "//a.txt" },
        { "/mnt/sd/books", "..", "/mnt/sd/books/.." },
    };
    for (const Case& c : cases) {
        FileWidget entry(c.folder, c.name, false, nullptr);
        EXPECT_EQ(entry.get_filename(), c.name);
        EXPECT_EQ(entry.get_full_name(), c.full_name);
    }
    // The title is the name read as UTF-8.
    FileWidget accented("/", "\xC3\xA9t\xC3\xA9.txt", false, nullptr);
    const unsigned short* title = accented.get_text1();
    // The two UTF-8 bytes become the single code point 0xE9 in the 16-bit title.
    EXPECT_EQ(title[0], 0xE9);
    EXPECT_EQ(title[1], 't');
    EXPECT_EQ(title[2], 0xE9);
    EXPECT_EQ(narrow(title + 3), ".txt");
    // A name that is not valid UTF-8 is read as ISO 8859-1, as names on a FAT card may be.
    FileWidget latin1("/", "M\xFCller.txt", false, nullptr);
    // Each byte of a name that is not valid UTF-8 becomes the code point of the same value, so
    // 0xFC stays 0xFC.
    EXPECT_EQ(latin1.get_text1()[1], 0xFC);
    EXPECT_EQ(narrow(latin1.get_text1() + 2), "ller.txt");
}

TEST_F(EntryTest, LongNamesAreCutInTheMiddleToTheirRoom)
{
    load_language("Test", "T");
    // Without an icon the title starts at x + 4 and has the width less 8: 192 pixels. Every glyph of
    // the skin's fonts is as wide as the others, and the ellipsis is three dots.
    const int big = GuiSkin::get_big_font()->get_width_unicode('n');
    // About 400 pixels of text, roughly twice the 192 available, so it must be cut.
    const std::string long_name(400 / big, 'n');
    FileWidget entry("/", long_name, false, nullptr);
    entry.draw(canvas, 10, 5, 200, false);
    // The ink forms one solid run as wide as the whole glyphs that fit; for example, with 5-pixel
    // glyphs, 38 glyphs fill 190 pixels.
    EXPECT_EQ(run_length(canvas, 14, 5 + 2, BIG_INK), 192 / big * big);
    EXPECT_EQ(narrow(entry.get_text1()), long_name) << "the name itself is kept whole";

    // The history's folder line keeps its label and cuts the folder to the rest of the line.
    const int small = GuiSkin::get_small_font()->get_width_unicode('f');
    std::string name = "b.txt";
    HistoryWidget history("/" + std::string(400 / small, 'f'), name, nullptr, 1.0f);
    // Clearing first keeps the ink of the file entry out of this run.
    SDL_FillRect(canvas, nullptr, 0);
    history.draw(canvas, 10, 5, 200, true);
    // The row sampled is one below the top of the first small line, which begins at y + 1 + BIG_H.
    EXPECT_EQ(run_length(canvas, 14, 5 + 1 + BIG_H + 1, SMALL_INK), 192 / small * small);
}

// The percent is printed with two decimals in fixed notation; the float closest to 1e30 prints all
// of its integer digits.
TEST_F(EntryTest, HistoryEntryLines)
{
    load_language("Test", "T");
    struct Case {
        float percent;
        const char* number;
    };
    const Case cases[] = {
        { 42.5f, "42.50%" },
        { 5.0f, "5.00%" },
        { 0.0f, "0.00%" },
        { 100.0f, "100.00%" },
        { 1e30f, "1000000015047466219876688855040.00%" },
    };
    for (const Case& c : cases) {
        std::string name = "b.txt";
        HistoryWidget entry("/mnt/sd/books", name, GuiSkin::get_icon_text(), c.percent);
        EXPECT_EQ(narrow(entry.get_percent_line()), lang_line("T", TR_HISTORY_PERCENT) + " " + c.number);
        EXPECT_EQ(narrow(entry.get_folder_line()), lang_line("T", TR_HISTORY_FOLDER) + ": /mnt/sd/books");
        EXPECT_EQ(entry.get_full_name(), "/mnt/sd/books/b.txt");
        EXPECT_FALSE(entry.is_directory());
        EXPECT_EQ(narrow(entry.get_text2()), encoding_hint("iso8859-1"));
    }
}

TEST_F(EntryTest, SelectedHistoryEntryShowsFolderPercentAndEncoding)
{
    load_language("Test", "T");
    std::string name = "b.txt";
    HistoryWidget entry("/a", name, GuiSkin::get_icon_text(), 42.5f);
    // Unselected, a history entry is only its title; selected, it adds three small lines for the
    // folder, the percent and the encoding.
    EXPECT_EQ(entry.get_height(false), BIG_H + 2);
    EXPECT_EQ(entry.get_height(true), BIG_H + 2 + 3 * SMALL_H);

    const int x = 10;
    const int y = 5;
    // draw returns the height it used, the same as get_height for the selected state.
    EXPECT_EQ(entry.draw(canvas, x, y, 200, true), BIG_H + 2 + 3 * SMALL_H);
    // Three lines in the small font, each starting at x + 4, told apart by their widths.
    const int first = y + 1 + BIG_H;
    const struct {
        int top;
        std::string text;
    } lines[] = {
        { first, lang_line("T", TR_HISTORY_FOLDER) + ": /a" },
        { first + SMALL_H, lang_line("T", TR_HISTORY_PERCENT) + " 42.50%" },
        { first + 2 * SMALL_H, encoding_hint("iso8859-1") },
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.text);
        // The column just left of the text has the selection colour, so each line starts at x + 4.
        EXPECT_EQ(fixture::pixel_at(canvas, x + 3, line.top + 1), SELECTION);
        // Small glyphs are solid blocks SMALL_GLYPH_W wide, so the length of the ink run measures
        // how many characters the line has.
        EXPECT_EQ(run_length(canvas, x + 4, line.top + 1, SMALL_INK),
            static_cast<int>(line.text.size()) * SMALL_GLYPH_W);
        // The top row of each small line is the font's marker row and stays transparent over the
        // selection.
        EXPECT_EQ(fixture::pixel_at(canvas, x + 4, line.top), SELECTION);
    }

    SDL_FillRect(canvas, nullptr, 0);
    entry.draw(canvas, x, y, 200, false);
    // Unselected, none of the three small lines is drawn, and the icon takes the first pixel of
    // the title row.
    EXPECT_EQ(count(SMALL_INK), 0);
    EXPECT_EQ(fixture::pixel_at(canvas, x + 4, y + 1), ICON_TEXT);
}

TEST_F(EntryTest, FontEntryHintBeforeAnyLanguage)
{
    // This test needs the built-in text shown before any language is loaded, which only holds if
    // it runs first in the process.
    if (std::strcmp(Translation::get(TR_LANGUAGE_NAME), "NO LANGUAGE LOADED") != 0)
        GTEST_SKIP() << "a language was loaded by an earlier test in this process";
    FontWidget before("Sample");
    EXPECT_EQ(narrow(before.get_text2()), "NO LANGUAGE LOADED");

    // A language change reaches new entries; an existing entry keeps the copy it was made with.
    load_language("Test", "T");
    FontWidget after("Sample");
    EXPECT_EQ(narrow(after.get_text2()), lang_line("T", TR_FONT_PREVIEW_HINT));
    EXPECT_EQ(narrow(before.get_text2()), "NO LANGUAGE LOADED");
}

TEST_F(EntryTest, FontEntryMakesItsPreviewOnceOnA)
{
    load_language("Test", "T");
    FontWidget font("Sample");
    EXPECT_EQ(font.get_name(), "Sample");
    EXPECT_EQ(narrow(font.get_text1()), "Sample");
    EXPECT_EQ(narrow(font.get_text2()), lang_line("T", TR_FONT_PREVIEW_HINT));
    EXPECT_EQ(font.get_height(false), BIG_H + 2);
    EXPECT_EQ(font.get_height(true), BIG_H + 2 + SMALL_H);
    // B returns true but builds no preview; X is not handled.
    EXPECT_TRUE(font.on_button_down(BUTTON_B));
    EXPECT_FALSE(font.has_preview());
    EXPECT_FALSE(font.on_button_down(BUTTON_X));

    // The first A builds the preview, which takes the hint's place, so the selected height grows
    // by SAMPLE_H instead of SMALL_H.
    EXPECT_TRUE(font.on_button_down(BUTTON_A));
    EXPECT_TRUE(font.has_preview());
    EXPECT_EQ(font.get_text2(), nullptr);
    EXPECT_EQ(font.get_height(false), BIG_H + 2);
    EXPECT_EQ(font.get_height(true), BIG_H + 2 + SAMPLE_H);
    // A second A does nothing, because the preview is only made once.
    EXPECT_FALSE(font.on_button_down(BUTTON_A));
    EXPECT_TRUE(font.on_button_down(BUTTON_B));
    EXPECT_EQ(font.get_height(true), BIG_H + 2 + SAMPLE_H);

    // The preview on a band of the font's background, 4 pixels narrower than the entry.
    const int x = 10;
    const int y = 5;
    const int w = 200;
    font.draw(canvas, x, y, w, true);
    // The preview starts on the first row below the title.
    const int top = y + 1 + BIG_H;
    EXPECT_EQ(fixture::pixel_at(canvas, x + 1, top), SELECTION);
    EXPECT_EQ(run_length(canvas, x + 2, top, SAMPLE_BG), w - 4); // the glyphs' marker row is transparent
    // On the bottom row of the glyphs, two background pixels come before the ink at x + 4.
    EXPECT_EQ(run_length(canvas, x + 2, top + SAMPLE_H - 1, SAMPLE_BG), 2);
    // The preview has an alpha channel; SDL's blending may be one step off in a component.
    EXPECT_EQ(run_length(canvas, x + 4, top + 1, SAMPLE_INK, 1), SAMPLE_WIDTH);
    EXPECT_EQ(run_length(canvas, x + 4, top + SAMPLE_H - 1, SAMPLE_INK, 1), SAMPLE_WIDTH);
    // After the ink, the band runs on to its end: 200 - 6 - 47 = 147 pixels, so it stops at x +
    // 198, where the selection shows again.
    EXPECT_EQ(run_length(canvas, x + 4 + SAMPLE_WIDTH, top + 1, SAMPLE_BG), w - 6 - SAMPLE_WIDTH);
    EXPECT_EQ(fixture::pixel_at(canvas, x + w - 2, top + 1), SELECTION);
    EXPECT_EQ(fixture::pixel_at(canvas, x + 2, top + SAMPLE_H), SELECTION);
    EXPECT_EQ(count(SMALL_INK), 0);

    // Unselected: the name only.
    SDL_FillRect(canvas, nullptr, 0);
    font.draw(canvas, x, y, w, false);
    // Unselected, no part of the preview is drawn.
    EXPECT_EQ(count(SAMPLE_BG), 0);
    EXPECT_EQ(count(SAMPLE_INK), 0);
}

TEST_F(EntryTest, FontEntryWithAMissingFontShowsNothingUnderItsName)
{
    load_language("Test", "T");
    FontWidget font("Missing");
    // When the font file is missing, A still reports handled, yet it drops the hint and adds no
    // preview, so the entry is only its title.
    EXPECT_TRUE(font.on_button_down(BUTTON_A));
    EXPECT_EQ(font.get_text2(), nullptr);
    EXPECT_EQ(font.get_height(true), BIG_H + 2);
    font.draw(canvas, 0, 0, 100, true);
    EXPECT_EQ(count(SMALL_INK), 0);
}

TEST_F(EntryTest, LanguageEntryShowsItsName)
{
    LangWidget lang("English");
    EXPECT_EQ(lang.get_name(), "English");
    EXPECT_EQ(narrow(lang.get_text1()), "English");
    EXPECT_EQ(lang.get_text2(), nullptr);
    EXPECT_EQ(lang.get_height(true), BIG_H + 2);
    EXPECT_EQ(lang.get_height(false), BIG_H + 2);
    EXPECT_TRUE(lang.is_selectable());
    // A language entry handles none of these buttons.
    for (int button : { BUTTON_A, BUTTON_B, BUTTON_X })
        EXPECT_FALSE(lang.on_button_down(button));
}

TEST_F(EntryTest, ClearingAListFreesItsEntriesButNotTheSkinOrTheSharedHints)
{
    // Run under the sanitizer build: leaks, double frees and use after free fail it.
    load_language("Test", "T");
    Gui gui(0, 0, 320, 80);
    std::string history_name = "h.txt";
    // The constructor takes a non-const char pointer, hence the cast on the literal.
    gui.add_widget(new TextWidget(const_cast<char*>("title"), false, true, false));
    gui.add_widget(new CheckBoxWidget(util::utf8_to_unicode("Justify")));
    gui.add_widget(new SliderWidget("Margin", 0, 20));
    gui.add_widget(new FileWidget("/mnt", "..", true, GuiSkin::get_icon_folder()));
    gui.add_widget(new FileWidget("/mnt", "a.txt", false, GuiSkin::get_icon_text()));
    gui.add_widget(new HistoryWidget("/mnt", history_name, GuiSkin::get_icon_text(), 12.5f));
    auto* font = new FontWidget("Sample");
    // The preview is built before the entry goes into the list, so clearing the list must free it
    // too.
    font->on_button_down(BUTTON_A);
    gui.add_widget(font);
    gui.add_widget(new LangWidget("English"));
    // Selecting and drawing each entry in turn runs every selected drawing path, including hints
    // and previews, before the list is cleared.
    for (int k = 0; k < gui.get_widget_count(); k++) {
        gui.set_selected(k);
        gui.draw(canvas);
    }
    gui.clear();

    // The icons belong to the skin, not to the entries, so they must still be loaded after the
    // entries are freed.
    EXPECT_TRUE(GuiSkin::get_icon_folder()->loaded());
    EXPECT_TRUE(GuiSkin::get_icon_text()->loaded());
    EXPECT_TRUE(GuiSkin::get_check_off()->loaded());
    // A new checkbox made after the clear still gets its hint and its unchecked icon, which shows
    // that the shared hints were not freed.
    CheckBoxWidget box(util::utf8_to_unicode("Again"));
    EXPECT_EQ(narrow(box.get_text2()), lang_line("T", TR_CHECKBOX_HINT_OFF));
    SDL_FillRect(canvas, nullptr, 0);
    box.draw(canvas, 0, 0, 100, true);
    EXPECT_EQ(fixture::pixel_at(canvas, 4, 1), CHECK_OFF);
}

}
