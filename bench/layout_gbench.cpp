// Google Benchmark timings of laying a generated book out and of drawing one page of it, with the
// bundled DejaVu_Serif font (from the build's run folder) on a 320-pixel page without margin.

#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/GlyphTable.h"
#include "text/PlainTextRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Paragraphs of pseudo-random words, one per line, with an empty line after each.
std::vector<std::string> make_book(size_t bytes, bool accents)
{
    static const char* const plain[] = { "the", "of", "and", "to", "in", "was", "he", "that", "it", "her",
        "with", "had", "for", "said", "would", "there", "little", "house", "morning", "window", "quietly",
        "remembered", "evening", "garden", "something", "towards", "nothing", "together" };
    static const char* const accented[] = { "\xC3\xA9t\xC3\xA9", "p\xC3\xA8re", "d\xC3\xA9j\xC3\xA0",
        "gar\xC3\xA7on", "caf\xC3\xA9", "ni\xC3\xB1o", "coraz\xC3\xB3n", "for\xC3\xAAt", "\xC3\xBC" "ber" };
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    std::vector<std::string> lines;
    size_t total = 0;
    while (total < bytes) {
        std::string line;
        int words = 20 + static_cast<int>(next(100));
        for (int w = 0; w < words; w++) {
            if (!line.empty())
                line += ' ';
            line += accents && next(4) == 0 ? accented[next(9)] : plain[next(28)];
            if (next(12) == 0)
                line += '.';
        }
        total += line.size() + 2;
        lines.push_back(line);
        lines.emplace_back();
    }
    return lines;
}

struct Page {
    Page()
    {
        font.load(VELLUM_RUN_DIR "/fonts/DejaVu_Serif.bmp", glyph_table::short_form());
        options.set_justify(true);
        options.set_indent(true);
        renderer.set_font(&font);
        renderer.set_viewport_width(320);
        renderer.set_viewport_height(240);
    }
    BitmapFont font;
    Options options;
    PlainTextRenderer renderer { &options };
};

void lay_out(benchmark::State& state, bool accents)
{
    Page page;
    if (!page.font.loaded()) {
        state.SkipWithError("no DejaVu_Serif.bmp in the run folder: build the run_folder target");
        return;
    }
    const std::vector<std::string> book = make_book(1 << 20, accents);
    size_t bytes = 0;
    for (const std::string& line : book)
        bytes += line.size() + 1;
    const int encoding = accents ? ENCODING_UTF8 : ENCODING_LATIN1;
    for (auto _ : state) {
        page.renderer.reset();
        for (const std::string& line : book)
            page.renderer.add_line(line, encoding);
        benchmark::DoNotOptimize(page.renderer.get_line_count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_LayOutAscii(benchmark::State& state) { lay_out(state, false); }
void BM_LayOutUtf8(benchmark::State& state) { lay_out(state, true); }

void BM_DrawPage(benchmark::State& state)
{
    Page page;
    if (!page.font.loaded()) {
        state.SkipWithError("no DejaVu_Serif.bmp in the run folder: build the run_folder target");
        return;
    }
    page.renderer.reset();
    for (const std::string& line : make_book(1 << 20, false))
        page.renderer.add_line(line, ENCODING_LATIN1);
    page.renderer.go_to_percent(50.0f);
    SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0);
    for (auto _ : state)
        page.renderer.render(screen);
    SDL_FreeSurface(screen);
}

BENCHMARK(BM_LayOutAscii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPage)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
