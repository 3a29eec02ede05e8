// Loads a book into the plain text renderer the way the reader does, on a 320-pixel page without
// margin, and optionally draws pages from its middle on, one after another. Prints what it did.
//
//   layout_bench [--progress] [--joined] FONT.bmp BOOK.txt latin1|utf8 [DRAWS]
//
// DRAWS pages are drawn from the middle of the book on, then DRAWS steps of one line.
// With --progress the load tells a counting callback how far it has come, as the loading screen
// follows it, and the number of reports is printed. With --joined a wrapped book's lines are joined
// into paragraphs, as the "Paragraphs" setting does.

#include "ReaderPage.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/GlyphTable.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace {

double cpu_seconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

void count_report(void* user, size_t, size_t)
{
    ++*static_cast<long*>(user);
}

// Kept out of line so that a profiler can count one page's drawing on its own.
__attribute__((noinline)) void draw_page(Text& text, SDL_Surface* screen)
{
    text.render(screen);
}

// The same for a step of one line, the page drawn before moved.
__attribute__((noinline)) void draw_line_step(Text& text, SDL_Surface* screen)
{
    text.render_line_step(screen);
}

}

int main(int argc, char** argv)
{
    bool progress = false;
    bool joined = false;
    while (argc > 1 && (std::strcmp(argv[1], "--progress") == 0 || std::strcmp(argv[1], "--joined") == 0)) {
        (std::strcmp(argv[1], "--progress") == 0 ? progress : joined) = true;
        argv++;
        argc--;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s [--progress] [--joined] FONT.bmp BOOK.txt latin1|utf8 [DRAWS]\n", argv[0]);
        return 2;
    }
    const int encoding = std::strcmp(argv[3], "utf8") == 0 ? ENCODING_UTF8 : ENCODING_LATIN1;
    const int draws = argc > 4 ? std::atoi(argv[4]) : 0;

    // Pages are drawn on a screen like the console's, 320 x 240 at 16 bits per pixel, set up before
    // the font loads as the reader does; SDL's dummy driver stands in for a display.
    SDL_Surface* screen = nullptr;
    if (draws > 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || !(screen = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE))) {
            std::fprintf(stderr, "no screen: %s\n", SDL_GetError());
            return 1;
        }
        std::atexit(SDL_Quit);
    }

    BitmapFont font;
    font.load(argv[1], glyph_table::short_form());
    if (!font.loaded())
        return 1;

    ReaderPage page(font, argv[2], encoding, joined);
    PlainTextRenderer& renderer = page.renderer;
    Text& text = page.text;
    long reports = 0;
    if (progress)
        text.set_progress(count_report, &reports);

    // Wall time, and the processor time of this process (user and system) for a machine that is busy.
    const auto start = std::chrono::steady_clock::now();
    const double cpu_start = cpu_seconds();
    text.load();
    const double cpu = cpu_seconds() - cpu_start;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    struct stat info {};
    stat(argv[2], &info);
    std::printf("bytes %lld lines %d load_seconds %.6f load_cpu_seconds %.6f reports %ld wrap_width %d\n",
        static_cast<long long>(info.st_size), renderer.get_line_count(), seconds, cpu, reports,
        renderer.get_wrap_width());

    // Each draw is of the next page, from the middle of the book on, as a reader turns pages; then
    // as many steps of a line, as a reader holding Down makes them.
    if (draws > 0) {
        text.go_to_percent(50.0f);
        for (int k = 0; k < draws; k++) {
            draw_page(text, screen);
            text.next_page();
        }
        text.render(screen);
        for (int k = 0; k < draws; k++) {
            text.next_line();
            draw_line_step(text, screen);
        }
    }
    return 0;
}
