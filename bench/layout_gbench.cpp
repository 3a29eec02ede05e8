// Google Benchmark timings of loading and laying out a generated book, read from its file on every
// iteration as the reader does, and of drawing one page of it, with the bundled DejaVu_Serif font
// (from the build's run folder) on a 320-pixel page without margin.

#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/GlyphTable.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Paragraphs of pseudo-random words, one per line, with an empty line after each.
std::vector<std::string> make_book(size_t bytes, bool accents)
{
    // Holds 28 words, the bound passed to next(28) below; adding a word means changing that bound
    // too.
    static const char* const plain[] = { "the", "of", "and", "to", "in", "was", "he", "that", "it", "her",
        "with", "had", "for", "said", "would", "there", "little", "house", "morning", "window", "quietly",
        "remembered", "evening", "garden", "something", "towards", "nothing", "together" };
    // Holds 9 words, matching next(9); they are UTF-8 byte sequences, so a book with accents is
    // read as UTF-8 in lay_out.
    static const char* const accented[] = { "\xC3\xA9t\xC3\xA9", "p\xC3\xA8re", "d\xC3\xA9j\xC3\xA0",
        "gar\xC3\xA7on", "caf\xC3\xA9", "ni\xC3\xB1o", "coraz\xC3\xB3n", "for\xC3\xAAt", "\xC3\xBC" "ber" };
    // A fixed seed makes every run generate the same book, so timings compare across runs.
    uint32_t seed = 12345;
    // A linear congruential step; the high bits are kept because the low bits of such a generator
    // repeat quickly, and the modulo gives 0 to n - 1.
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    std::vector<std::string> lines;
    size_t total = 0;
    while (total < bytes) {
        std::string line;
        // Each paragraph has 20 to 119 words.
        int words = 20 + static_cast<int>(next(100));
        for (int w = 0; w < words; w++) {
            if (!line.empty())
                line += ' ';
            // With accents, about one word in four comes from the accented list.
            line += accents && next(4) == 0 ? accented[next(9)] : plain[next(28)];
            if (next(12) == 0)
                line += '.';
        }
        // The 2 counts this line's feed and the empty line's feed, so total follows the file's
        // size; the loop ends at most one paragraph past `bytes`.
        total += line.size() + 2;
        lines.push_back(line);
        lines.emplace_back();
    }
    return lines;
}

// The book written to a temporary file, removed when the benchmark ends.
class BookFile {
public:
    BookFile(size_t bytes, bool accents)
    {
        char name[] = "/tmp/vellum-gbench-XXXXXX";
        // If the file cannot be created, `path` stays empty, and callers check that.
        int fd = mkstemp(name);
        if (fd < 0)
            return;
        path = name;
        for (const std::string& line : make_book(bytes, accents)) {
            const std::string with_feed = line + "\n";
            size_t done = 0;
            // write may put fewer bytes than asked, so it repeats until the line is out or a write
            // fails.
            while (done < with_feed.size()) {
                ssize_t put = write(fd, with_feed.data() + done, with_feed.size() - done);
                if (put <= 0)
                    break;
                done += static_cast<size_t>(put);
            }
            // Only bytes actually written are counted, since this size gives the throughput
            // figure.
            size += done;
        }
        close(fd);
    }
    ~BookFile()
    {
        if (!path.empty())
            unlink(path.c_str());
    }
    std::string path;
    size_t size { 0 };
};

struct Page {
    Page()
    {
        // If the font is missing, it stays unloaded, and callers check loaded() before timing.
        font.load(VELLUM_RUN_DIR "/fonts/DejaVu_Serif.bmp", glyph_table::short_form());
        options.set_justify(true);
        options.set_indent(true);
        text.set_renderer(&renderer);
        text.set_font(&font);
        text.set_viewport_width(320);
        text.set_viewport_height(240);
    }
    BitmapFont font;
    Options options;
    // The renderer keeps a pointer to `options`, which is declared above it and so built first.
    PlainTextRenderer renderer { &options };
    Text text;
};

void lay_out(benchmark::State& state, bool accents)
{
    Page page;
    if (!page.font.loaded()) {
        state.SkipWithError("no DejaVu_Serif.bmp in the run folder: build the run_folder target");
        return;
    }
    // The target size is 1,048,576 bytes.
    const BookFile book(1 << 20, accents);
    if (book.path.empty()) {
        state.SkipWithError("cannot write the book to /tmp");
        return;
    }
    // A book without accents is plain ASCII, whose bytes read the same as Latin-1.
    page.text.set_file(book.path, accents ? ENCODING_UTF8 : ENCODING_LATIN1);
    for (auto _ : state) {
        page.text.load();
        benchmark::DoNotOptimize(page.renderer.get_line_count());
    }
    // For example, 100 iterations of a 1 MiB book report 100 MiB processed.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * book.size));
}

void BM_LoadAscii(benchmark::State& state) { lay_out(state, false); }
void BM_LoadUtf8(benchmark::State& state) { lay_out(state, true); }

// The page at the middle of the book; every draw decodes and places its lines afresh.
void BM_DrawPage(benchmark::State& state)
{
    Page page;
    if (!page.font.loaded()) {
        state.SkipWithError("no DejaVu_Serif.bmp in the run folder: build the run_folder target");
        return;
    }
    const BookFile book(1 << 20, false);
    page.text.set_file(book.path, ENCODING_LATIN1);
    page.text.load();
    // A 16-bit 5-6-5 surface in memory, so drawing needs no video mode.
    SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0);
    page.text.go_to_percent(50.0f);
    for (auto _ : state)
        page.text.render(screen);
    SDL_FreeSurface(screen);
}

BENCHMARK(BM_LoadAscii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPage)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
