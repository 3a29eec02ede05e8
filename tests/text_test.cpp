// Loading a document file line by line into the renderer, and surviving a book too big for memory.

#include "data/BookChoices.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "support/BuiltProgram.h"
#include "support/FixtureImages.h"
#include "support/LayoutFont.h"
#include "support/TempDir.h"
#include "text/LineInfo.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"
#include "text/BookBytes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <new>
#include <string>
#include <thread>
#include <vector>
#include "support/TestFiles.h"

#if defined(__SANITIZE_ADDRESS__)
#define ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_SANITIZER 1
#endif
#endif

// One allocation failure on demand: while `allocations_left` is not negative, each allocation
// counts it down, and the one that finds it at zero throws as if memory had run out.
namespace {

using test_files::read_file;
using test_files::write_file;
long allocations_left = -1;
bool allocation_failed = false;
// A small machine: any one allocation above this many bytes fails.
std::size_t allocation_cap = SIZE_MAX;
}

void* operator new(std::size_t size)
{
    if (size > allocation_cap)
        throw std::bad_alloc();
    if (allocations_left == 0) {
        allocations_left = -1;
        allocation_failed = true;
        throw std::bad_alloc();
    }
    if (allocations_left > 0)
        allocations_left--;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
// The compiler pairs operator new with operator delete; these two pair malloc with free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

const int GLYPH = 6;
const int HEIGHT = 13;

using layout_font::codes_of;

std::vector<std::u16string> all_lines(const PlainTextRenderer& r)
{
    std::vector<std::u16string> lines;
    for (int k = 0; k < r.get_line_count(); k++)
        lines.push_back(codes_of(r.get_line(k)));
    return lines;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video.ok());
        ASSERT_TRUE(layout_font::make(font, dir.file("font.bmp"), GLYPH, HEIGHT));
        text.set_renderer(&renderer);
        text.set_font(&font);
        text.set_viewport_width(320);
        text.set_viewport_height(240);
    }

    void load(const std::string& bytes, int encoding = ENCODING_LATIN1)
    {
        write_file(dir.file("book.txt"), bytes);
        text.set_file(dir.file("book.txt"), encoding);
        text.load();
    }

    fixture::SdlVideo video;
    TempDir dir;
    BitmapFont font;
    Options options;
    PlainTextRenderer renderer { &options };
    Text text;
};

TEST_F(TextTest, SplitsTheFileAtLineFeedsAndHandsOverTheLastRead)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::u16string> lines;
    };
    const std::vector<Case> cases {
        { "trailing line feed", "a\nb\n", { u"a", u"b", u"" } },
        { "no trailing line feed", "a\nb", { u"a", u"b" } },
        { "empty file", "", { u"" } },
        { "Windows line ends keep the carriage return", "a\r\nb\r\n", { u"a\r", u"b\r", u"" } },
        { "empty lines in between", "\n\nx", { u"", u"", u"x" } },
        { "zero byte ends the line's text", std::string("a\0b\nc", 5), { u"a", u"c" } },
    };
    for (const Case& c : cases) {
        load(c.bytes);
        EXPECT_EQ(all_lines(renderer), c.lines) << c.name;
        EXPECT_EQ(renderer.get_max_position(), (static_cast<int>(c.lines.size()) - 18) * HEIGHT) << c.name;
    }
}

TEST_F(TextTest, ReadsTheFileInTheChosenEncoding)
{
    load("caf\xC3\xA9\n", ENCODING_UTF8);
    EXPECT_EQ(codes_of(renderer.get_line(0)), u"caf\u00E9");
    load("caf\xC3\xA9\n", ENCODING_LATIN1);
    EXPECT_EQ(codes_of(renderer.get_line(0)), u"caf\u00C3\u00A9");
    EXPECT_EQ(text.get_encoding(), ENCODING_LATIN1);
}

TEST_F(TextTest, ReadsUtf16BooksWithTheirMark)
{
    load(std::string("\xFF\xFE" "c\0a\0f\0\xE9\0\n\0\xAC\x20", 14), ENCODING_UTF16LE);
    EXPECT_EQ(all_lines(renderer), (std::vector<std::u16string> { u"caf\u00E9", u"\u20AC" }));
    load(std::string("\xFE\xFF" "\0c\0a\0f\0\xE9", 10), ENCODING_UTF16BE);
    EXPECT_EQ(all_lines(renderer), (std::vector<std::u16string> { u"caf\u00E9" }));
    EXPECT_EQ(text.get_encoding(), ENCODING_UTF16BE);
}

// Forty paragraphs of words 2 to 9 letters long, wrapped greedily at 48 characters.
std::string wrapped_book()
{
    std::string book;
    for (int p = 0; p < 40; p++) {
        std::string line;
        for (int w = 0; w < 30; w++) {
            const std::string word(static_cast<size_t>(2 + (p * 31 + w * 7) % 8), static_cast<char>('a' + w % 26));
            if (!line.empty() && line.size() + 1 + word.size() > 48) {
                book += line + "\n";
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        book += line + "\n\n";
    }
    return book;
}

TEST_F(TextTest, JoinsAWrappedBooksLinesWhenChosenForThatBook)
{
    BookChoices choices(dir.file("book_choices.cfg"));
    text.set_book_choices(&choices);
    load(wrapped_book());
    const int as_lines = renderer.get_line_count();
    EXPECT_TRUE(text.is_wrapped());
    EXPECT_FALSE(text.joins_paragraphs()) << "the setting keeps a line a line";

    text.set_joins_paragraphs(true);
    text.load();
    const int joined = renderer.get_line_count();
    EXPECT_TRUE(text.joins_paragraphs());
    EXPECT_LT(joined, as_lines * 9 / 10);
    EXPECT_EQ(BookChoices(dir.file("book_choices.cfg")).paragraphs(dir.file("book.txt")), BookChoices::PARAGRAPHS_JOINED)
        << "the choice is remembered for the book";

    load("short\nlines\n");
    EXPECT_FALSE(text.is_wrapped());
    load(wrapped_book());
    EXPECT_EQ(renderer.get_line_count(), joined) << "the book's own choice holds when it is opened again";
    text.set_joins_paragraphs(false);
    text.load();
    EXPECT_EQ(renderer.get_line_count(), as_lines);
}

TEST_F(TextTest, MissingFileGivesAnEmptyDocumentThatStaysPut)
{
    load("one\ntwo\n");
    text.set_file(dir.file("missing.txt"), ENCODING_UTF8);
    text.load();
    EXPECT_EQ(renderer.get_line_count(), 0);
    text.next_page();
    text.next_line();
    EXPECT_EQ(renderer.get_position(), 0);
    EXPECT_EQ(text.get_percent(), 0.0f);
    EXPECT_STREQ(text.get_filename(), dir.file("missing.txt").c_str());
}

TEST_F(TextTest, EveryLoadStartsAtTheTop)
{
    std::string book;
    for (int k = 0; k < 100; k++)
        book += "line " + std::to_string(k) + "\n";
    load(book);
    text.go_to_percent(50.0f);
    EXPECT_GT(renderer.get_position(), 0);
    text.load();
    EXPECT_EQ(renderer.get_position(), 0);
    EXPECT_EQ(renderer.get_line_count(), 101);
    text.next_page();
    text.reload();
    EXPECT_EQ(renderer.get_position(), 0);
    EXPECT_EQ(renderer.get_line_count(), 101);
}

TEST_F(TextTest, ForwardsThePageSizeAndMovesToTheRenderer)
{
    std::string book = "0";
    for (int k = 1; k < 100; k++)
        book += "\n" + std::to_string(k);
    load(book);
    text.set_viewport_height(228);
    EXPECT_EQ(renderer.get_lines_per_page(), 17);
    text.next_page();
    EXPECT_EQ(renderer.get_position(), 17 * HEIGHT);
    text.prev_line();
    EXPECT_EQ(renderer.get_position(), 16 * HEIGHT);
    text.go_to_line(3);
    EXPECT_EQ(renderer.get_position(), 3 * HEIGHT);
    // A quarter of the 83 lines the page scrolls over, to the nearest line.
    text.go_to_percent(25.0f);
    EXPECT_EQ(renderer.get_position(), 21 * HEIGHT);
    EXPECT_FLOAT_EQ(text.get_percent(), 100.0f * 21 / 83);

    SDL_Surface* canvas = fixture::make_canvas(320, 240, fixture::BLACK);
    text.render(canvas);
    EXPECT_EQ(layout_font::read_line(canvas, 0, 0, GLYPH), u"21");
    SDL_FreeSurface(canvas);
}

TEST_F(TextTest, ReloadWithoutAFileKeepsTheDocument)
{
    load("a\nb");
    Text unnamed;
    unnamed.set_renderer(&renderer);
    unnamed.reload();
    EXPECT_EQ(renderer.get_line_count(), 2);
}

struct Report {
    size_t done;
    size_t total;
};

void note_report(void* user, size_t done, size_t total)
{
    static_cast<std::vector<Report>*>(user)->push_back({ done, total });
}

TEST_F(TextTest, TellsTheProgressOfTheLayoutUpToTheWholeBook)
{
    // 300 000 bytes in lines of 100 (99 letters and a line feed), two laid-out lines each.
    const std::string line = std::string(99, 'x') + "\n";
    std::string book;
    for (int k = 0; k < 3000; k++)
        book += line;
    std::vector<Report> reports;
    text.set_progress(note_report, &reports);
    load(book);
    EXPECT_EQ(renderer.get_line_count(), 6001);
    // At every 64 KB the bytes of the lines laid out before it, then the whole book.
    ASSERT_EQ(reports.size(), 5u);
    for (size_t k = 0; k < reports.size(); k++) {
        const size_t done = k + 1 < reports.size() ? (k + 1) * 65536 / line.size() * line.size() : book.size();
        EXPECT_EQ(reports[k].done, done) << k;
        EXPECT_EQ(reports[k].total, book.size()) << k;
    }

    // A small book and an empty one end full too; a missing one tells nothing.
    for (const std::string& small : { std::string("a\nb"), std::string() }) {
        reports.clear();
        load(small);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].done, small.size());
        EXPECT_EQ(reports[0].total, small.size());
    }
    reports.clear();
    text.set_file(dir.file("missing.txt"), ENCODING_LATIN1);
    text.load();
    EXPECT_TRUE(reports.empty());

    // With nobody to tell, the book is laid out the same, and so is a line longer than 64 KB.
    const std::string long_line = "a b\n" + std::string(150000, 'x') + " y\nc";
    load(long_line);
    const std::vector<std::u16string> followed = all_lines(renderer);
    EXPECT_EQ(reports.back().done, long_line.size());
    text.set_progress(nullptr, nullptr);
    reports.clear();
    load(long_line);
    EXPECT_EQ(all_lines(renderer), followed);
    EXPECT_GT(renderer.get_line_count(), 150000 / 53);
    load(book);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(renderer.get_line_count(), 6001);
}

// A source line that wraps into exactly two laid-out lines on a 320-pixel page of 6-pixel glyphs.
const std::string PARAGRAPH = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm nnnn oooo";

TEST_F(TextTest, RunningOutOfMemoryAnywhereKeepsTheLinesLaidOutSoFar)
{
    std::string book;
    for (int k = 0; k < 6; k++)
        book += PARAGRAPH + "\n";
    load(book);
    const std::vector<std::u16string> whole = all_lines(renderer);
    ASSERT_EQ(whole.size(), 13u);

    SDL_Surface* canvas = fixture::make_canvas(320, 240, fixture::BLACK);
    // Fail the n-th allocation of the load, for every n until a load gets through.
    for (long n = 0;; n++) {
        allocation_failed = false;
        allocations_left = n;
        text.load();
        allocations_left = -1;
        const bool failed = allocation_failed;

        std::vector<std::u16string> kept = all_lines(renderer);
        ASSERT_LE(kept.size(), whole.size()) << n;
        for (size_t k = 0; k < kept.size(); k++)
            ASSERT_EQ(kept[k], whole[k]) << "allocation " << n << ", line " << k;
        ASSERT_EQ(renderer.get_max_position(), (static_cast<int>(kept.size()) - 18) * HEIGHT);
        text.go_to_line(ULONG_MAX);
        text.render(canvas);
        if (!failed) {
            EXPECT_EQ(kept, whole);
            EXPECT_GT(n, 1) << "allocations did not fail when asked to";
            break;
        }
        ASSERT_LT(n, 10000) << "the load never got through";
    }
    SDL_FreeSurface(canvas);
}

long vm_size_bytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == "VmSize:") {
            status >> kb;
            break;
        }
    }
    return kb * 1024;
}

// Runs `check` in a child process whose address space leaves `room` bytes beyond what it already
// uses, with its standard error going to `errors`; returns the child's exit code.
int in_child_with_room(long room, const std::string& errors, const std::function<int()>& check)
{
    pid_t child = fork();
    if (child == 0) {
        FILE* err = std::freopen(errors.c_str(), "w", stderr);
        rlimit limit {};
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(vm_size_bytes() + room);
        if (!err || setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(10);
        const int code = check();
        std::fflush(stderr);
        _exit(code);
    }
    int status = 0;
    if (child == -1 || waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

class BigBookTest : public TextTest {
protected:
    void SetUp() override
    {
#ifdef ADDRESS_SANITIZER
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#endif
        if (built_program::emulated())
            GTEST_SKIP() << "an address-space limit does not bite under qemu-user, which maps the program's memory itself";
        TextTest::SetUp();
        // Eight megabytes of paragraphs, each laid out as two lines, written a paragraph at a time:
        // a freed block that big would stay in the heap and leave room that the limit does not count.
        std::ofstream book(dir.file("big.txt"));
        for (size_t bytes = 0; bytes < BOOK_BYTES; bytes += PARAGRAPH.size() + 1, paragraphs++)
            book << PARAGRAPH << '\n';
        book.close();
        text.set_file(dir.file("big.txt"), ENCODING_UTF8);
        canvas = fixture::make_canvas(320, 240, fixture::BLACK);
    }
    void TearDown() override
    {
        if (canvas)
            SDL_FreeSurface(canvas);
    }

    // Lays the book out and checks what was kept: whole lines of the book from its start, a consistent
    // scroll range, and a last page that shows text. Returns 0 when all holds.
    int load_and_check()
    {
        text.load();
        const int count = renderer.get_line_count();
        if (count == 0)
            return 11;
        if (renderer.get_max_position() != (count - 18) * HEIGHT)
            return 13;
        const std::u16string first(PARAGRAPH.begin(), PARAGRAPH.begin() + 49);
        const std::u16string second(PARAGRAPH.begin() + 50, PARAGRAPH.end());
        for (int k = 0; k < count - 1; k++)
            if (codes_of(renderer.get_line(k)) != (k % 2 == 0 ? first : second))
                return 14;
        text.go_to_line(ULONG_MAX);
        text.render(canvas);
        if (layout_font::read_line(canvas, 0, 0, GLYPH).empty())
            return 15;
        return 0;
    }

    static constexpr size_t BOOK_BYTES = 8u << 20;
    int paragraphs { 0 };
    SDL_Surface* canvas { nullptr };
};

// Two bytes of room for each byte of the book are enough for all of it.
TEST_F(BigBookTest, WholeBookFitsInTwiceItsSize)
{
    const int code = in_child_with_room(2 * BOOK_BYTES, dir.file("errors.txt"), [this] {
        if (int failed = load_and_check())
            return failed;
        // Every paragraph's two lines, and the empty line after the last line feed.
        if (renderer.get_line_count() != 2 * paragraphs + 1)
            return 12;
        if (text.get_percent() != 100.0f)
            return 16;
        if (codes_of(renderer.get_line(renderer.get_line_count() - 2)) != u"kkkk llll mmmm nnnn oooo")
            return 17;
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(read_file(dir.file("errors.txt")), "");
}

// With less room than the text itself needs, the book opens as far as it fits, and says so.
TEST_F(BigBookTest, BookBiggerThanTheAddressSpaceOpensAsFarAsItFits)
{
    const int code = in_child_with_room(BOOK_BYTES / 2, dir.file("errors.txt"), [this] {
        if (int failed = load_and_check())
            return failed;
        if (renderer.get_line_count() >= 2 * paragraphs)
            return 12; // everything fitted: the limit did not bite
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_NE(read_file(dir.file("errors.txt")).find("Not enough memory for all of"), std::string::npos);
}

void cut_file_short(void* path, size_t, size_t)
{
    truncate(static_cast<const std::string*>(path)->c_str(), 0);
}

// A book whose file is cut short while it is open (copied over, saved in place, its card taken out)
// never ends the program: what was drawn stays, nothing more of the book is read, and it is said.
TEST_F(TextTest, BookCutShortWhileOpenIsClosedWithoutACrash)
{
    std::string book;
    for (int k = 0; k < 20000; k++)
        book += "line " + std::to_string(k) + "\n";
    const std::string path = dir.file("book.txt");
    SDL_Surface* canvas = fixture::make_canvas(320, 240, fixture::BLACK);

    // Cut while it is shown: the next page drawn is the first to find its bytes gone.
    load(book);
    text.render(canvas);
    ASSERT_FALSE(text.book_lost());
    ASSERT_EQ(truncate(path.c_str(), 0), 0);
    testing::internal::CaptureStderr();
    text.go_to_percent(50.0f);
    text.render(canvas);
    text.next_page();
    text.render(canvas);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), path + " was cut short while it was read: it is closed\n");
    EXPECT_TRUE(text.book_lost());
    EXPECT_EQ(renderer.get_line(renderer.get_line_count() / 2)->get_count(), 0);

    // Cut while it is laid out, read page by page as the loading screen has it.
    write_file(path, book);
    std::string cut_path = path;
    text.set_progress(cut_file_short, &cut_path);
    testing::internal::CaptureStderr();
    text.load();
    text.set_progress(nullptr, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), path + " was cut short while it was read: it is closed\n");
    EXPECT_TRUE(text.book_lost());
    text.render(canvas);

    // The next load starts afresh.
    load("a\nb");
    EXPECT_FALSE(text.book_lost());
    EXPECT_EQ(all_lines(renderer), (std::vector<std::u16string> { u"a", u"b" }));
    SDL_FreeSurface(canvas);
}

// A file of `size` bytes that holds `pieces` at their offsets and nothing (a hole) elsewhere; false
// when the file system cannot hold it without writing the holes out.
struct Piece {
    off_t at;
    std::string bytes;
};

bool make_sparse_file(const std::string& path, off_t size, const std::vector<Piece>& pieces)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    bool made = ftruncate(fd, size) == 0;
    for (const Piece& piece : pieces)
        made = made && pwrite(fd, piece.bytes.data(), piece.bytes.size(), piece.at) == static_cast<ssize_t>(piece.bytes.size());
    struct stat info {};
    made = made && fstat(fd, &info) == 0 && info.st_size == size && info.st_blocks * 512 < (64 << 20);
    close(fd);
    if (!made)
        unlink(path.c_str());
    return made;
}

const off_t GIB = off_t(1) << 30;
const size_t LIMIT = BookBytes::MAX_BYTES;

// A book over the size limit, read on a machine whose heap gives no block over 64 MB, keeps every
// whole line up to the limit, counted on the whole size even where size_t has 32 bits.
TEST(BookBytesTest, BookOverTheSizeLimitKeepsItsWholeLinesUpToIt)
{
    struct Case {
        const char* name;
        off_t size;
        std::vector<Piece> pieces;
        size_t kept;
        std::string last_line;
    };
    const std::string head = "first line\nsecond line\n";
    const Piece tail { off_t(LIMIT) - 5, "tail\n" };
    const std::vector<Case> cases {
        { "4 GiB and 20 bytes", 4 * GIB + 20, { { 0, head }, tail, { 4 * GIB, std::string(20, 'x') } }, LIMIT - 1, "tail" },
        { "exactly 4 GiB", 4 * GIB, { { 0, head }, tail, { 4 * GIB - 1, "\n" } }, LIMIT - 1, "tail" },
        { "one line feed over the limit", GIB, { { 0, head }, { GIB - 9, "THE END.\n" } }, LIMIT, "THE END." },
        { "just over the limit", GIB + 100, { { 0, head }, tail, { GIB + 99, "\n" } }, LIMIT - 1, "tail" },
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!make_sparse_file(dir.file("big.txt"), c.size, c.pieces))
            GTEST_SKIP() << "the file system cannot hold a sparse file of " << c.size << " bytes";
        BookBytes book;
        allocation_cap = 64 << 20;
        const BookBytes::ReadResult read = book.read_file(dir.file("big.txt"), false);
        allocation_cap = SIZE_MAX;
        EXPECT_EQ(read, BookBytes::READ_TOO_LONG);
        ASSERT_EQ(book.size(), c.kept);
        const char* bytes = reinterpret_cast<const char*>(book.data());
        EXPECT_EQ(std::string(bytes, head.size()), head);
        EXPECT_EQ(std::string(bytes + c.kept - c.last_line.size(), c.last_line.size()), c.last_line);
        unlink(dir.file("big.txt").c_str());
    }
}

// Cuts the file at `path` to nothing, from a thread of its own, as soon as this process has it
// mapped: another program saving over the book, or its card taken out, while it is read.
std::thread cut_once_mapped(const std::string& path)
{
    return std::thread([path] {
        for (int tries = 0; tries < 200000; tries++) {
            std::ifstream maps("/proc/self/maps");
            std::string line;
            while (std::getline(maps, line)) {
                if (line.find(path) != std::string::npos) {
                    truncate(path.c_str(), 0);
                    return;
                }
            }
        }
    });
}

// Runs `read` in a child process while the file at `path` is cut short under it; returns the
// child's exit code, or 100 and the signal that ended it.
int read_while_cut(const std::string& path, const std::function<int()>& read)
{
    const pid_t child = fork();
    if (child == 0) {
        std::thread cutter = cut_once_mapped(path);
        const int code = read();
        cutter.join();
        _exit(code);
    }
    int status = 0;
    if (child == -1 || waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// A UTF-16 book is turned into UTF-8 as it is read: cut short meanwhile, it is lost, and the
// program goes on.
TEST_F(TextTest, Utf16BookCutWhileItIsConvertedIsLostWithoutACrash)
{
    {
        std::ofstream book(dir.file("wide.txt"), std::ios::binary);
        book << std::string("\xFF\xFE", 2);
        const std::string line = std::string("L\0i\0n\0e\0 \0\xE9\0\n\0", 14);
        for (int k = 0; k < (48 << 20) / 14; k++)
            book << line;
    }
    text.set_file(dir.file("wide.txt"), ENCODING_UTF16LE);
    const int code = read_while_cut(dir.file("wide.txt"), [this] { return static_cast<int>(text.load()); });
    // A cut that came only once the book was read (a machine too busy to run the cutting thread in time)
    // leaves it whole; never does it end the process.
    EXPECT_TRUE(code == static_cast<int>(Text::LOAD_LOST) || code == static_cast<int>(Text::LOAD_WHOLE)) << code;
}

// A book over the size limit is cut at its last whole line, found in the mapping: cut short
// meanwhile, it is lost, and the program goes on.
TEST(BookBytesTest, BookOverTheSizeLimitCutWhileItsLinesAreFoundIsLost)
{
    TempDir dir;
    const std::string path = dir.file("big.txt");
    if (!make_sparse_file(path, GIB + 100, { { 0, "first line\n" } }))
        GTEST_SKIP() << "the file system cannot hold a sparse file of 1 GiB";
    const int code = read_while_cut(path, [&path] {
        BookBytes book;
        return static_cast<int>(book.read_file(path, false));
    });
    EXPECT_TRUE(code == static_cast<int>(BookBytes::READ_LOST) || code == static_cast<int>(BookBytes::READ_TOO_LONG)) << code;
}

// Files that report no size or a wrong one, as many in /proc and /sys do, are read to their end.
TEST(BookBytesTest, FileWhoseReportedSizeIsWrongIsReadToItsEnd)
{
    struct Case {
        const char* path;
        const char* begins;
    };
    const std::vector<Case> cases { { "/proc/self/status", "Name:" }, { "/sys/devices/system/cpu/online", "0" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        struct stat info {};
        if (stat(c.path, &info) != 0) {
            std::printf("skipped: %s is missing here\n", c.path);
            continue;
        }
        BookBytes book;
        ASSERT_EQ(book.read_file(c.path), BookBytes::READ_WHOLE);
        const std::string bytes(reinterpret_cast<const char*>(book.data()), book.size());
        EXPECT_EQ(bytes.rfind(c.begins, 0), 0u) << bytes;
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.back(), '\n');
    }
}

// The whole of a book that exceeds the size limit only by its last line feed is shown, and the
// reader is told the book is too long, not that memory ran out.
TEST_F(TextTest, BookOneLineFeedOverTheSizeLimitShowsItsLastLine)
{
    if (!make_sparse_file(dir.file("big.txt"), GIB, { { 0, "first line\n" }, { GIB - 10, "\nTHE END.\n" } }))
        GTEST_SKIP() << "the file system cannot hold a sparse file of 1 GiB";
    text.set_file(dir.file("big.txt"), ENCODING_LATIN1);
    testing::internal::CaptureStderr();
    text.load();
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_EQ(renderer.get_line_count(), 3);
    EXPECT_EQ(codes_of(renderer.get_line(2)), u"THE END.");
    EXPECT_EQ(errors, dir.file("big.txt") + " is too long: only its first 1 GiB is shown\n");

    // A file that reports no size at all is no book too long, nor one that memory could not hold.
    testing::internal::CaptureStderr();
    text.set_file("/proc/self/status", ENCODING_LATIN1);
    text.load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_GT(renderer.get_line_count(), 1);
}

}
