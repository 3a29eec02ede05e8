/*
 * Exercises Bitmap, which loads a BMP file and draws it onto an SDL surface, and
 * util::load_bmp_checked, the reader that refuses files unsafe to use. Each test writes its
 * pictures into a fresh temporary directory, through fixture helpers or the two raw writers here,
 * then loads them. It draws them onto a 40 by 30 canvas filled with CANVAS and counts or compares
 * canvas pixels. Exact magenta is expected to leave the canvas untouched at every colour depth,
 * while any other colour is drawn. A file that cannot be used must leave the Bitmap empty and put
 * one line carrying SDL's error on standard error.
 */
#include "graphics/Bitmap.h"
#include "graphics/BmpReader.h"
#include "support/FixtureImages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace fixture;

namespace {

// Background of every canvas; it differs from all picture colours, so counting it tells drawn
// pixels from untouched ones.
const Rgb CANVAS { 10, 20, 30 };
// One step from magenta in red, to show that only the exact magenta is skipped when drawing.
const Rgb NEAR_MAGENTA { 254, 0, 255 };

std::string damaged_fixture()
{
    // A stored fixture that declares a bit count of 20488 and has no palette, which SDL's own
    // reader takes as 8 bits.
    return std::string(VELLUM_FIXTURES) + "/bmp-8bit-without-palette.bmp";
}

// Writes only the two headers of a 24-bit BMP with the given size, and no pixels.
void write_bmp_header(const std::string& path, int width, int height)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // A fatal assertion here returns from this helper only; the calling test keeps running.
    ASSERT_NE(f, nullptr);
    // Writes little-endian, low byte first; going through unsigned long keeps a negative width in
    // two's complement, so -5 comes out as FB FF FF FF.
    auto put32 = [f](long v) {
        for (int i = 0; i < 4; i++)
            std::fputc(static_cast<int>((static_cast<unsigned long>(v) >> (8 * i)) & 0xFF), f);
    };
    auto put16 = [f](int v) {
        std::fputc(v & 0xFF, f);
        std::fputc((v >> 8) & 0xFF, f);
    };
    // Signature, then a file size of 54 because no pixels follow, a reserved zero and a pixel
    // offset of 54, the 14-byte file header plus the 40-byte info header.
    std::fputs("BM", f);
    put32(54);
    put32(0);
    put32(54);
    put32(40);
    // Width and height go out unchecked, so huge, zero and negative sizes can be written.
    put32(width);
    put32(height);
    put16(1);
    put16(24);
    // Compression, image size, both resolutions and both colour counts are all zero.
    for (int i = 0; i < 6; i++)
        put32(0);
    std::fclose(f);
}

// Writes a 32-bit BMP of one row whose pixels carry the given fourth bytes, as painting programs
// that keep an alpha channel save them.
void write_bmp32_row(const std::string& path, const std::vector<Rgb>& colours, const std::vector<int>& fourth)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    auto put32 = [f](unsigned long v) {
        for (int i = 0; i < 4; i++)
            std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
    };
    // Each 32-bit pixel takes four bytes, so a row never needs padding; five pixels make a file of
    // 54 + 20 = 74 bytes.
    const unsigned long width = colours.size();
    std::fputs("BM", f);
    put32(54 + 4 * width);
    put32(0);
    put32(54);
    put32(40);
    put32(width);
    put32(1);
    put32(1 | (32 << 16)); // one plane, 32 bits per pixel
    for (int i = 0; i < 6; i++)
        put32(0);
    // Bytes go blue, green, red, then the chosen fourth byte; fourth needs an entry for every
    // colour.
    for (std::size_t x = 0; x < colours.size(); x++) {
        std::fputc(colours[x].b, f);
        std::fputc(colours[x].g, f);
        std::fputc(colours[x].r, f);
        std::fputc(fourth[x], f);
    }
    std::fclose(f);
}

// Loads a picture and returns what it wrote to standard error.
std::string load_capturing_errors(Bitmap& bitmap, const std::string& path)
{
    // Catches whatever load_from_file prints to standard error, so tests can compare the exact
    // line.
    testing::internal::CaptureStderr();
    bitmap.load_from_file(path.c_str());
    return testing::internal::GetCapturedStderr();
}

class BitmapTest : public testing::Test {
protected:
    // Each test gets a new canvas filled with CANVAS, freed again in TearDown.
    void SetUp() override { canvas = make_canvas(40, 30, CANVAS); }
    void TearDown() override { SDL_FreeSurface(canvas); }

    TempDir dir;
    SDL_Surface* canvas { nullptr };
};

TEST_F(BitmapTest, DrawsThePictureWithMagentaTransparent)
{
    Image image(4, 3, RED);
    image.set(1, 0, MAGENTA);
    image.set(2, 0, NEAR_MAGENTA);
    image.set(3, 2, BLUE);
    ASSERT_TRUE(image.save_bmp(dir.file("p.bmp")));

    Bitmap bitmap;
    bitmap.load_from_file(dir.file("p.bmp").c_str());
    ASSERT_TRUE(bitmap.loaded());
    EXPECT_EQ(bitmap.w(), 4);
    EXPECT_EQ(bitmap.h(), 3);

    bitmap.draw(canvas, 5, 6);
    // The row from x 4 to 9 at y 6: canvas left of the picture, red, canvas where magenta was
    // skipped, near-magenta, red, canvas right of the picture.
    EXPECT_EQ(row_at(canvas, 4, 6, 6), (std::vector<Rgb> { CANVAS, RED, CANVAS, NEAR_MAGENTA, RED, CANVAS }));
    // Picture pixel (3, 2) lands at (5 + 3, 6 + 2).
    EXPECT_EQ(pixel_at(canvas, 8, 8), BLUE);
    EXPECT_EQ(pixel_at(canvas, 5, 9), CANVAS) << "nothing below the picture";
    // Twelve picture pixels minus the one skipped magenta leave 11 canvas pixels changed.
    EXPECT_EQ(count_color(canvas, 0, 0, 40, 30, CANVAS), 40 * 30 - 11);
}

TEST_F(BitmapTest, PaletteMagentaIsTransparent)
{
    const std::vector<Rgb> palette { GREEN, MAGENTA };
    // Index 1 is magenta, so the palette path must skip it too, at 8 bits and at 1 bit per pixel.
    ASSERT_TRUE(write_palette_bmp(dir.file("p8.bmp"), 3, 1, 8, palette, { 0, 1, 0 }));
    ASSERT_TRUE(write_palette_bmp(dir.file("p1.bmp"), 3, 1, 1, palette, { 1, 0, 1 }));

    Bitmap bitmap;
    bitmap.load_from_file(dir.file("p8.bmp").c_str());
    bitmap.draw(canvas, 0, 0);
    EXPECT_EQ(row_at(canvas, 0, 0, 3), (std::vector<Rgb> { GREEN, CANVAS, GREEN }));

    // Loading into the same Bitmap replaces the 8-bit picture; it is drawn one row lower so both
    // results stay on the canvas.
    bitmap.load_from_file(dir.file("p1.bmp").c_str());
    bitmap.draw(canvas, 0, 1);
    EXPECT_EQ(row_at(canvas, 0, 1, 3), (std::vector<Rgb> { CANVAS, GREEN, CANVAS }));
}

// Some SDL 1.2 libraries (sdl12-compat) read the fourth byte of a 32-bit BMP as alpha and would
// blend the picture and ignore its magenta; the picture must draw the same with every library.
TEST_F(BitmapTest, ThirtyTwoBitPictureDrawsOpaqueWhateverItsFourthBytes)
{
    // The fourth bytes include 0xFF on a magenta pixel and 0x00 on blue and on the second magenta,
    // so neither full nor zero alpha may change the result.
    write_bmp32_row(dir.file("p32.bmp"), { RED, MAGENTA, BLUE, GREEN, MAGENTA }, { 0x40, 0xFF, 0x00, 0x80, 0x00 });
    // A 16-bit screen makes the picture go through a conversion to another depth before magenta is
    // tested.
    SDL_Surface* screen16 = make_canvas(40, 30, CANVAS, 16);
    // A colour as a 16-bit screen holds it.
    auto in16 = [](Rgb c) {
        // Expected colours pass through the same 16-bit rounding, so the comparison can be exact.
        SDL_Surface* one = make_canvas(1, 1, c, 16);
        Rgb held = pixel_at(one, 0, 0);
        SDL_FreeSurface(one);
        return held;
    };

    Bitmap bitmap;
    bitmap.load_from_file(dir.file("p32.bmp").c_str());
    ASSERT_TRUE(bitmap.loaded());
    bitmap.draw(canvas, 0, 0);
    bitmap.draw(screen16, 0, 0);
    EXPECT_EQ(row_at(canvas, 0, 0, 5), (std::vector<Rgb> { RED, CANVAS, BLUE, GREEN, CANVAS }));
    EXPECT_EQ(row_at(screen16, 0, 0, 5),
        (std::vector<Rgb> { in16(RED), in16(CANVAS), in16(BLUE), in16(GREEN), in16(CANVAS) }));
    SDL_FreeSurface(screen16);
}

TEST_F(BitmapTest, DrawsOnlyTheVisiblePartNearEdges)
{
    ASSERT_TRUE(write_bmp(dir.file("p.bmp"), 6, 5, RED));
    Bitmap bitmap;
    bitmap.load_from_file(dir.file("p.bmp").c_str());

    // The 6 by 5 picture at (-4, -3) covers x and y from 0 to 1 on the canvas, 2 by 2 pixels.
    bitmap.draw(canvas, -4, -3);
    EXPECT_EQ(count_color(canvas, 0, 0, 40, 30, RED), 2 * 2);
    EXPECT_EQ(pixel_at(canvas, 1, 1), RED);

    // At (37, 28) only x 37 to 39 and y 28 to 29 fit, adding 3 by 2 pixels.
    bitmap.draw(canvas, 37, 28);
    EXPECT_EQ(count_color(canvas, 0, 0, 40, 30, RED), 2 * 2 + 3 * 2);

    SDL_Rect clip { 10, 10, 3, 3 };
    SDL_SetClipRect(canvas, &clip);
    // The picture spans x 8 to 13 and y 8 to 12, but the 3 by 3 clip from (10, 10) lets only 9
    // pixels through.
    bitmap.draw(canvas, 8, 8);
    EXPECT_EQ(count_color(canvas, 8, 8, 6, 5, RED), 9);
}

TEST_F(BitmapTest, ReloadReplacesAndFailedReloadLeavesItEmpty)
{
    ASSERT_TRUE(write_bmp(dir.file("a.bmp"), 6, 5, RED));
    ASSERT_TRUE(write_bmp(dir.file("b.bmp"), 2, 3, BLUE));
    Bitmap bitmap;
    bitmap.load_from_file(dir.file("a.bmp").c_str());
    // The second load replaces the first, so the size is that of b.bmp.
    bitmap.load_from_file(dir.file("b.bmp").c_str());
    EXPECT_EQ(bitmap.w(), 2);
    EXPECT_EQ(bitmap.h(), 3);

    // A failed load drops the picture held before it: the size falls to 0 and drawing leaves the
    // canvas as it was.
    load_capturing_errors(bitmap, dir.file("missing.bmp"));
    EXPECT_FALSE(bitmap.loaded());
    EXPECT_EQ(bitmap.w(), 0);
    EXPECT_EQ(bitmap.h(), 0);
    bitmap.draw(canvas, 0, 0);
    EXPECT_EQ(count_color(canvas, 0, 0, 40, 30, CANVAS), 40 * 30);

    bitmap.load_from_file(dir.file("a.bmp").c_str());
    // A second unload on an empty Bitmap is allowed.
    bitmap.unload();
    bitmap.unload();
    EXPECT_FALSE(bitmap.loaded());
}

// Files SDL cannot read and files it reads but that are unsafe to use end the same way:
// an empty picture and SDL's error text on standard error.
TEST_F(BitmapTest, UnusableFilesLeaveItEmptyWithTheErrorLine)
{
    // Header-only files: a huge size, zero height and negative width.
    write_bmp_header(dir.file("huge.bmp"), 100000, 100000);
    write_bmp_header(dir.file("flat.bmp"), 100, 0);
    write_bmp_header(dir.file("negative.bmp"), -5, 4);
    // One column wider than the 2000 by 2000 picture that LargestAcceptedPictureLoads expects to
    // load.
    ASSERT_TRUE(write_palette_bmp(dir.file("big.bmp"), 2001, 2000, 1, { BLACK, WHITE }, {}));
    std::FILE* junk = std::fopen(dir.file("junk.bmp").c_str(), "wb");
    std::fputs("not a picture", junk);
    std::fclose(junk);

    const std::vector<std::string> files {
        dir.file("missing.bmp"),
        dir.file("junk.bmp"),
        damaged_fixture(),
        dir.file("huge.bmp"),
        dir.file("flat.bmp"),
        dir.file("negative.bmp"),
        dir.file("big.bmp"),
    };
    for (const std::string& file : files) {
        Bitmap bitmap;
        const std::string printed = load_capturing_errors(bitmap, file);
        EXPECT_FALSE(bitmap.loaded()) << file;
        // The line must be the fixed prefix, SDL's error text and a newline, and that text must
        // not be empty.
        EXPECT_EQ(printed, "Couldn't load imgae " + std::string(SDL_GetError()) + "\n") << file;
        EXPECT_NE(std::string(SDL_GetError()), "") << file;
        bitmap.draw(canvas, 0, 0);
    }
    // Drawing each empty Bitmap must have left every canvas pixel as it was.
    EXPECT_EQ(count_color(canvas, 0, 0, 40, 30, CANVAS), 40 * 30);
}

TEST_F(BitmapTest, ReaderNamesWhyAFileIsRefused)
{
    write_bmp_header(dir.file("huge.bmp"), 100000, 100000);
    EXPECT_EQ(util::load_bmp_checked(dir.file("huge.bmp").c_str()), nullptr);
    // The refusal of an oversized picture must say so in SDL's error text.
    EXPECT_NE(std::string(SDL_GetError()).find("too large"), std::string::npos) << SDL_GetError();

    // Its bit count is 20488, which SDL's reader takes as 8 bits and gives no palette.
    EXPECT_EQ(util::load_bmp_checked(damaged_fixture().c_str()), nullptr);
    EXPECT_NE(std::string(SDL_GetError()).find("20488 bits per pixel"), std::string::npos) << SDL_GetError();
}

// SDL's reader turns a bit count of 65530 to 65535 into a surface of 0 bytes per pixel and rows
// of length 0, which every pixel reader then overruns. Only the usable counts get through.
TEST_F(BitmapTest, OnlyUsableBitCountsAreRead)
{
    struct Case {
        int bits;
        bool os2_header;
        bool usable;
    };
    // Counts 65530 to 65535, 0, 2 and 64 must be refused, with either header form where tried; 15,
    // 16, 24 and 32 must be read.
    const std::vector<Case> cases {
        { 65530, false, false },
        { 65535, false, false },
        { 65535, true, false },
        { 65532, true, false },
        { 0, false, false },
        { 2, false, false },
        { 64, false, false },
        { 24, false, true },
        { 24, true, true },
        { 32, false, true },
        { 16, false, true },
        { 15, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << (c.os2_header ? "OS/2" : "standard") << " header");
        const std::string file = dir.file("bits.bmp");
        ASSERT_TRUE(write_bmp_with_bit_count(file, 2, c.bits, c.os2_header));
        SDL_Surface* surface = util::load_bmp_checked(file.c_str());
        EXPECT_EQ(surface != nullptr, c.usable) << SDL_GetError();
        if (surface) {
            // An accepted surface must have between 1 and 4 bytes per pixel.
            EXPECT_GE(surface->format->BytesPerPixel, 1);
            EXPECT_LE(surface->format->BytesPerPixel, 4);
            SDL_FreeSurface(surface);
        } else {
            // A refused count must be named in SDL's error text.
            EXPECT_NE(std::string(SDL_GetError()).find("bits per pixel"), std::string::npos) << SDL_GetError();
        }
        Bitmap bitmap;
        // Bitmap must agree with the reader; draw is then called whether or not it loaded.
        load_capturing_errors(bitmap, file);
        EXPECT_EQ(bitmap.loaded(), c.usable);
        bitmap.draw(canvas, 0, 0);
    }
}

TEST_F(BitmapTest, LargestAcceptedPictureLoads)
{
    // Together with the refused 2001 by 2000 file above, this places the size limit between the
    // two.
    ASSERT_TRUE(write_palette_bmp(dir.file("edge.bmp"), 2000, 2000, 1, { BLACK, WHITE }, {}));
    Bitmap bitmap;
    bitmap.load_from_file(dir.file("edge.bmp").c_str());
    EXPECT_TRUE(bitmap.loaded());
    EXPECT_EQ(bitmap.w(), 2000);
}

TEST_F(BitmapTest, FailedBlitIsReported)
{
    ASSERT_TRUE(write_bmp(dir.file("p.bmp"), 2, 2, RED));
    Bitmap bitmap;
    bitmap.load_from_file(dir.file("p.bmp").c_str());
    // SDL refuses to blit onto a locked surface.
    SDL_LockSurface(canvas);
    testing::internal::CaptureStderr();
    bitmap.draw(canvas, 0, 0);
    const std::string printed = testing::internal::GetCapturedStderr();
    // Unlocked before the checks, so TearDown frees an unlocked canvas.
    SDL_UnlockSurface(canvas);
    // A failed blit prints one line: the prefix, SDL's error text and a newline.
    EXPECT_EQ(printed, "BlitSurface error: " + std::string(SDL_GetError()) + "\n");
}

}
