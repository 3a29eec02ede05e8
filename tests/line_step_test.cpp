// A step of one line moves the page drawn before and draws the one line that comes into view: the
// screen is then the very page drawn whole, on 16- and 32-bit screens, forward and back, at the
// book's ends, and after what makes the page drawn before another (a new height, another target, a
// window left for the whole book's layout).
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "support/FixtureImages.h"
#include "support/LayoutFont.h"
#include "support/TempDir.h"
#include "text/BookBytes.h"
#include "text/PlainTextRenderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const int GLYPH = 6;
const int HEIGHT = 12;

SDL_Surface* surface(int bits)
{
    return bits == 16 ? SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0)
                      : SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0);
}

bool same_pixels(SDL_Surface* a, SDL_Surface* b)
{
    for (int y = 0; y < a->h; y++) {
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                a->w * a->format->BytesPerPixel) != 0)
            return false;
    }
    return true;
}

class LineStepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video.ok());
        ASSERT_TRUE(layout_font::make(font, dir.file("font.bmp"), GLYPH, HEIGHT));
        options.set_margin(10);
        for (int k = 0; k < 12000; k++)
            book += std::string(k % 7 == 0 ? "" : "line ") + std::to_string(k) + (k % 5 == 0 ? " and some words after it\n" : "\n");
    }

    void open(int page_height)
    {
        renderer.set_font(&font);
        renderer.set_viewport_width(320);
        renderer.set_viewport_height(page_height);
        renderer.reset();
        BookBytes bytes;
        bytes.append(book.data(), book.size());
        renderer.start_book(bytes, ENCODING_LATIN1);
    }

    // The screen after a step is the page drawn whole there.
    void expect_whole_page(SDL_Surface* stepped, SDL_Surface* whole, const char* what)
    {
        renderer.render_line_step(stepped);
        PlainTextRenderer fresh(&options);
        fresh.set_font(&font);
        fresh.set_viewport_width(320);
        fresh.set_viewport_height(renderer.get_lines_per_page() * HEIGHT);
        fresh.reset();
        BookBytes bytes;
        bytes.append(book.data(), book.size());
        fresh.add_book(bytes, ENCODING_LATIN1);
        fresh.go_to_offset(renderer.top_offset());
        ASSERT_EQ(fresh.top_offset(), renderer.top_offset()) << what;
        fresh.render(whole);
        EXPECT_TRUE(same_pixels(stepped, whole)) << what << " at " << renderer.top_offset();
    }

    fixture::SdlVideo video;
    TempDir dir;
    BitmapFont font;
    Options options;
    PlainTextRenderer renderer { &options };
    std::string book;
};

}

TEST_F(LineStepTest, AStepDrawsThePageTheWholeDrawingDraws)
{
    for (int bits : { 16, 32 }) {
        SCOPED_TRACE(bits);
        SDL_Surface* stepped = surface(bits);
        SDL_Surface* whole = surface(bits);
        open(228);
        renderer.go_to_offset(static_cast<uint32_t>(book.size() / 2));
        renderer.render(stepped);
        const char* steps = "ffbffffbbbbbbf";
        for (const char* s = steps; *s; s++) {
            if (*s == 'f')
                renderer.next_line();
            else
                renderer.prev_line();
            expect_whole_page(stepped, whole, "a step");
        }
        // At the start a step back moves nothing.
        renderer.go_to_line(0);
        renderer.render(stepped);
        renderer.prev_line();
        expect_whole_page(stepped, whole, "before the first line");
        renderer.next_line();
        expect_whole_page(stepped, whole, "from the first line");

        // Another height, another target: the page is drawn whole.
        renderer.set_viewport_height(240);
        renderer.next_line();
        expect_whole_page(stepped, whole, "a taller page");
        SDL_Surface* other = surface(bits);
        renderer.render(other);
        renderer.next_line();
        expect_whole_page(stepped, whole, "after a drawing elsewhere");
        SDL_FreeSurface(other);

        // A new layout, the first line one further on: the page is drawn whole.
        renderer.set_viewport_height(228);
        renderer.go_to_line(5);
        renderer.render(stepped);
        options.set_margin(20);
        open(228);
        renderer.go_to_line(6);
        expect_whole_page(stepped, whole, "a new layout");
        options.set_margin(10);
        SDL_FreeSurface(stepped);
        SDL_FreeSurface(whole);
    }
}

// A window's lines become the whole book's between two steps: the page is then drawn whole.
TEST_F(LineStepTest, LeavingAWindowDrawsThePageWhole)
{
    SDL_Surface* stepped = surface(16);
    SDL_Surface* whole = surface(16);
    open(228);
    renderer.go_to_offset(static_cast<uint32_t>(book.size() * 3 / 4));
    ASSERT_FALSE(renderer.is_laid_out());
    renderer.render(stepped);
    while (!renderer.lay_out_more()) {
    }
    renderer.next_line();
    expect_whole_page(stepped, whole, "after the window");
    SDL_FreeSurface(stepped);
    SDL_FreeSurface(whole);
}
