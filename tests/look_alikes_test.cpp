// Characters the fonts lack shown as their look-alikes, on the fonts the build bundles: measured and
// drawn as the characters that stand in for them, in the interface as in the reader.
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/GlyphTable.h"
#include "graphics/LookAlikes.h"
#include "support/FixtureImages.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using fixture::Rgb;

// Fonts and skins are read from the folder the build names in VELLUM_RUN_DIR; every test here
// depends on that folder holding them.
const std::string RUN_DIR = VELLUM_RUN_DIR;

// A font picture and the glyph table it must be loaded with; `table` points at one of the tables
// glyph_table hands out, and the struct does not own it.
struct BundledFont {
    std::string path;
    const std::wstring* table;
};

// Folder entries whose names do not start with a dot (so "." and ".." drop out), sorted so fonts
// are visited in the same order each run; a folder that cannot be opened yields an empty list
// rather than a failure.
std::vector<std::string> files_in(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.')
                names.push_back(entry->d_name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Every document font, and the two interface fonts of every skin.
std::vector<BundledFont> bundled_fonts()
{
    std::vector<BundledFont> fonts;
    // Document fonts are loaded with the short form of the glyph table.
    for (const std::string& name : files_in(RUN_DIR + "/fonts"))
        fonts.push_back({ RUN_DIR + "/fonts/" + name, &glyph_table::short_form() });
    for (const std::string& skin : files_in(RUN_DIR + "/skins")) {
        // The small interface font of a skin uses the long form and the big one the short form, so
        // both tables get exercised.
        fonts.push_back({ RUN_DIR + "/skins/" + skin + "/gui_small.bmp", &glyph_table::long_form() });
        fonts.push_back({ RUN_DIR + "/skins/" + skin + "/gui_big.bmp", &glyph_table::short_form() });
    }
    return fonts;
}

// Copies a zero-terminated array of 16-bit codes up to its terminator; the cast relies on unsigned
// short and char16_t having the same size.
std::u16string wide(const unsigned short* text)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

// The pointer is only good while `text` lives and is not changed, so callers use it within the
// same expression or scope.
const unsigned short* codes(const std::u16string& text)
{
    return reinterpret_cast<const unsigned short*>(text.c_str());
}

// A canvas of the font's page colour, one line high.
SDL_Surface* page_for(const BitmapFont& font, int width)
{
    // The canvas starts in the font's background colour, so after drawing, only inked pixels
    // differ from a blank one.
    const SDL_Color bg = font.get_bg_color();
    return fixture::make_canvas(width, font.get_height(), Rgb { bg.r, bg.g, bg.b });
}

bool same_pixels(SDL_Surface* a, SDL_Surface* b)
{
    // Rows are compared over the height and width of `a`; the tests only pass surfaces made with
    // the same size.
    for (int y = 0; y < a->h; y++) {
        if (fixture::row_at(a, 0, y, a->w) != fixture::row_at(b, 0, y, b->w))
            return false;
    }
    return true;
}

class LookAlikesTest : public testing::Test {
protected:
    // Without a working video subsystem no font can be loaded or drawn, so each test stops here
    // first.
    void SetUp() override { ASSERT_TRUE(video.ok()); }
    fixture::SdlVideo video;
};

TEST(LookAlikeTable, IsOrderedAndMadeOfCharactersEveryFontHas)
{
    const std::vector<LookAlike>& table = look_alikes::table();
    ASSERT_FALSE(table.empty());
    for (size_t k = 0; k < table.size(); k++) {
        const LookAlike& entry = table[k];
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << entry.code);
        if (k > 0) {
            // Strictly increasing codes prove both the order and that no code appears twice.
            EXPECT_LT(table[k - 1].code, entry.code) << "ordered, each code once";
        }
        EXPECT_EQ(glyph_table::short_form().find(static_cast<wchar_t>(entry.code)), std::wstring::npos)
            << "a character of the glyph table keeps its own glyph";
        const std::u16string with = wide(entry.with);
        EXPECT_GE(with.size(), 1u);
        EXPECT_LE(with.size(), 3u);
        for (char16_t c : with)
            EXPECT_NE(glyph_table::short_form().find(static_cast<wchar_t>(c)), std::wstring::npos);
        // find must return the very pointer stored in the entry, not an equal copy.
        EXPECT_EQ(look_alikes::find(entry.code), entry.with);
    }
    // A character with a glyph of its own, and the byte order mark, have no look-alike.
    EXPECT_EQ(look_alikes::find('^'), nullptr);
    EXPECT_EQ(look_alikes::find(0xFEFF), nullptr);
}

// The look-alikes a reader of French, German, Portuguese and English books meets most.
TEST(LookAlikeTable, HoldsTheCharactersRealBooksUse)
{
    const std::vector<std::pair<char16_t, std::u16string>> expected = {
        { u'\u2019', u"'" }, { u'\u2018', u"'" }, { u'\u201A', u"'" }, { u'\u201B', u"'" }, { u'`', u"'" },
        { u'\u201C', u"\"" }, { u'\u201D', u"\"" }, { u'\u201E', u"\"" }, { u'\u201F', u"\"" },
        { u'\u2039', u"<" }, { u'\u203A', u">" }, { u'\u2013', u"-" }, { u'\u2010', u"-" }, { u'\u2011', u"-" },
        { u'\u2012', u"-" }, { u'\u2015', u"\u2014" }, { u'\u2026', u"..." }, { u'\u00E7', u"c" },
        { u'\u00C7', u"C" }, { u'\u0153', u"oe" }, { u'\u0152', u"OE" }, { u'\u00E6', u"ae" }, { u'\u00C6', u"AE" },
        { u'\u00E3', u"a" }, { u'\u00F5', u"o" }, { u'\u00E5', u"a" }, { u'\u00F8', u"o" }, { u'\u00FF', u"y" },
        { u'\t', u" " }, { u'\u2022', u"\u00B7" }, { u'\u00B0', u"\u00BA" }, { u'\u20AC', u"EUR" },
        { u'\u00BD', u"1/2" }, { u'\u00A0', u" " },
    };
    for (const auto& pair : expected) {
        const unsigned short* with = look_alikes::find(pair.first);
        ASSERT_NE(with, nullptr) << "U+" << std::hex << int(pair.first);
        EXPECT_EQ(wide(with), pair.second) << "U+" << std::hex << int(pair.first);
    }
}

TEST_F(LookAlikesTest, EachIsAsWideAsItsLookAlikeAndDrawsTheSamePixelsInEveryBundledFont)
{
    const std::vector<BundledFont> fonts = bundled_fonts();
    // Counting the document fonts plus two per skin, at least seven fonts must be found, so a
    // missing run folder cannot pass with nothing tested.
    ASSERT_GE(fonts.size(), 7u);
    for (const BundledFont& bundled : fonts) {
        SCOPED_TRACE(bundled.path);
        BitmapFont font;
        font.load(bundled.path, *bundled.table);
        ASSERT_TRUE(font.loaded());
        for (const LookAlike& entry : look_alikes::table()) {
            SCOPED_TRACE(testing::Message() << "U+" << std::hex << entry.code);
            // Fonts with the added characters draw these as themselves, and the Windows-1252
            // codes as the characters they stand for.
            const std::wstring& table = *bundled.table;
            const bool own = table.find(static_cast<wchar_t>(entry.code)) != std::wstring::npos;
            if (own || (entry.code >= 0x80 && entry.code <= 0x9F && table.find(L'\u20AC') != std::wstring::npos))
                continue;
            const std::u16string with = wide(entry.with);
            // The code alone as a string, to go through the string drawing path as well as the
            // single-glyph one.
            const std::u16string alone(1, static_cast<char16_t>(entry.code));
            const int width = font.get_width_unicode(codes(with));
            ASSERT_GT(width, 0);
            EXPECT_EQ(font.get_width_unicode(entry.code), width);

            // Eight spare pixels and a start at x 3 leave room for ink drawn outside the advance,
            // which then also has to match.
            SDL_Surface* expected = page_for(font, width + 8);
            SDL_Surface* as_string = page_for(font, width + 8);
            SDL_Surface* as_glyph = page_for(font, width + 8);
            font.draw_unicode(codes(with), expected, 3, 0, false, false);
            EXPECT_EQ(font.draw_unicode(codes(alone), as_string, 3, 0, false, false), width);
            EXPECT_EQ(font.draw_unicode(entry.code, as_glyph, 3, 0), width);
            EXPECT_TRUE(same_pixels(expected, as_string));
            EXPECT_TRUE(same_pixels(expected, as_glyph));
            SDL_FreeSurface(expected);
            SDL_FreeSurface(as_string);
            SDL_FreeSurface(as_glyph);
        }
    }
}

TEST_F(LookAlikesTest, InvisibleCodesTakeNoRoomAndOtherCodesWithoutAGlyphShowAPlaceholder)
{
    // Carriage return, soft hyphen, a combining accent, a zero-width space, the byte order mark.
    const unsigned short invisible[] = { '\r', 0x00AD, 0x0301, 0x200B, 0xFEFF };
    // A Cyrillic letter and a private-use code (what a four-byte UTF-8 sequence becomes).
    const unsigned short uncovered[] = { 0x0416, 0xF600 };
    for (const BundledFont& bundled : bundled_fonts()) {
        SCOPED_TRACE(bundled.path);
        BitmapFont font;
        font.load(bundled.path, *bundled.table);
        ASSERT_TRUE(font.loaded());
        SDL_Surface* blank = page_for(font, 40);
        SDL_Surface* page = page_for(font, 40);
        for (unsigned short c : invisible) {
            const unsigned short text[] = { c, 0 };
            // Each invisible code measures zero, and drawing it either way advances by zero.
            EXPECT_EQ(font.get_width_unicode(c), 0) << "U+" << std::hex << c;
            EXPECT_EQ(font.draw_unicode(text, page, 3, 0, false, false), 0);
            EXPECT_EQ(font.draw_unicode(c, page, 3, 0), 0);
        }
        // The page took every invisible code yet must still equal the untouched blank.
        EXPECT_TRUE(same_pixels(blank, page)) << "nothing drawn";
        const bool has_replacement = bundled.table->find(L'\uFFFD') != std::wstring::npos;
        // The placeholder is U+FFFD when this font's table holds it, and '?' otherwise.
        const unsigned short placeholder = has_replacement ? 0xFFFD : '?';
        for (unsigned short c : uncovered) {
            // An uncovered code takes exactly the placeholder's width, so line layout treats it as
            // that one character.
            EXPECT_EQ(font.get_width_unicode(c), font.get_width_unicode(placeholder)) << "U+" << std::hex << c;
            EXPECT_GT(font.draw_unicode(c, page, 3, 0), 0) << "U+" << std::hex << c;
        }
        // Drawing the uncovered codes changed the page, so the placeholder is visible and not
        // skipped.
        EXPECT_FALSE(same_pixels(blank, page)) << "the placeholder drawn";
        SDL_FreeSurface(blank);
        SDL_FreeSurface(page);
    }
}

// Real text, laid out by the reader in the default font with justification and a margin: the page
// of a book that holds look-alikes is the page of the same book with the stand-ins written out, and
// no ink reaches into the margins.
class ReaderPageTest : public LookAlikesTest {
protected:
    void SetUp() override
    {
        LookAlikesTest::SetUp();
        // The default document font, loaded with the short table like every document font.
        font.load(RUN_DIR + "/fonts/DejaVu_Serif.bmp", glyph_table::short_form());
        ASSERT_TRUE(font.loaded());
        // Margin, justification and indentation are on, so the comparison covers spacing stretched
        // to the column and the first-line offset too.
        options.set_margin(MARGIN);
        options.set_justify(true);
        options.set_indent(true);
        text.set_renderer(&renderer);
        text.set_font(&font);
        text.set_viewport_width(320);
        text.set_viewport_height(240);
    }

    SDL_Surface* page_of(const std::string& utf8)
    {
        // The book is written, loaded as UTF-8 and drawn on a 320 by 240 canvas; the caller frees
        // the surface it returns.
        test_files::write_file(dir.file("book.txt"), utf8);
        text.set_file(dir.file("book.txt"), ENCODING_UTF8);
        text.load();
        const SDL_Color bg = font.get_bg_color();
        // The canvas starts in an odd colour, so the check below proves render paints the page
        // background over it.
        SDL_Surface* page = fixture::make_canvas(320, 240, Rgb { 1, 2, 3 });
        text.render(page);
        EXPECT_EQ(fixture::pixel_at(page, 0, 0), (Rgb { bg.r, bg.g, bg.b }));
        return page;
    }

    static constexpr int MARGIN = 16;
    TempDir dir;
    BitmapFont font;
    Options options;
    // The renderer takes the options' address at construction, so `options` has to be declared
    // above it; members are built in declaration order.
    PlainTextRenderer renderer { &options };
    Text text;
};

TEST_F(ReaderPageTest, TextWithLookAlikesLaysOutAndDrawsAsItsStandInsWithinTheColumn)
{
    // The look-alikes in real sentences, and the same sentences as the fonts show them.
    const std::string book
        = "\xE2\x80\x9C" "Don\xE2\x80\x99t,\xE2\x80\x9D said Fran\xC3\xA7ois \xE2\x80\x93 \xE2\x80\x9Cit\xE2\x80\x99s "
          "\xE2\x80\x98" "bien\xE2\x80\x99, \xE2\x80\x9E" "gesehen\xE2\x80\x9C \xE2\x80\x93 da\xE2\x80\xA6" "\xE2\x80\x9D "
          "\xC5\x92uvre, c\xC5\x93ur, \xC3\xA6sthetic, S\xC3\xA3o Jo\xC3\xA3o, \xC3\x85sa, \xC3\xB8l, "
          "\xC3\xBF, 20 \xC2\xB0" "C, \xE2\x80\xB9oui\xE2\x80\xBA, \xE2\x80\xA2 item \xE2\x80\x95 end `quote' "
          "and the dashes \xE2\x80\x90 \xE2\x80\x91 \xE2\x80\x92 of a long line that has to wrap more than once.\n"
          "Second paragraph \xE2\x80\xA6\xE2\x80\xA6\xE2\x80\xA6 with \xC3\x87" "a va and \xC3\x86on.\n";
    const std::string written_out
        = "\"Don't,\" said Francois - \"it's 'bien', \"gesehen\" - da...\" "
          "OEuvre, coeur, aesthetic, Sao Joao, Asa, ol, y, 20 \xC2\xBA" "C, <oui>, \xC2\xB7 item \xE2\x80\x94 end 'quote' "
          "and the dashes - - - of a long line that has to wrap more than once.\n"
          "Second paragraph ......... with Ca va and AEon.\n";
    SDL_Surface* shown = page_of(book);
    SDL_Surface* expected = page_of(written_out);
    // Identical pixels mean the same widths, the same line breaks and the same justified spacing.
    EXPECT_TRUE(same_pixels(shown, expected));

    // The margin is shared between the two sides.
    const int side = MARGIN / 2;
    // With a margin of 16 the clear strip is 8 pixels on each side.
    const SDL_Color bg = font.get_bg_color();
    const Rgb paper { bg.r, bg.g, bg.b };
    EXPECT_EQ(fixture::count_color(shown, 0, 0, side, 240, paper), side * 240) << "left margin stays clear";
    EXPECT_EQ(fixture::count_color(shown, 320 - side, 0, side, 240, paper), side * 240) << "right margin stays clear";
    const int four_lines = 4 * font.get_height();
    // At least one of the first four lines must hold ink, so the equality above is not just two
    // empty pages.
    EXPECT_LT(fixture::count_color(shown, side, 0, 320 - MARGIN, four_lines, paper), (320 - MARGIN) * four_lines)
        << "the text is drawn";
    SDL_FreeSurface(shown);
    SDL_FreeSurface(expected);
}

TEST_F(ReaderPageTest, ATabTakesTheRoomOfASpace)
{
    SDL_Surface* with_tab = page_of("Tab\tinside the line\n");
    SDL_Surface* with_space = page_of("Tab inside the line\n");
    // The tab must lay out as one space, including its width in a justified line.
    EXPECT_TRUE(same_pixels(with_tab, with_space));
    SDL_FreeSurface(with_tab);
    SDL_FreeSurface(with_space);
}

}
