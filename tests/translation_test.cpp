/*
 * Tests the translation table that language files fill: set_lang reads lang/<name>.lang from the
 * working folder one line per text, keeps up to 255 bytes of each line, and replaces each
 * placeholder such as {A} once per line. When a file stops short, texts below TR_FIRST_ADDED stay
 * empty and later ones come from the built-in language. The table is shared global state, so the
 * first test relies on nothing having loaded it yet, and widgets built after a load show that
 * load's texts. The fixture gives each test a fresh temporary working folder, and load writes a
 * file, loads it and returns what was printed. The last tests check that the bundled language
 * files are complete and can be drawn with the glyph tables.
 */
#include "data/Translation.h"
#include "graphics/GlyphTable.h"
#include "graphics/Unicode.h"
#include "gui/CheckBoxWidget.h"
#include "gui/FontWidget.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

using test_files::read_file;
using test_files::write_file;

// The bytes that {A} and {B} turn into in loaded texts, as the placeholder tests expect them.
const char* const A = "\xEF\xBC\xA1";
const char* const B = "\xEF\xBC\xA2";

// Text K of a file built from these lines reads "line K", so a loaded text shows which line it
// came from.
std::string numbered_lines(int count)
{
    std::string text;
    for (int i = 0; i < count; i++)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

// The texts of the built-in language, placeholders replaced.
std::vector<std::string> builtin_texts()
{
    // Side effect: the built-in language replaces whatever was loaded before.
    Translation::set_builtin_lang();
    std::vector<std::string> texts;
    for (int id = 0; id < TR_COUNT; id++)
        texts.push_back(Translation::get(id));
    return texts;
}

// What a text is when the language file stops short of it: empty for the texts every file has held
// from the start, the built-in language's for those added later.
std::string missing_text(int id)
{
    // Calls builtin_texts, so it also switches the loaded language to the built-in one.
    return id < TR_FIRST_ADDED ? std::string() : builtin_texts()[id];
}

// A null pointer gives an empty string; otherwise units are copied up to the terminating zero.
std::u16string wide(const unsigned short* text)
{
    std::u16string result;
    for (; text && *text; text++)
        result += static_cast<char16_t>(*text);
    return result;
}

// The array comes from new[], and this caller frees it once it has copied the text out.
std::u16string converted(const char* utf8)
{
    unsigned short* text = util::utf8_to_unicode(utf8);
    std::u16string result = wide(text);
    delete[] text;
    return result;
}

// Language files are found relative to the working folder, so every test runs in a fresh one.
class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before changing folder so TearDown can go back. The lang folder is needed because
        // set_lang looks only under lang/.
        old_folder = fs::current_path();
        fs::current_path(folder.path());
        fs::create_directory("lang");
    }
    // Going back here, before the folder member is destroyed, keeps the process from sitting
    // inside a deleted folder.
    void TearDown() override { fs::current_path(old_folder); }

    // Writes lang/<name>.lang and loads it, returning what was printed.
    std::string load(const std::string& name, const std::string& contents)
    {
        write_file("lang/" + name + ".lang", contents);
        // set_lang prints the path it opens, for example "lang/Test.lang\n", and capturing it
        // keeps it out of the test output.
        testing::internal::CaptureStdout();
        Translation::set_lang(name);
        return testing::internal::GetCapturedStdout();
    }

    TempDir folder;
    fs::path old_folder;
};

}

// Runs first: nothing has loaded a language yet in this program.
TEST_F(TranslationTest, BeforeAnyLanguageEveryTextSaysSo)
{
    // Even ids outside the table give this text before a load. After a load they give an empty
    // text instead, as the next tests show.
    for (int id : { 0, 5, TR_COUNT - 1, -1, static_cast<int>(TR_COUNT) })
        EXPECT_STREQ(Translation::get(id), "NO LANGUAGE LOADED") << id;

    FontWidget font("Serif");
    EXPECT_EQ(wide(font.get_text2()), u"NO LANGUAGE LOADED");
}

TEST_F(TranslationTest, LineKIsStringKAndThePathIsTraced)
{
    EXPECT_EQ(load("Test", numbered_lines(TR_COUNT)), "lang/Test.lang\n");
    for (int id = 0; id < TR_COUNT; id++)
        EXPECT_EQ(std::string(Translation::get(id)), "line " + std::to_string(id));
}

TEST_F(TranslationTest, IdsOutsideTheTableGiveAnEmptyText)
{
    load("Test", numbered_lines(TR_COUNT));
    // -2147483647 - 1 is INT_MIN written as an int expression, because the literal 2147483648 does
    // not fit in int.
    for (int id : { -1, static_cast<int>(TR_COUNT), 1000, -2147483647 - 1 })
        EXPECT_STREQ(Translation::get(id), "") << id;
}

TEST_F(TranslationTest, FilesOfOtherLengths)
{
    // first_strings are checked from id 0 upward; filled is how many texts the file supplies, and
    // each text from filled on must equal missing_text.
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> first_strings;
        int filled;
    };
    const Case cases[] = {
        { "nine lines too many: the first ones count", numbered_lines(TR_COUNT + 9), { "line 0", "line 1" },
            TR_COUNT },
        { "three lines", numbered_lines(3), { "line 0", "line 1", "line 2", "" }, 3 },
        { "no final line feed", "one\ntwo", { "one", "two", "" }, 2 },
        { "empty lines count by position", "one\n\nthree\n", { "one", "", "three", "" }, 3 },
        { "carriage returns are kept", "one\r\ntwo\r\n", { "one\r", "two\r", "" }, 2 },
        { "text ends at a zero byte", std::string("ab\0cd\nnext\n", 11), { "ab", "next" }, 2 },
        { "empty file", "", { "" }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load("Test", c.file);
        for (size_t i = 0; i < c.first_strings.size(); i++)
            EXPECT_EQ(std::string(Translation::get(static_cast<int>(i))), c.first_strings[i]) << i;
        // For the overlong file, the last text still comes from line TR_COUNT-1; the extra nine
        // lines are ignored.
        if (c.filled == TR_COUNT) {
            EXPECT_EQ(std::string(Translation::get(TR_COUNT - 1)), "line " + std::to_string(TR_COUNT - 1));
        }
        for (int id = c.filled; id < TR_COUNT; id++)
            EXPECT_EQ(std::string(Translation::get(id)), missing_text(id)) << id;
    }
}

// A user's language file written before some texts were added stops short of them: they take the
// built-in language's lines, placeholders replaced, while the texts every file has held stay as the
// file says, empty where it stops short. Shown with the later texts starting at 10.
TEST_F(TranslationTest, TextsAddedLaterComeFromTheBuiltInLanguageWhenTheFileStopsShort)
{
    // This boundary is passed to read_strings instead of TR_FIRST_ADDED, so the cases do not
    // depend on where the program's own boundary lies.
    const int FIRST_ADDED = 10;
    const std::vector<std::string> builtin = builtin_texts();
    // The built-in help text must contain these bytes, which begin the placeholder replacements
    // such as A and B. That way the comparisons below cover later texts whose placeholders were
    // already replaced.
    ASSERT_NE(builtin[TR_CHOOSER_HELP].find("\xEF\xBC"), std::string::npos) << "a help line with a button picture";
    struct Case {
        const char* what;
        bool has_file;
        std::string file;
        int lines;
    };
    const Case cases[] = {
        { "an older file", true, numbered_lines(FIRST_ADDED), FIRST_ADDED },
        { "a file that stops among the later texts", true, numbered_lines(FIRST_ADDED + 5), FIRST_ADDED + 5 },
        { "a file that stops among the first texts", true, numbered_lines(4), 4 },
        { "a file without a final line feed", true, "line 0\nline 1", 2 },
        { "no file", false, "", 0 },
        { "a whole file", true, numbered_lines(TR_COUNT), TR_COUNT },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file("case.lang", c.file);
        // A null handle stands for a missing file and must give the same table as an empty file.
        // The test opens the handle, so the test closes it.
        FILE* file = c.has_file ? std::fopen("case.lang", "r") : nullptr;
        Translation::read_strings(file, FIRST_ADDED);
        if (file)
            std::fclose(file);
        for (int id = 0; id < TR_COUNT; id++) {
            std::string expected = id < c.lines ? "line " + std::to_string(id) : id < FIRST_ADDED ? "" : builtin[id];
            EXPECT_EQ(std::string(Translation::get(id)), expected) << id;
        }
    }

    // The program's own boundary: a file with a line for each of the first texts leaves none empty.
    load("Older", numbered_lines(TR_FIRST_ADDED));
    for (int id = 0; id < TR_COUNT; id++)
        EXPECT_EQ(std::string(Translation::get(id)), id < TR_FIRST_ADDED ? "line " + std::to_string(id) : builtin[id]);
}

TEST_F(TranslationTest, LongLinesKeep255BytesAndTheNextLinesStillCount)
{
    // A 255-byte line is kept whole; longer lines are cut to 255 bytes. The rest of a long line is
    // dropped rather than read as the next text, so "after over" is still text 2.
    const std::string exact(255, 'e');
    const std::string over(256, 'o');
    const std::string far_over(5000, 'f');
    load("Test", exact + "\n" + over + "\nafter over\n" + far_over + "\nafter far\n");

    EXPECT_EQ(std::string(Translation::get(0)), exact);
    EXPECT_EQ(std::string(Translation::get(1)), std::string(255, 'o'));
    EXPECT_EQ(std::string(Translation::get(2)), "after over");
    EXPECT_EQ(std::string(Translation::get(3)), std::string(255, 'f'));
    EXPECT_EQ(std::string(Translation::get(4)), "after far");

    // A placeholder cut by the limit is no placeholder.
    load("Test", std::string(253, 'x') + "{A}\n" + std::string(252, 'x') + "{A}\n");
    EXPECT_EQ(std::string(Translation::get(0)), std::string(253, 'x') + "{A");
    EXPECT_EQ(std::string(Translation::get(1)), std::string(252, 'x') + A);
}

TEST_F(TranslationTest, EachPlaceholderIsReplacedOnceInTheLine)
{
    struct Case {
        const char* line;
        std::string expected;
    };
    // Only the inner "{B}" of "{{B}}" matches. Lowercase {a}, {b}, {x}, as well as {AB} and "{
    // A}", are left as they are, but {s} is a placeholder like {S}. Both orders of the eight
    // placeholders are replaced in full.
    const Case cases[] = {
        { "{A} then {A}", std::string(A) + " then {A}" },
        { "Press {B} to open", std::string("Press ") + B + " to open" },
        { "{S}{s}{R}{L}{Y}{X}{B}{A}",
          "\xEF\xBC\xB3\xEF\xBD\x93\xEF\xBC\xB2\xEF\xBC\xAC\xEF\xBC\xB9\xEF\xBC\xB8\xEF\xBC\xA2\xEF\xBC\xA1" },
        { "{A}{B}{X}{Y}{L}{R}{s}{S}",
          "\xEF\xBC\xA1\xEF\xBC\xA2\xEF\xBC\xB8\xEF\xBC\xB9\xEF\xBC\xAC\xEF\xBC\xB2\xEF\xBD\x93\xEF\xBC\xB3" },
        { "{{B}}", std::string("{") + B + "}" },
        { "{a} {b} {x} {AB} { A}", "{a} {b} {x} {AB} { A}" },
        { "\xE2\x86\x91\xE2\x86\x93 Move {B}\r", std::string("\xE2\x86\x91\xE2\x86\x93 Move ") + B + "\r" },
    };
    std::string file;
    for (const Case& c : cases)
        file += std::string(c.line) + "\n";
    load("Test", file);
    for (size_t i = 0; i < std::size(cases); i++)
        EXPECT_EQ(std::string(Translation::get(static_cast<int>(i))), cases[i].expected) << cases[i].line;
    // Eight replacements of three bytes each: 8 × 3 = 24.
    EXPECT_EQ(std::string(Translation::get(2)).size(), 24u);
}

TEST_F(TranslationTest, ReplaceSpecialChangesOnlyTheFirstOccurrence)
{
    std::string line = "x{Y}y{Y}";
    Translation::replace_special(&line, "{Y}", "Q");
    EXPECT_EQ(line, "xQy{Y}");
    // A pattern that is not in the line leaves it unchanged.
    Translation::replace_special(&line, "{Z}", "Q");
    EXPECT_EQ(line, "xQy{Y}");
}

TEST_F(TranslationTest, MissingLanguageEmptiesEveryTextUntilAGoodOneIsChosen)
{
    // Good is loaded first so that the check below shows a failed load clears the texts rather
    // than keeping Good's.
    load("Good", numbered_lines(TR_COUNT));
    testing::internal::CaptureStdout();
    Translation::set_lang("Missing");
    // The path is printed even though the file does not exist.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "lang/Missing.lang\n");
    for (int id = 0; id < TR_COUNT; id++)
        EXPECT_EQ(std::string(Translation::get(id)), missing_text(id)) << id;

    testing::internal::CaptureStdout();
    Translation::set_lang("Good");
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ(Translation::get(17), "line 17");
}

TEST_F(TranslationTest, LoadingALanguageRefreshesTheWidgetHints)
{
    std::string lines = numbered_lines(TR_COUNT);
    load("First", lines);
    // The check box's hint is text 19 when unchecked and text 20 when checked; the font widget's
    // hint is text 25.
    CheckBoxWidget box(util::utf8_to_unicode("Justify"));
    EXPECT_EQ(wide(box.get_text2()), u"line 19");
    box.set_checked(true);
    EXPECT_EQ(wide(box.get_text2()), u"line 20");
    FontWidget font("Serif");
    EXPECT_EQ(wide(font.get_text2()), u"line 25");

    std::string second;
    for (int i = 0; i < TR_COUNT; i++)
        second += "zweite " + std::to_string(i) + " {B}\n";
    load("Second", second);
    CheckBoxWidget new_box(util::utf8_to_unicode("Justify"));
    EXPECT_EQ(wide(new_box.get_text2()), converted("zweite 19 \xEF\xBC\xA2"));
    FontWidget new_font("Serif");
    EXPECT_EQ(wide(new_font.get_text2()), converted("zweite 25 \xEF\xBC\xA2"));
}

namespace {

// The bundled files are found through the fixtures path macro, not the temporary working folder.
const std::string BUNDLED_LANG_DIR = VELLUM_FIXTURES "/../../resources/lang";

std::vector<std::string> bundled_languages()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(BUNDLED_LANG_DIR))
        if (entry.path().extension() == ".lang")
            names.push_back(entry.path().stem().string());
    // directory_iterator gives no set order, so the names are sorted to keep the loop order fixed.
    std::sort(names.begin(), names.end());
    return names;
}

// Loads a bundled language through the program's own reader.
void load_bundled(const std::string& name)
{
    fs::create_directories("lang");
    // Copied into lang/ because set_lang reads only there; overwrite_existing allows the same name
    // to be copied again.
    fs::copy_file(BUNDLED_LANG_DIR + "/" + name + ".lang", "lang/" + name + ".lang",
        fs::copy_options::overwrite_existing);
    testing::internal::CaptureStdout();
    Translation::set_lang(name);
    testing::internal::GetCapturedStdout();
}

// Titles and list entries, drawn with the big interface font, which has no button pictures.
const int BIG_FONT_TEXTS[] = { TR_MENU_OPEN, TR_MENU_HISTORY, TR_MENU_PREFERENCES, TR_MENU_EXIT, TR_PREFS_MARGIN,
    TR_PREFS_JUSTIFY, TR_PREFS_INDENT, TR_PREFS_STATUS, TR_PREFS_FONT, TR_PREFS_LANGUAGE, TR_PREFS_SKIN };

}

TEST_F(TranslationTest, BundledLanguagesIncludeTheDefault)
{
    std::vector<std::string> names = bundled_languages();
    EXPECT_NE(std::find(names.begin(), names.end(), "Castellano"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "English"), names.end());
    // At least three files, two of them these named ones.
    EXPECT_GE(names.size(), 3u);
}

TEST_F(TranslationTest, BundledLanguagesHaveALineForEveryTextShortAndDrawable)
{
    const std::wstring& small_chars = glyph_table::long_form();
    const std::wstring& big_chars = glyph_table::short_form();
    for (const std::string& name : bundled_languages()) {
        SCOPED_TRACE(name);
        std::string file = read_file(BUNDLED_LANG_DIR + "/" + name + ".lang");
        // Exactly TR_COUNT line feeds with one at the end gives one line per text, with nothing
        // extra. A carriage return is banned because it would stay in the text, as
        // FilesOfOtherLengths shows.
        EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), TR_COUNT);
        EXPECT_EQ(file.back(), '\n');
        EXPECT_EQ(file.find('\r'), std::string::npos);

        load_bundled(name);
        // Each file's language-name text must equal its file name without the extension.
        EXPECT_EQ(std::string(Translation::get(TR_LANGUAGE_NAME)), name);
        for (int id = 0; id < TR_COUNT; id++) {
            std::string text = Translation::get(id);
            EXPECT_FALSE(text.empty()) << id;
            // Checked after placeholder replacement: at most 255 bytes.
            EXPECT_LT(text.size(), 256u) << id;
            EXPECT_EQ(text.find('{'), std::string::npos) << "placeholder left in string " << id;
            std::u16string codes = converted(text.c_str());
            // Bytes outside 0x80 to 0xBF start a character, so their count must equal the number
            // of converted codes. For example, "é" is two bytes, one of them a start byte, and
            // converts to one code.
            EXPECT_EQ(codes.size(),
                std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }))
                << "not plain UTF-8 in string " << id;
            for (char16_t code : codes)
                EXPECT_NE(small_chars.find(static_cast<wchar_t>(code)), std::wstring::npos)
                    << "no glyph for U+" << std::hex << static_cast<int>(code) << " in string " << std::dec << id;
        }
        for (int id : BIG_FONT_TEXTS) {
            for (char16_t code : converted(Translation::get(id)))
                EXPECT_NE(big_chars.find(static_cast<wchar_t>(code)), std::wstring::npos)
                    << "the big font cannot draw U+" << std::hex << static_cast<int>(code) << " in string " << std::dec << id;
        }
        // The preferences title is drawn one byte per character.
        for (char c : std::string(Translation::get(TR_MENU_PREFERENCES)))
            EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "preferences title must be plain ASCII";
    }
}
