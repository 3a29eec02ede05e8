// Books cut short at any moment while they load: a UTF-16 book while it is turned into UTF-8 and laid
// out, and a book over the size limit while its last whole line is looked for. Each input is loaded
// in a child process while a thread of the child cuts the file; a child ended by a signal is a crash,
// and every crash is a finding.
//
// Input: byte 0 = flags (bit 0 a book over the size limit, else UTF-16; bit 1 big-endian; bit 2 read
// as it is laid out, with a progress report), bytes 1-2 = how long the cut waits, in 4-microsecond
// steps, bytes 3-5 = how many bytes the cut leaves, the rest = the book's text, repeated to 1 MB.
#include "FuzzSupport.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/GlyphTable.h"
#include "text/BookBytes.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <thread>

namespace {

const size_t HEADER = 6;
const size_t BOOK_BYTES = 1 << 20;
const char* const PATH = "book.txt";
BitmapFont* font;

struct Cut {
    unsigned delay_us;
    off_t left;
};

void ignore_progress(void*, size_t, size_t) { }

// The book as a UTF-16 file of at least BOOK_BYTES, its text repeated.
void write_utf16_book(const std::string& text, bool big_endian)
{
    std::string book = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    const std::string piece = text.empty() ? std::string("a\0\n\0", 4) : text;
    while (book.size() < BOOK_BYTES)
        book += piece;
    fuzz_support::write_file(PATH, book);
}

// A sparse file just over the size limit, the text at its start and again just before the limit.
bool write_long_book(const std::string& text)
{
    const off_t size = static_cast<off_t>(BookBytes::MAX_BYTES) + 1 + static_cast<off_t>(text.size() % 64);
    const int fd = open(PATH, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    bool made = ftruncate(fd, size) == 0;
    made = made && pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
    const off_t near_limit = static_cast<off_t>(BookBytes::MAX_BYTES) - static_cast<off_t>(text.size());
    made = made && pwrite(fd, text.data(), text.size(), near_limit) == static_cast<ssize_t>(text.size());
    close(fd);
    return made;
}

void load(bool long_book, bool big_endian, bool with_progress)
{
    if (long_book) {
        BookBytes book;
        book.read_file(PATH, !with_progress);
        return;
    }
    Options options;
    PlainTextRenderer renderer(&options);
    Text text;
    text.set_renderer(&renderer);
    text.set_font(font);
    text.set_viewport_width(320);
    text.set_viewport_height(240);
    text.set_file(PATH, big_endian ? ENCODING_UTF16BE : ENCODING_UTF16LE);
    if (with_progress)
        text.set_progress(ignore_progress, NULL);
    text.load();
    if (text.is_whole())
        text.go_to_percent(50.0f);
    text.render(fuzz_support::screen());
}

// Loads the book in a child while a thread of the child cuts it; true when the child was not ended
// by a signal.
bool survives_cut(bool long_book, bool big_endian, bool with_progress, const Cut& cut)
{
    const pid_t child = fork();
    if (child == 0) {
        std::thread cutter([cut] {
            usleep(cut.delay_us);
            if (truncate(PATH, cut.left) != 0)
                _exit(3);
        });
        load(long_book, big_endian, with_progress);
        cutter.join();
        _exit(0);
    }
    fuzz_support::require(child > 0, "the child starts");
    // libFuzzer's own timers interrupt the wait.
    int status = 0;
    pid_t waited;
    do
        waited = waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    fuzz_support::require(waited == child, "the child is waited for");
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "the child loading the book was ended by signal %d\n", WTERMSIG(status));
    return !WIFSIGNALED(status);
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::enter_scratch_folder();
    fuzz_support::screen();
    fuzz_support::write_font_bmp("font.bmp", std::vector<int>(glyph_table::SHORT_SIZE, 6), 9);
    font = new BitmapFont();
    font->load("font.bmp", glyph_table::short_form());
    fuzz_support::require(font->loaded(), "the fuzzing font loads");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint8_t header[HEADER] = { 0 };
    for (size_t i = 0; i < HEADER && i < size; i++)
        header[i] = data[i];
    const size_t text_start = size < HEADER ? size : HEADER;
    const std::string text(reinterpret_cast<const char*>(data) + text_start, size - text_start);
    const bool long_book = (header[0] & 1) != 0;
    const bool big_endian = (header[0] & 2) != 0;
    const bool with_progress = (header[0] & 4) != 0;
    Cut cut;
    cut.delay_us = (static_cast<unsigned>(header[1]) << 8 | header[2]) * 4u;
    cut.left = static_cast<off_t>(header[3]) << 16 | static_cast<off_t>(header[4]) << 8 | header[5];
    if (long_book) {
        if (!write_long_book(text))
            return 0;
    } else {
        write_utf16_book(text, big_endian);
    }
    fuzz_support::require(survives_cut(long_book, big_endian, with_progress, cut),
        "a book cut short while it loads ends no process");
    return 0;
}
