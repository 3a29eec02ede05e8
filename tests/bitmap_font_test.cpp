#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "graphics/LookAlikes.h"
#include "support/FixtureImages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace fixture;

namespace {

const Rgb SEPARATOR = WHITE;
const Rgb BACKGROUND = BLACK;
const Rgb THIRD = GREEN;
const Rgb CANVAS { 10, 20, 30 };

// Glyph k of the drawing fonts is inked in a colour that names it.
Rgb ink_of(int k) { return Rgb { static_cast<Uint8>(k & 0xFF), 200, static_cast<Uint8>(100 + (k >> 8)) }; }

// The glyph whose ink is at (x, y) of the canvas, or -1 where nothing was drawn.
int glyph_at(SDL_Surface* canvas, int x, int y)
{
    const Rgb c = pixel_at(canvas, x, y);
    if (c == CANVAS)
        return -1;
    if (c.g == 200 && c.b >= 100 && c.b < 104)
        return c.r + (c.b - 100) * 256;
    return -2;
}

std::vector<int> glyphs_along(SDL_Surface* canvas, int x, int y, int count)
{
    std::vector<int> row;
    for (int i = 0; i < count; i++)
        row.push_back(glyph_at(canvas, x + i, y));
    return row;
}

// Glyph ids column by column: each run is (glyph, columns), glyph -1 for untouched canvas.
std::vector<int> runs(const std::vector<std::pair<int, int>>& parts)
{
    std::vector<int> row;
    for (const auto& part : parts)
        row.insert(row.end(), part.second, part.first);
    return row;
}

int table_position(wchar_t c) { return static_cast<int>(glyph_table::long_form().find(c)); }

// Widths 3, 4, 5, 6, 3, ... along the table: space 3, A 4, B 5, C 6.
std::vector<int> cycling_widths(int count)
{
    std::vector<int> widths;
    for (int k = 0; k < count; k++)
        widths.push_back(3 + k % 4);
    return widths;
}

std::vector<Rgb> naming_inks(int count)
{
    std::vector<Rgb> inks;
    for (int k = 0; k < count; k++)
        inks.push_back(ink_of(k));
    return inks;
}

class BitmapFontTest : public testing::Test {
protected:
    void SetUp() override { canvas = make_canvas(60, 30, CANVAS); }
    void TearDown() override { SDL_FreeSurface(canvas); }

    // A font of `count` glyphs with the cycling widths and naming inks.
    std::string drawing_font(int count = glyph_table::SHORT_SIZE, int height = 7)
    {
        const std::string path = dir.file("font" + std::to_string(count) + "x" + std::to_string(height) + ".bmp");
        EXPECT_TRUE(make_font_bmp(path, cycling_widths(count), height, SEPARATOR, BACKGROUND, naming_inks(count)));
        return path;
    }

    int width_of(wchar_t c) { return cycling_widths(glyph_table::LONG_SIZE)[table_position(c)]; }

    TempDir dir;
    SDL_Surface* canvas { nullptr };
};

// Marker rows: S separator, B background, X a third colour. Rows 1 and 3 of column x are
// inked with a colour naming x, so a drawn glyph shows which columns it was cut from.
struct MarkerCase {
    const char* row;
    std::vector<std::pair<wchar_t, std::vector<int>>> glyphs; // character and the columns it draws
    std::vector<wchar_t> without; // characters that must draw nothing
};

std::string marker_font(const TempDir& dir, const std::string& row, int height = 4)
{
    Image image(static_cast<int>(row.size()), height, BACKGROUND);
    for (size_t x = 0; x < row.size(); x++) {
        image.set(static_cast<int>(x), 0, row[x] == 'S' ? SEPARATOR : row[x] == 'X' ? THIRD : BACKGROUND);
        image.set(static_cast<int>(x), 1, ink_of(static_cast<int>(x)));
        image.set(static_cast<int>(x), height - 1, ink_of(static_cast<int>(x)));
    }
    const std::string path = dir.file(row + ".bmp");
    EXPECT_TRUE(image.save_bmp(path));
    return path;
}

TEST_F(BitmapFontTest, MarkerRowCutsGlyphs)
{
    const std::vector<MarkerCase> cases = {
        { "SSBBBSBBS", { { L' ', { 2, 3, 4 } }, { L'A', { 6, 7 } } }, { L'B', L'a', L'1' } },
        { "SBS", { { L' ', { 1 } } }, { L'A' } },
        { "SBBSSBBBS", { { L' ', { 1, 2 } }, { L'A', { 5, 6, 7 } } }, { L'B' } },
        // A third colour inside a span neither closes it nor opens another.
        { "SBBXBBS", { { L' ', { 1, 2, 3, 4, 5 } } }, { L'A' } },
        // A third colour after a separator opens nothing, even when background follows.
        { "SBBSXBBS", { { L' ', { 1, 2 } } }, { L'A' } },
        // A third colour before a separator does not close: the span stays open to the edge.
        { "SBBXS", {}, { L' ', L'A' } },
        // A span still open at the right edge gets no size.
        { "SBBSBBB", { { L' ', { 1, 2 } } }, { L'A', L'B' } },
        { "SSSS", {}, { L' ', L'A' } },
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.row);
        BitmapFont font;
        font.load(marker_font(dir, c.row), glyph_table::short_form());
        ASSERT_TRUE(font.loaded());
        EXPECT_EQ(font.get_height(), 4);
        for (const auto& glyph : c.glyphs) {
            SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, CANVAS.r, CANVAS.g, CANVAS.b));
            const int w = static_cast<int>(glyph.second.size());
            EXPECT_EQ(font.get_width_unicode(glyph.first), w);
            EXPECT_EQ(font.draw_unicode(glyph.first, canvas, 0, 0), w);
            std::vector<int> columns = glyph.second;
            columns.push_back(-1);
            EXPECT_EQ(glyphs_along(canvas, 0, 1, w + 1), columns) << "row 1";
            EXPECT_EQ(glyphs_along(canvas, 0, 3, w + 1), columns) << "the glyph is as tall as the image";
            int third = 0;
            for (int column : glyph.second)
                third += c.row[column] == 'X';
            EXPECT_EQ(count_color(canvas, 0, 0, w, 1, CANVAS), w - third) << "background in the marker row is not drawn";
            EXPECT_EQ(count_color(canvas, 0, 2, w, 1, CANVAS), w) << "background is transparent";
        }
        for (wchar_t missing : c.without) {
            EXPECT_EQ(font.get_width_unicode(missing), 0) << int(missing);
            EXPECT_EQ(font.draw_unicode(missing, canvas, 0, 10), 0) << int(missing);
        }
        EXPECT_EQ(count_color(canvas, 0, 10, 60, 4, CANVAS), 60 * 4);
        const Rgb expected_bg = std::string(c.row).find('B') == std::string::npos ? SEPARATOR : BACKGROUND;
        const SDL_Color bg = font.get_bg_color();
        EXPECT_EQ((Rgb { bg.r, bg.g, bg.b }), expected_bg);
    }
}

TEST_F(BitmapFontTest, SpansBeyondTheTableAreIgnored)
{
    BitmapFont font;
    font.load(marker_font(dir, "SBSBBSBBBSBS"), L"ab");
    EXPECT_EQ(font.get_width_unicode(L'a'), 1);
    EXPECT_EQ(font.get_width_unicode(L'b'), 2);
    int total = 0;
    for (int c = 0; c < 65536; c++) {
        if (!look_alikes::find(static_cast<unsigned short>(c)))
            total += font.get_width_unicode(static_cast<unsigned short>(c));
    }
    EXPECT_EQ(total, 3) << "no other code has a width of its own";
}

TEST_F(BitmapFontTest, PaletteImageIsCutByItsColours)
{
    // Palette: 0 separator, 1 background, 2 ink. Marker row S B B S B S, ink under the glyphs.
    const std::vector<int> pixels = {
        0, 1, 1, 0, 1, 0,
        1, 2, 1, 1, 2, 1,
        1, 2, 2, 1, 2, 1,
    };
    ASSERT_TRUE(write_palette_bmp(dir.file("p.bmp"), 6, 3, 8, { SEPARATOR, BACKGROUND, RED }, pixels));
    BitmapFont font;
    font.load(dir.file("p.bmp"), glyph_table::short_form());
    ASSERT_TRUE(font.loaded());
    EXPECT_EQ(font.get_width_unicode(L' '), 2);
    EXPECT_EQ(font.draw_text(" A", canvas, 0, 0, false, false), 3);
    EXPECT_EQ(row_at(canvas, 0, 1, 4), (std::vector<Rgb> { RED, CANVAS, RED, CANVAS }));
    EXPECT_EQ(row_at(canvas, 0, 2, 4), (std::vector<Rgb> { RED, RED, RED, CANVAS }));
}

struct DrawCase {
    const char* what;
    int (*draw)(BitmapFont&, SDL_Surface*, int x);
};

TEST_F(BitmapFontTest, EveryTextFormDrawsTheSameCharacters)
{
    BitmapFont font;
    font.load(drawing_font(), glyph_table::short_form());
    static const unsigned short wide[] = { 'A', 0xE9, 0x01, 'b', 0 };
    const std::vector<DrawCase> cases = {
        { "latin-1", [](BitmapFont& f, SDL_Surface* s, int x) { return f.draw_text("A\xE9\x01" "b", s, x, 10, false, false); } },
        { "utf-8", [](BitmapFont& f, SDL_Surface* s, int x) { return f.draw_utf8("A\xC3\xA9\x01" "b", s, x, 10, false, false); } },
        { "wide", [](BitmapFont& f, SDL_Surface* s, int x) { return f.draw_unicode(wide, s, x, 10, false, false); } },
    };
    const int wa = width_of(L'A'), we = width_of(L'\u00E9'), wb = width_of(L'b');
    const std::vector<int> expected = runs({ { -1, 1 }, { table_position(L'A'), wa },
        { table_position(L'\u00E9'), we }, { table_position(L'b'), wb }, { -1, 1 } });
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, CANVAS.r, CANVAS.g, CANVAS.b));
        EXPECT_EQ(c.draw(font, canvas, 5), wa + we + wb);
        EXPECT_EQ(glyphs_along(canvas, 4, 11, wa + we + wb + 2), expected);
        EXPECT_EQ(glyphs_along(canvas, 4, 16, wa + we + wb + 2), expected) << "last row of the line";
        EXPECT_EQ(count_color(canvas, 0, 10, 60, 1, CANVAS), 60) << "marker row not drawn";
        EXPECT_EQ(count_color(canvas, 0, 17, 60, 1, CANVAS), 60) << "nothing below the line";
    }
}

TEST_F(BitmapFontTest, WidthsFollowEachTextForm)
{
    BitmapFont font;
    font.load(drawing_font(), glyph_table::short_form());
    const int wa = width_of(L'a'), wb = width_of(L'b'), we = width_of(L'\u00E9');
    static const unsigned short wide_missing[] = { 'a', 0x01, 'b', '\r', 0 };
    EXPECT_EQ(font.get_width("a\x01" "b\r"), wa + wb) << "characters missing from the table take no room";
    EXPECT_EQ(font.get_width_utf8("a\x01" "b\r"), wa + wb);
    EXPECT_EQ(font.get_width_unicode(wide_missing), wa + wb);
    EXPECT_EQ(font.get_width("\xE9"), we) << "a byte is its Latin-1 character";
    EXPECT_EQ(font.get_width_utf8("\xC3\xA9"), we);
    EXPECT_EQ(font.get_width("\xC3\xA9"), font.get_width("A(c)")) << "Latin-1 \u00C3 and \u00A9, as look-alikes";
    EXPECT_EQ(font.get_width_utf8("\xE9"), width_of(L'?')) << "a lone lead byte is no e acute: the placeholder";
    // A sequence cut short by the terminator gives one code (0xC0 here) and stops there.
    EXPECT_EQ(font.get_width_utf8("a\xC3"), wa + width_of(L'\u00C0'));
    EXPECT_EQ(font.get_width_utf8("a\xE2\x82"), wa + width_of(L'?'));
}

TEST_F(BitmapFontTest, Utf8CutShortByTheTerminatorDrawsNoFurther)
{
    BitmapFont font;
    font.load(drawing_font(), glyph_table::short_form());
    // Two strings in one block: the first ends in a cut-short sequence, which decodes to a
    // character the font lacks, drawn as the placeholder.
    const char block[] = "a\xE2\0" "bbbb";
    const int drawn = width_of(L'a') + width_of(L'?');
    EXPECT_EQ(font.draw_utf8(block, canvas, 0, 0, false, false), drawn);
    EXPECT_EQ(count_color(canvas, drawn, 0, 60 - drawn, 7, CANVAS), (60 - drawn) * 7);
}

TEST_F(BitmapFontTest, Utf8CodeZeroInsideTheStringDoesNotEndIt)
{
    BitmapFont font;
    font.load(drawing_font(), glyph_table::short_form());
    // Overlong forms of zero, in two and in four bytes: only the terminator ends a string.
    for (const char* text : { "\xC0\x80" "b", "\xF0\x80\x80\x80" "b" }) {
        EXPECT_EQ(font.get_width_utf8(text), width_of(L'b'));
        SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, CANVAS.r, CANVAS.g, CANVAS.b));
        EXPECT_EQ(font.draw_utf8(text, canvas, 5, 10, false, false), width_of(L'b'));
        EXPECT_EQ(glyphs_along(canvas, 4, 11, width_of(L'b') + 2), runs({ { -1, 1 }, { table_position(L'b'), width_of(L'b') }, { -1, 1 } }));
    }
}

TEST_F(BitmapFontTest, CentringRoundsTowardsTheTopLeft)
{
    BitmapFont font8;
    BitmapFont font9;
    font8.load(drawing_font(glyph_table::SHORT_SIZE, 8), glyph_table::short_form());
    font9.load(drawing_font(glyph_table::SHORT_SIZE, 9), glyph_table::short_form());
    struct Case {
        const char* text;
        BitmapFont* font;
        bool center_x;
        bool center_y;
        int left;
        int top;
    };
    // Space is 3 wide, A 4, B 5; drawn at (30, 15).
    const std::vector<Case> cases = {
        { "B", &font8, true, false, 27, 15 },
        { "A", &font8, true, false, 28, 15 },
        { "AB", &font8, true, false, 25, 15 },
        { "B", &font8, false, true, 30, 11 },
        { "B", &font9, false, true, 30, 10 },
        { "AB", &font9, true, true, 25, 10 },
        { "A", &font9, false, false, 30, 15 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.center_x ? " centred across" : "") + (c.center_y ? " centred down" : ""));
        SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, CANVAS.r, CANVAS.g, CANVAS.b));
        c.font->draw_text(c.text, canvas, 30, 15, c.center_x, c.center_y);
        int left = -1;
        int top = -1;
        for (int y = 0; y < 30 && top < 0; y++)
            for (int x = 0; x < 60 && top < 0; x++)
                if (glyph_at(canvas, x, y) != -1)
                    top = y - 1; // the first inked row is the one below the marker row
        for (int x = 0; x < 60 && left < 0; x++)
            if (glyph_at(canvas, x, top + 1) != -1)
                left = x;
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(top, c.top);
    }
}

// A glyph beginning left of the clip rectangle is cut or skipped, and the pen continues from
// the clip edge plus that glyph's full width.
TEST_F(BitmapFontTest, GlyphsLeftOfTheClipEdgeMoveThePenToTheEdge)
{
    BitmapFont font;
    font.load(drawing_font(), glyph_table::short_form());
    const int a = table_position(L'A'), b = table_position(L'B'), c = table_position(L'C');
    struct Case {
        int clip_left;
        int x;
        std::vector<int> row; // glyphs from column clip_left on
    };
    // A is 4 wide, B 5, C 6.
    const std::vector<Case> cases = {
        { 20, 17, runs({ { a, 1 }, { -1, 3 }, { b, 5 }, { c, 6 }, { -1, 1 } }) },
        { 20, 10, runs({ { -1, 4 }, { b, 5 }, { c, 6 }, { -1, 1 } }) },
        { 20, 18, runs({ { a, 2 }, { -1, 2 }, { b, 5 }, { c, 6 }, { -1, 1 } }) },
        { 20, 20, runs({ { a, 4 }, { b, 5 }, { c, 6 }, { -1, 1 } }) },
        { 0, -2, runs({ { a, 2 }, { -1, 2 }, { b, 5 }, { c, 6 }, { -1, 1 } }) },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("clip at " + std::to_string(k.clip_left) + ", text at " + std::to_string(k.x));
        SDL_SetClipRect(canvas, nullptr);
        SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, CANVAS.r, CANVAS.g, CANVAS.b));
        SDL_Rect clip { static_cast<Sint16>(k.clip_left), 0, static_cast<Uint16>(60 - k.clip_left), 30 };
        SDL_SetClipRect(canvas, &clip);
        EXPECT_EQ(font.draw_text("ABC", canvas, k.x, 5, false, false), 15);
        EXPECT_EQ(glyphs_along(canvas, k.clip_left, 6, static_cast<int>(k.row.size())), k.row);
        EXPECT_EQ(count_color(canvas, 0, 0, k.clip_left, 30, CANVAS), k.clip_left * 30);
    }
}

TEST_F(BitmapFontTest, TextWiderThanAnyScreenDoesNotWrapAround)
{
    BitmapFont font;
    font.load(drawing_font(), glyph_table::short_form());
    // 35 004 pixels: beyond what a rectangle's 16-bit x can hold.
    const std::string text = "A" + std::string(7000, 'B');
    EXPECT_EQ(font.draw_text(text.c_str(), canvas, 20, 0, false, false), 4 + 7000 * 5);
    EXPECT_EQ(glyphs_along(canvas, 0, 1, 29),
        runs({ { -1, 20 }, { table_position(L'A'), 4 }, { table_position(L'B'), 5 } }));
}

TEST_F(BitmapFontTest, SingleGlyphReturnsTheWidthDrawn)
{
    BitmapFont font;
    font.load(drawing_font(), glyph_table::short_form());
    const int wc = width_of(L'C');
    struct Case {
        int x;
        int drawn;
    };
    const std::vector<Case> cases = { { 0, wc }, { 58, 2 }, { 65, 0 }, { -2, wc - 2 }, { -10, 0 } };
    for (const Case& c : cases)
        EXPECT_EQ(font.draw_unicode(L'C', canvas, c.x, 0), c.drawn) << "at " << c.x;
    EXPECT_EQ(font.draw_unicode(0x01, canvas, 10, 0), 0);

    SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, CANVAS.r, CANVAS.g, CANVAS.b));
    EXPECT_EQ(font.draw_char('\xE9', canvas, 3, 3), width_of(L'\u00E9'));
    EXPECT_EQ(glyph_at(canvas, 3, 4), table_position(L'\u00E9'));
}

// Glyphs are named by their places in the table. A font made before the table grew keeps its glyphs,
// and a character added since that it lacks is drawn as its look-alike, or else as the placeholder;
// a font made with a longer table than the program's loads the glyphs the program's table names.
TEST_F(BitmapFontTest, FontsOfShorterAndLongerTablesKeepTheirGlyphs)
{
    // The table as it may grow: a thin space, whose look-alike is a space, and a letter without one.
    const std::wstring& table = glyph_table::long_form();
    const std::wstring longer = table + L"\u2009\u0416";
    struct Case {
        int glyphs; // in the font image
        const std::wstring* names; // the table the font is loaded with
    };
    const Case cases[] = {
        { glyph_table::SHORT_SIZE, &table },
        { glyph_table::LONG_SIZE, &table },
        { glyph_table::LONG_SIZE + 2, &table },
        { glyph_table::SHORT_SIZE, &longer },
        { glyph_table::LONG_SIZE, &longer },
        { glyph_table::LONG_SIZE + 2, &longer },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.glyphs << " glyphs, table of " << c.names->size());
        BitmapFont font;
        font.load(drawing_font(c.glyphs), *c.names);
        // The place of the glyph the font has for a code, or -1.
        const auto own = [&](unsigned short code) {
            const size_t place = c.names->find(static_cast<wchar_t>(code));
            return place != std::wstring::npos && static_cast<int>(place) < c.glyphs ? static_cast<int>(place) : -1;
        };
        const int placeholder = own(0xFFFD) >= 0 ? own(0xFFFD) : own('?');
        for (int k = 0; k < static_cast<int>(longer.size()); k++) {
            const unsigned short code = static_cast<unsigned short>(longer[k]);
            int drawn = own(code);
            int width = drawn < 0 ? 0 : 3 + drawn % 4;
            const unsigned short* look_alike = look_alikes::find(code);
            bool complete = drawn < 0 && look_alike;
            for (const unsigned short* p = look_alike; complete && *p; p++)
                complete = own(*p) >= 0;
            if (complete) {
                drawn = own(look_alike[0]);
                for (const unsigned short* p = look_alike; *p; p++)
                    width += 3 + own(*p) % 4;
            } else if (drawn < 0) {
                drawn = placeholder;
                width = 3 + placeholder % 4;
            }
            SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, CANVAS.r, CANVAS.g, CANVAS.b));
            EXPECT_EQ(font.get_width_unicode(code), width) << k;
            EXPECT_EQ(font.draw_unicode(code, canvas, 0, 0), width) << k;
            EXPECT_EQ(glyph_at(canvas, 0, 1), drawn) << k;
        }
    }
}

// Every code, on every page of 256, finds its own glyph and no other.
TEST_F(BitmapFontTest, EveryCodeFindsItsOwnGlyph)
{
    BitmapFont font;
    font.load(drawing_font(glyph_table::LONG_SIZE), glyph_table::long_form());
    ASSERT_TRUE(font.loaded());
    const size_t placeholder = glyph_table::long_form().find(L'\uFFFD');
    ASSERT_NE(placeholder, std::wstring::npos);
    for (int c = 0; c < 65536; c++) {
        const unsigned short code = static_cast<unsigned short>(c);
        // Look-alikes and the Windows-1252 codes stand in for other characters.
        if (look_alikes::find(code) || (c >= 0x80 && c <= 0x9F))
            continue;
        const size_t own = glyph_table::long_form().find(static_cast<wchar_t>(c));
        // A code the font lacks is the placeholder, or nothing when it is invisible.
        const size_t place = own != std::wstring::npos || font.get_width_unicode(code) == 0 ? own : placeholder;
        const int width = place == std::wstring::npos ? 0 : 3 + static_cast<int>(place) % 4;
        ASSERT_EQ(font.get_width_unicode(code), width) << "U+" << std::hex << c;
        ASSERT_EQ(font.draw_unicode(code, canvas, 0, 0), width) << "U+" << std::hex << c;
        if (width > 0) {
            ASSERT_EQ(glyph_at(canvas, 0, 1), static_cast<int>(place)) << "U+" << std::hex << c;
            SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, CANVAS.r, CANVAS.g, CANVAS.b));
        }
    }
    EXPECT_EQ(count_color(canvas, 0, 0, 60, 30, CANVAS), 60 * 30);
}

TEST(GlyphTable, HoldsEveryCharacterOnceInItsPlace)
{
    const std::wstring& s = glyph_table::short_form();
    const std::wstring& l = glyph_table::long_form();
    ASSERT_EQ(s.size(), static_cast<size_t>(glyph_table::SHORT_SIZE));
    ASSERT_EQ(l.size(), static_cast<size_t>(glyph_table::LONG_SIZE));
    EXPECT_EQ(l.substr(0, glyph_table::SHORT_SIZE), s);
    // The places the fonts already made give their glyphs: the table only grows at its end.
    const std::vector<std::pair<size_t, wchar_t>> places = {
        { 0, L' ' }, { 1, L'A' }, { 26, L'Z' }, { 27, L'a' }, { 52, L'z' }, { 53, L'1' }, { 62, L'0' },
        { 63, 0xD1 }, { 64, 0xF1 }, { 65, 0xC1 }, { 79, 0xDC }, { 84, 0xDB }, { 85, 0xE1 }, { 104, 0xFB },
        { 105, L'.' }, { 109, L'\\' }, { 112, L'"' }, { 113, 0xB7 }, { 117, 0xBA }, { 118, 0xAA },
        { 124, 0xA1 }, { 126, 0xBF }, { 136, 0xAB }, { 137, 0xBB }, { 141, L'~' }, { 142, 0x2014 },
        { 143, 0xDF }, { 144, 0xFF21 }, { 150, 0xFF53 }, { 151, 0xFF33 }, { 152, 0x2190 }, { 157, 0x21E9 },
    };
    for (const auto& place : places) {
        ASSERT_LT(place.first, l.size());
        EXPECT_EQ(static_cast<int>(l[place.first]), static_cast<int>(place.second)) << "position " << place.first;
    }
    EXPECT_EQ(std::set<wchar_t>(l.begin(), l.end()).size(), l.size()) << "no character twice";
}

TEST_F(BitmapFontTest, UnreadableImageLeavesTheFontEmpty)
{
    std::FILE* junk = std::fopen(dir.file("junk.bmp").c_str(), "wb");
    std::fputs("BM but nothing else", junk);
    std::fclose(junk);
    const std::vector<std::string> files = {
        dir.file("missing.bmp"),
        dir.file("junk.bmp"),
        std::string(VELLUM_FIXTURES) + "/bmp-8bit-without-palette.bmp",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        BitmapFont font;
        font.load(drawing_font(), glyph_table::short_form());
        testing::internal::CaptureStderr();
        font.load(file, glyph_table::short_form());
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_NE(printed.find(file), std::string::npos) << printed;
        EXPECT_FALSE(font.loaded());
        EXPECT_EQ(font.get_height(), 0);
        EXPECT_EQ(font.get_width_unicode(L'A'), 0) << "no glyph of the old image survives";
        EXPECT_EQ(font.get_width("Ab"), 0);
        EXPECT_EQ(font.draw_text("Ab", canvas, 0, 0, true, true), 0);
        EXPECT_EQ(font.draw_utf8("Ab", canvas, 0, 0, false, false), 0);
        EXPECT_EQ(font.draw_unicode(L'A', canvas, 0, 0), 0);
        EXPECT_EQ(count_color(canvas, 0, 0, 60, 30, CANVAS), 60 * 30);
    }
}

// A bit count of 65530 to 65535 once gave a surface of 0 bytes per pixel whose marker row was read
// 3 bytes a column past its pixels. Such a file is no font.
TEST_F(BitmapFontTest, ImageOfUnusableBitCountIsNoFont)
{
    for (bool os2_header : { false, true }) {
        for (int bits : { 65530, 65535 }) {
            SCOPED_TRACE(testing::Message() << bits << (os2_header ? " bits, OS/2 header" : " bits"));
            const std::string file = dir.file("bits.bmp");
            ASSERT_TRUE(write_bmp_with_bit_count(file, 40, bits, os2_header));
            BitmapFont font;
            testing::internal::CaptureStderr();
            font.load(file, glyph_table::short_form());
            testing::internal::GetCapturedStderr();
            EXPECT_FALSE(font.loaded());
            EXPECT_EQ(font.draw_text("Ab", canvas, 0, 0, false, false), 0);
            EXPECT_EQ(count_color(canvas, 0, 0, 60, 30, CANVAS), 60 * 30);
        }
    }
}

TEST_F(BitmapFontTest, ReloadAndCloseReplaceTheGlyphs)
{
    BitmapFont font;
    font.load(marker_font(dir, "SBSBBS"), glyph_table::short_form());
    EXPECT_EQ(font.get_width_unicode(L'A'), 2);
    font.load(marker_font(dir, "SBBBBS"), glyph_table::short_form());
    EXPECT_EQ(font.get_width_unicode(L' '), 4);
    EXPECT_EQ(font.get_width_unicode(L'A'), 0) << "glyphs of the old image do not survive";
    font.close();
    EXPECT_FALSE(font.loaded());
    EXPECT_EQ(font.get_width_unicode(L' '), 0);
    font.close();
}

// A surface of some pixel layout, every pixel a different colour so that what a glyph leaves
// uncovered shows.
struct Layout {
    const char* name;
    int bits;
    Uint32 r, g, b, a;
};

SDL_Surface* patterned_surface(const Layout& layout, int w, int h)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, layout.bits, layout.r, layout.g, layout.b, layout.a);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            SDL_Rect one { static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1 };
            const Uint8 r = static_cast<Uint8>(x * 37), g = static_cast<Uint8>(y * 53), b = static_cast<Uint8>(x * y + 90);
            SDL_FillRect(s, &one, SDL_MapRGBA(s->format, r, g, b, static_cast<Uint8>(x * 11)));
        }
    }
    return s;
}

bool same_pixels(SDL_Surface* a, SDL_Surface* b)
{
    const size_t row = static_cast<size_t>(a->w) * a->format->BytesPerPixel;
    for (int y = 0; y < a->h; y++) {
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch, row))
            return false;
    }
    return true;
}

// Whatever the surface, text must come out as a plain colour-keyed blit of the file's picture
// would put it: the same value in every pixel, alpha bits included, and the same pixels left
// alone. Shades one step from the background look like the background at 16 bits per pixel but
// are ink all the same.
TEST(BitmapFontPixels, DrawsWhatABlitOfTheFileDrawsOnEverySurface)
{
    TempDir dir;
    const Rgb background { 252, 250, 244 };
    const std::vector<int> widths { 3, 4, 5 };
    Image image = make_font_image(widths, 6, MAGENTA, background, { BLACK, Rgb { 24, 24, 24 }, Rgb { 161, 165, 166 } });
    image.set(glyph_x(widths, 0) + 1, 2, Rgb { 251, 249, 243 });
    image.set(glyph_x(widths, 1) + 2, 3, Rgb { 250, 248, 242 });
    image.set(glyph_x(widths, 2) + 3, 4, Rgb { 253, 251, 245 });
    image.set(glyph_x(widths, 2), 5, background);
    const std::string path = dir.file("shades.bmp");
    ASSERT_TRUE(image.save_bmp(path));

    SDL_Surface* file = SDL_LoadBMP(path.c_str());
    ASSERT_NE(file, nullptr);
    SDL_SetColorKey(file, SDL_SRCCOLORKEY, SDL_MapRGB(file->format, background.r, background.g, background.b));
    const std::wstring table = glyph_table::short_form();
    const unsigned short text[] = { static_cast<unsigned short>(table[0]), static_cast<unsigned short>(table[1]),
        static_cast<unsigned short>(table[2]), 0 };
    // The text at (2, 1), then its middle glyph alone at (5, 9), as plain blits of the file.
    auto draw_expected = [&](SDL_Surface* target) {
        int x = 2;
        for (int k = 0; k < 3; k++) {
            SDL_Rect from { static_cast<Sint16>(glyph_x(widths, k)), 0, static_cast<Uint16>(widths[k]), 6 };
            SDL_Rect to { static_cast<Sint16>(x), 1, 0, 0 };
            SDL_BlitSurface(file, &from, target, &to);
            x += widths[k];
        }
        SDL_Rect from { static_cast<Sint16>(glyph_x(widths, 1)), 0, static_cast<Uint16>(widths[1]), 6 };
        SDL_Rect to { 5, 9, 0, 0 };
        SDL_BlitSurface(file, &from, target, &to);
    };

    const std::vector<Layout> layouts = {
        { "RGB 565", 16, 0xF800, 0x07E0, 0x001F, 0 },
        { "RGB 555", 15, 0x7C00, 0x03E0, 0x001F, 0 },
        { "BGR 565", 16, 0x001F, 0x07E0, 0xF800, 0 },
        { "24-bit BGR", 24, 0x0000FF, 0x00FF00, 0xFF0000, 0 },
        { "24-bit RGB", 24, 0xFF0000, 0x00FF00, 0x0000FF, 0 },
        { "XRGB", 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0 },
        { "ARGB", 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000 },
        { "ABGR", 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000 },
    };
    // Each layout in turn is the first drawn on; the same font then draws on all the others.
    for (const Layout& first : layouts) {
        BitmapFont font;
        font.load(path, table);
        ASSERT_TRUE(font.loaded());
        std::vector<const Layout*> order { &first, &first };
        for (const Layout& other : layouts)
            order.push_back(&other);
        for (const Layout* layout : order) {
            SCOPED_TRACE(std::string("first ") + first.name + ", now " + layout->name);
            SDL_Surface* got = patterned_surface(*layout, 16, 16);
            SDL_Surface* expected = patterned_surface(*layout, 16, 16);
            EXPECT_EQ(font.draw_unicode(text, got, 2, 1, false, false), 12);
            EXPECT_EQ(font.draw_unicode(text[1], got, 5, 9), 4);
            draw_expected(expected);
            EXPECT_TRUE(same_pixels(got, expected));
            SDL_FreeSurface(got);
            SDL_FreeSurface(expected);
        }
        const SDL_Color bg = font.get_bg_color();
        EXPECT_EQ((Rgb { bg.r, bg.g, bg.b }), background) << "the file's colour, whatever was drawn on";
    }

    // A font loaded while a screen is open prepares for the screen's format as it loads.
    SdlVideo video;
    ASSERT_TRUE(video.ok()) << SDL_GetError();
    SDL_Surface* screen = SDL_SetVideoMode(16, 16, 16, SDL_SWSURFACE);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    const SDL_PixelFormat* f = screen->format;
    const Layout screen_layout { "screen", f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask };
    BitmapFont font;
    font.load(path, table);
    SDL_Surface* pattern = patterned_surface(screen_layout, 16, 16);
    SDL_BlitSurface(pattern, nullptr, screen, nullptr);
    font.draw_unicode(text, screen, 2, 1, false, false);
    font.draw_unicode(text[1], screen, 5, 9);
    draw_expected(pattern);
    EXPECT_TRUE(same_pixels(screen, pattern));
    SDL_FreeSurface(pattern);
    SDL_FreeSurface(file);
}

TEST(BitmapFontPixels, GetPixelReadsEveryFormat)
{
    TempDir dir;
    const Rgb colour { 12, 34, 56 };
    Image image(3, 2, BLACK);
    image.set(2, 1, colour);
    ASSERT_TRUE(image.save_bmp(dir.file("24.bmp")));
    ASSERT_TRUE(write_palette_bmp(dir.file("8.bmp"), 3, 2, 8, { BLACK, colour }, { 0, 0, 0, 0, 0, 1 }));

    SDL_Surface* surfaces[] = {
        SDL_LoadBMP(dir.file("24.bmp").c_str()),
        SDL_LoadBMP(dir.file("8.bmp").c_str()),
        make_canvas(3, 2, BLACK, 32),
        make_canvas(3, 2, BLACK, 16),
    };
    for (SDL_Surface* s : surfaces) {
        ASSERT_NE(s, nullptr);
        SCOPED_TRACE(int(s->format->BitsPerPixel));
        if (s->format->BitsPerPixel >= 16) {
            SDL_Rect one { 2, 1, 1, 1 };
            SDL_FillRect(s, &one, SDL_MapRGB(s->format, colour.r, colour.g, colour.b));
        }
        const SDL_Color got = BitmapFont::get_pixel(s, 2, 1);
        EXPECT_EQ((Rgb { got.r, got.g, got.b }), pixel_at(s, 2, 1));
        if (s->format->BitsPerPixel != 16) {
            EXPECT_EQ((Rgb { got.r, got.g, got.b }), colour);
        }
        const SDL_Color corner = BitmapFont::get_pixel(s, 0, 0);
        EXPECT_EQ((Rgb { corner.r, corner.g, corner.b }), BLACK);
        SDL_FreeSurface(s);
    }
    EXPECT_TRUE(BitmapFont::compare_colors(SDL_Color { 1, 2, 3, 0 }, SDL_Color { 1, 2, 3, 99 }));
    EXPECT_FALSE(BitmapFont::compare_colors(SDL_Color { 1, 2, 3, 0 }, SDL_Color { 1, 2, 4, 0 }));
}

}
