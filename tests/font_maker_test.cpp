// The font maker tool: its images load as fonts with a glyph for every table character, keep a clean
// marker row, and draw with a transparent background.
#include "graphics/BitmapFont.h"
#include "graphics/ButtonGlyphs.h"
#include "graphics/GlyphTable.h"
#include "support/FixtureImages.h"
#include "support/BuiltProgram.h"
#include "support/TempDir.h"
#include "tools/FontMaker.h"

#include <gtest/gtest.h>
#include <SDL.h>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

using fixture::Rgb;

namespace {

// The tests use the DejaVu TrueType fonts from this system folder.
const std::string TTF_DIR = "/usr/share/fonts/truetype/dejavu/";
// This is the font maker as built in the build folder; the tests run it as a separate process.
const std::string FONTMAKER = std::string(VELLUM_BUILD_DIR) + "/tools/fontmaker";

// Runs the font maker with the given arguments; returns its exit status.
int run_fontmaker(const std::string& args)
{
    // Its error output is thrown away; only the exit status is checked.
    std::string command = built_program::shell_command(FONTMAKER) + " " + args + " 2>/dev/null";
    int status = std::system(command.c_str());
    // std::system returns a wait status; a run that was ended by a signal gives -1, which is never
    // an expected status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool file_exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Formats a colour as the tool's "r,g,b" argument, for example { 24, 24, 24 } becomes "24,24,24".
std::string rgb_arg(Rgb c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

struct FontCase {
    const char* ttf;
    const char* table;
    int size;
    Rgb ink;
    Rgb paper;
};

// Lets gtest print a case in its failure messages.
std::ostream& operator<<(std::ostream& out, const FontCase& c)
{
    return out << c.ttf << " " << c.table << " " << c.size << " on " << c.paper;
}

// Each case runs the tool once in SetUp and loads the image it wrote; the three tests below share
// that image.
class FontMakerOutput : public ::testing::TestWithParam<FontCase> {
protected:
    void SetUp() override
    {
        const FontCase& c = GetParam();
        path = dir.file("font.bmp");
        // The paths are wrapped in single quotes so that the shell passes each one as a single
        // argument.
        ASSERT_EQ(run_fontmaker("--table " + std::string(c.table) + " --size " + std::to_string(c.size) + " --fg "
                      + rgb_arg(c.ink) + " --bg " + rgb_arg(c.paper) + " --button-font '" + TTF_DIR
                      + "DejaVuSans-Bold.ttf' --out '" + path + "' '" + TTF_DIR + c.ttf + "'"),
            0);
        image = SDL_LoadBMP(path.c_str());
        ASSERT_NE(image, nullptr);
    }
    void TearDown() override
    {
        if (image)
            SDL_FreeSurface(image);
    }
    const std::wstring& table() const
    {
        // Any table name other than "long" is checked against the short table.
        return std::string(GetParam().table) == "long" ? glyph_table::long_form() : glyph_table::short_form();
    }

    TempDir dir;
    std::string path;
    SDL_Surface* image { nullptr };
};

TEST_P(FontMakerOutput, EveryTableCharacterHasAGlyphAsTallAsTheImage)
{
    BitmapFont font;
    font.load(path, table());
    ASSERT_TRUE(font.loaded());
    EXPECT_EQ(font.get_height(), image->h);
    for (wchar_t c : table())
        EXPECT_GT(font.get_width_unicode(static_cast<unsigned short>(c)), 0) << "U+" << std::hex << int(c);
    Rgb bg { font.get_bg_color().r, font.get_bg_color().g, font.get_bg_color().b };
    EXPECT_EQ(bg, GetParam().paper);
}

TEST_P(FontMakerOutput, MarkerRowHoldsOnlySeparatorAndBackgroundWithOneSpanPerCharacter)
{
    Rgb separator = fixture::pixel_at(image, 0, 0);
    EXPECT_NE(separator, GetParam().paper);
    // A span begins each time the row changes from the separator colour to the paper; for example,
    // S P P S P S holds two spans.
    int spans = 0;
    Rgb prev = separator;
    for (int x = 0; x < image->w; x++) {
        Rgb cur = fixture::pixel_at(image, x, 0);
        ASSERT_TRUE(cur == separator || cur == GetParam().paper) << "column " << x << " is " << cur;
        if (prev == separator && cur == GetParam().paper)
            spans++;
        prev = cur;
    }
    // A row that ends on paper would leave its last glyph without a closing separator.
    EXPECT_EQ(prev, separator) << "the last span must be closed";
    EXPECT_EQ(spans, static_cast<int>(table().size()));
}

TEST_P(FontMakerOutput, GlyphsDrawTheirInkAndNotTheirBackground)
{
    BitmapFont font;
    font.load(path, table());
    const Rgb canvas_color { 1, 2, 3 };
    SDL_Surface* canvas = fixture::make_canvas(320, 40, canvas_color, 32);
    // The canvas colour differs from every paper used, so any paper pixel found here means the
    // background was drawn rather than left transparent.
    int width = font.draw_utf8("Wag ÑÉ{}", canvas, 0, 0, false, false);
    ASSERT_GT(width, 0);
    EXPECT_GT(fixture::count_color(canvas, 0, 0, width, font.get_height(), GetParam().ink), 0);
    EXPECT_EQ(fixture::count_color(canvas, 0, 0, width, font.get_height(), GetParam().paper), 0);
    SDL_FreeSurface(canvas);
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontMakerOutput,
    ::testing::Values(FontCase { "DejaVuSerif.ttf", "short", 11, { 24, 24, 24 }, { 252, 250, 244 } },
        FontCase { "DejaVuSans.ttf", "long", 10, { 244, 230, 206 }, { 46, 30, 22 } },
        FontCase { "DejaVuSansMono.ttf", "short", 14, { 0, 0, 0 }, { 255, 255, 255 } },
        // A page colour equal to the usual separator colour must not confuse the marker row.
        FontCase { "DejaVuSans.ttf", "long", 9, { 0, 0, 0 }, { 255, 0, 255 } }));

TEST(FontMaker, ButtonPicturesAreDrawnInTheLongTable)
{
    TempDir dir;
    std::string path = dir.file("small.bmp");
    ASSERT_EQ(run_fontmaker("--table long --size 10 --height 12 --fg 0,0,0 --bg 255,255,255 --button-face 0,0,200 "
                  "--button-label 255,255,0 --out '" + path + "' '" + TTF_DIR + "DejaVuSans.ttf'"),
        0);
    BitmapFont font;
    font.load(path, glyph_table::long_form());
    ASSERT_EQ(font.get_height(), 12);
    const Rgb canvas_color { 1, 2, 3 };
    // The button pictures come right after the short table's characters in the long table,
    // GLYPH_BUTTON_COUNT of them.
    for (size_t k = glyph_table::SHORT_SIZE; k < glyph_table::SHORT_SIZE + GLYPH_BUTTON_COUNT; k++) {
        unsigned short c = static_cast<unsigned short>(glyph_table::long_form()[k]);
        SDL_Surface* canvas = fixture::make_canvas(64, 12, canvas_color, 32);
        int w = font.draw_unicode(c, canvas, 0, 0);
        // Painted pixels are those no longer in the canvas colour.
        int painted = w * 12 - fixture::count_color(canvas, 0, 0, w, 12, canvas_color);
        // A picture fills a good part of its cell, in the button colour.
        EXPECT_GT(painted, w * 12 / 4) << "U+" << std::hex << c;
        EXPECT_GT(fixture::count_color(canvas, 0, 0, w, 12, { 0, 0, 200 }), 0) << "U+" << std::hex << c;
        // The top row is the marker row: transparent everywhere.
        EXPECT_EQ(fixture::count_color(canvas, 0, 0, w, 1, canvas_color), w) << "U+" << std::hex << c;
        SDL_FreeSurface(canvas);
    }
}

// The text characters every font has decide the line; characters added to the table after them are
// cut to it, so a longer table leaves the fonts as tall as before and their glyphs where they were.
TEST(FontMaker, CharactersAddedToTheTableDoNotMakeTheLineTaller)
{
    FontRecipe recipe;
    recipe.ttf_path = TTF_DIR + "DejaVuSans.ttf";
    recipe.size = 11;
    recipe.table = glyph_table::long_form();
    // Renders in the process, without writing a file, so the two canvases can be compared pixel by
    // pixel.
    const std::optional<tools::Canvas> before = FontMaker(recipe).render();
    // Vietnamese capitals with two marks above reach higher than any text character.
    recipe.table += L"\u1EA8\u1EC4";
    const std::optional<tools::Canvas> after = FontMaker(recipe).render();
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->height(), before->height());
    // Only the area the shorter table covers is compared; the added glyphs lie to its right.
    ASSERT_GT(after->width(), before->width());
    int changed = 0;
    for (int y = 0; y < before->height(); y++)
        for (int x = 0; x < before->width(); x++)
            changed += before->at(x, y) != after->at(x, y);
    EXPECT_EQ(changed, 0) << "the glyphs of the shorter table are drawn as they were";
}

TEST(FontMaker, HeightOptionsAndHardEdges)
{
    TempDir dir;
    std::string ttf = "'" + TTF_DIR + "DejaVuSerif.ttf'";
    std::string natural = dir.file("natural.bmp");
    std::string leading = dir.file("leading.bmp");
    std::string fixed = dir.file("fixed.bmp");
    std::string hard = dir.file("hard.bmp");
    ASSERT_EQ(run_fontmaker("--size 11 --out '" + natural + "' " + ttf), 0);
    ASSERT_EQ(run_fontmaker("--size 11 --leading 3 --out '" + leading + "' " + ttf), 0);
    ASSERT_EQ(run_fontmaker("--size 11 --height 12 --out '" + fixed + "' " + ttf), 0);
    // Without antialiasing, every pixel below the marker row must be either pure ink or pure
    // paper.
    ASSERT_EQ(run_fontmaker("--size 11 --no-antialias --fg 0,0,0 --bg 255,255,255 --out '" + hard + "' " + ttf), 0);

    BitmapFont font;
    font.load(natural, glyph_table::short_form());
    int natural_height = font.get_height();
    // About 1.2 times the size, plus the marker row.
    EXPECT_GE(natural_height, 13);
    EXPECT_LE(natural_height, 16);
    font.load(leading, glyph_table::short_form());
    // --leading adds exactly its number of rows, here 3.
    EXPECT_EQ(font.get_height(), natural_height + 3);
    font.load(fixed, glyph_table::short_form());
    // --height sets the image height outright.
    EXPECT_EQ(font.get_height(), 12);

    SDL_Surface* image = SDL_LoadBMP(hard.c_str());
    ASSERT_NE(image, nullptr);
    for (int y = 1; y < image->h; y++)
        for (int x = 0; x < image->w; x++) {
            Rgb c = fixture::pixel_at(image, x, y);
            ASSERT_TRUE(c == fixture::BLACK || c == fixture::WHITE) << x << "," << y << " is " << c;
        }
    SDL_FreeSurface(image);
}

TEST(FontMaker, BadArgumentsFailWithoutWritingAnImage)
{
    TempDir dir;
    std::string out = dir.file("out.bmp");
    std::string ttf = "'" + TTF_DIR + "DejaVuSans.ttf'";
    struct Case {
        std::string args;
        int status;
    } cases[] = {
        { "--out '" + out + "' '" + dir.file("missing.ttf") + "'", 1 },
        { "--bg 300,0,0 --out '" + out + "' " + ttf, 2 },
        { "--fg 1,2 --out '" + out + "' " + ttf, 2 },
        { "--table huge --out '" + out + "' " + ttf, 2 },
        { "--size 0 --out '" + out + "' " + ttf, 2 },
        { ttf, 2 },
    };
    // Status 1 marks a font that cannot be read and 2 marks bad arguments; the last case gives no
    // --out. No failing run may leave an image behind.
    for (const Case& c : cases) {
        EXPECT_EQ(run_fontmaker(c.args), c.status) << c.args;
        EXPECT_FALSE(file_exists(out)) << c.args;
    }
}

}
