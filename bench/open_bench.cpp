// Opens a book at a place as the loading screen does and draws its first page; then lays the rest
// out a slice at a time, as the reader does while it rests. Prints what the first page needed.
//
//   open_bench [--joined] FONT.bmp BOOK.txt latin1|utf8 PERCENT [finish]
//   open_bench [--joined] FONT.bmp BOOK.txt latin1|utf8 slices
//
// PERCENT is where the place lies, as a share of the book's bytes (0 opens at the start, as from
// the file list). The book's pages are dropped from the page cache first, so that the bytes found
// in it after the first page are those read for it (with what the kernel read ahead). With
// "finish" the rest of the book is laid out, and the anonymous memory of the process is printed.
// With "slices" the book is opened and laid out a slice at a time from its start, nothing drawn,
// as layout_bench loads it at once.

#include "ReaderPage.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/GlyphTable.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

void drop_from_cache(const char* path)
{
    const int fd = open(path, O_RDONLY);
    if (fd < 0)
        return;
    fdatasync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

// The bytes of the file that are in the page cache.
long long cached_bytes(const char* path)
{
    const int fd = open(path, O_RDONLY);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0 || info.st_size == 0)
        return 0;
    void* mapping = mmap(nullptr, info.st_size, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (mapping == MAP_FAILED)
        return 0;
    const long page = sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> resident((info.st_size + page - 1) / page);
    long long bytes = 0;
    if (mincore(mapping, info.st_size, resident.data()) == 0) {
        for (unsigned char r : resident)
            bytes += (r & 1) ? page : 0;
    }
    munmap(mapping, info.st_size);
    return bytes;
}

long anonymous_kilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 8, "RssAnon:") == 0)
            return std::atol(line.c_str() + 8);
    }
    return -1;
}

// Kept out of line so that a profiler can count the opening on its own: from the book's file to
// its first page on the screen.
__attribute__((noinline)) void open_at(Text& text, PlainTextRenderer& renderer, double percent, SDL_Surface* screen)
{
    text.open();
    struct stat info {};
    stat(text.get_filename(), &info);
    renderer.go_to_offset(static_cast<uint32_t>(static_cast<double>(info.st_size) * percent / 100.0));
    text.render(screen);
}

__attribute__((noinline)) void finish_in_slices(Text& text)
{
    while (!text.lay_out_more()) {
    }
}

}

int main(int argc, char** argv)
{
    bool joined = false;
    if (argc > 1 && std::strcmp(argv[1], "--joined") == 0) {
        joined = true;
        argv++;
        argc--;
    }
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s [--joined] FONT.bmp BOOK.txt latin1|utf8 PERCENT [finish]\n", argv[0]);
        return 2;
    }
    const int encoding = std::strcmp(argv[3], "utf8") == 0 ? ENCODING_UTF8 : ENCODING_LATIN1;
    const bool slices_only = std::strcmp(argv[4], "slices") == 0;
    const double percent = std::atof(argv[4]);
    const bool finish = argc > 5 && std::strcmp(argv[5], "finish") == 0;

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Surface* screen = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !(screen = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE))) {
        std::fprintf(stderr, "no screen: %s\n", SDL_GetError());
        return 1;
    }
    std::atexit(SDL_Quit);
    BitmapFont font;
    font.load(argv[1], glyph_table::short_form());
    if (!font.loaded())
        return 1;
    ReaderPage page(font, argv[2], encoding, joined);
    Text& text = page.text;
    PlainTextRenderer& renderer = page.renderer;

    if (slices_only) {
        text.open();
        finish_in_slices(text);
        std::printf("lines %d\n", renderer.get_line_count());
        return 0;
    }
    drop_from_cache(argv[2]);
    open_at(text, renderer, percent, screen);
    std::printf("read_before_first_page %lld lines_laid_out %d", cached_bytes(argv[2]), renderer.get_line_count());
    if (finish) {
        finish_in_slices(text);
        std::printf(" lines %d anonymous_kb %ld", renderer.get_line_count(), anonymous_kilobytes());
    }
    std::printf("\n");
    return 0;
}
