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

const char* const A = "\xEF\xBC\xA1";
const char* const B = "\xEF\xBC\xA2";

std::string numbered_lines(int count)
{
    std::string text;
    for (int i = 0; i < count; i++)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

std::u16string wide(const unsigned short* text)
{
    std::u16string result;
    for (; text && *text; text++)
        result += static_cast<char16_t>(*text);
    return result;
}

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
        old_folder = fs::current_path();
        fs::current_path(folder.path());
        fs::create_directory("lang");
    }
    void TearDown() override { fs::current_path(old_folder); }

    // Writes lang/<name>.lang and loads it, returning what was printed.
    std::string load(const std::string& name, const std::string& contents)
    {
        write_file("lang/" + name + ".lang", contents);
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
    for (int id : { 0, 5, 30, -1, 31 })
        EXPECT_STREQ(Translation::get(id), "NO LANGUAGE LOADED") << id;

    FontWidget font("Serif");
    EXPECT_EQ(wide(font.get_text2()), u"NO LANGUAGE LOADED");
}

TEST_F(TranslationTest, LineKIsStringKAndThePathIsTraced)
{
    EXPECT_EQ(load("Test", numbered_lines(31)), "lang/Test.lang\n");
    for (int id = 0; id < TR_COUNT; id++)
        EXPECT_EQ(std::string(Translation::get(id)), "line " + std::to_string(id));
}

TEST_F(TranslationTest, IdsOutsideTheTableGiveAnEmptyText)
{
    load("Test", numbered_lines(31));
    for (int id : { -1, 31, 1000, -2147483647 - 1 })
        EXPECT_STREQ(Translation::get(id), "") << id;
}

TEST_F(TranslationTest, FilesOfOtherLengths)
{
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> first_strings;
        int filled;
    };
    const Case cases[] = {
        { "forty lines: the first 31 count", numbered_lines(40), { "line 0", "line 1" }, 31 },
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
        if (c.filled == 31) {
            EXPECT_EQ(std::string(Translation::get(30)), "line 30");
        }
        for (int id = c.filled; id < TR_COUNT; id++)
            EXPECT_STREQ(Translation::get(id), "") << id;
    }
}

TEST_F(TranslationTest, LongLinesKeep255BytesAndTheNextLinesStillCount)
{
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
    EXPECT_EQ(std::string(Translation::get(2)).size(), 24u);
}

TEST_F(TranslationTest, ReplaceSpecialChangesOnlyTheFirstOccurrence)
{
    std::string line = "x{Y}y{Y}";
    Translation::replace_special(&line, "{Y}", "Q");
    EXPECT_EQ(line, "xQy{Y}");
    Translation::replace_special(&line, "{Z}", "Q");
    EXPECT_EQ(line, "xQy{Y}");
}

TEST_F(TranslationTest, MissingLanguageEmptiesEveryTextUntilAGoodOneIsChosen)
{
    load("Good", numbered_lines(31));
    testing::internal::CaptureStdout();
    Translation::set_lang("Missing");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "lang/Missing.lang\n");
    for (int id = 0; id < TR_COUNT; id++)
        EXPECT_STREQ(Translation::get(id), "") << id;

    testing::internal::CaptureStdout();
    Translation::set_lang("Good");
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ(Translation::get(17), "line 17");
}

TEST_F(TranslationTest, LoadingALanguageRefreshesTheWidgetHints)
{
    std::string lines = numbered_lines(31);
    load("First", lines);
    CheckBoxWidget box(util::utf8_to_unicode("Justify"));
    EXPECT_EQ(wide(box.get_text2()), u"line 19");
    box.set_checked(true);
    EXPECT_EQ(wide(box.get_text2()), u"line 20");
    FontWidget font("Serif");
    EXPECT_EQ(wide(font.get_text2()), u"line 25");

    std::string second;
    for (int i = 0; i < 31; i++)
        second += "zweite " + std::to_string(i) + " {B}\n";
    load("Second", second);
    CheckBoxWidget new_box(util::utf8_to_unicode("Justify"));
    EXPECT_EQ(wide(new_box.get_text2()), converted("zweite 19 \xEF\xBC\xA2"));
    FontWidget new_font("Serif");
    EXPECT_EQ(wide(new_font.get_text2()), converted("zweite 25 \xEF\xBC\xA2"));
}

namespace {

const std::string BUNDLED_LANG_DIR = VELLUM_FIXTURES "/../../resources/lang";

std::vector<std::string> bundled_languages()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(BUNDLED_LANG_DIR))
        if (entry.path().extension() == ".lang")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Loads a bundled language through the program's own reader.
void load_bundled(const std::string& name)
{
    fs::create_directories("lang");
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
    EXPECT_GE(names.size(), 3u);
}

TEST_F(TranslationTest, BundledLanguagesHave31ShortLinesOfDrawableText)
{
    const std::wstring& small_chars = glyph_table::long_form();
    const std::wstring& big_chars = glyph_table::short_form();
    for (const std::string& name : bundled_languages()) {
        SCOPED_TRACE(name);
        std::string file = read_file(BUNDLED_LANG_DIR + "/" + name + ".lang");
        EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 31);
        EXPECT_EQ(file.back(), '\n');
        EXPECT_EQ(file.find('\r'), std::string::npos);

        load_bundled(name);
        EXPECT_EQ(std::string(Translation::get(TR_LANGUAGE_NAME)), name);
        for (int id = 0; id < TR_COUNT; id++) {
            std::string text = Translation::get(id);
            EXPECT_FALSE(text.empty()) << id;
            EXPECT_LT(text.size(), 256u) << id;
            EXPECT_EQ(text.find('{'), std::string::npos) << "placeholder left in string " << id;
            std::u16string codes = converted(text.c_str());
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
