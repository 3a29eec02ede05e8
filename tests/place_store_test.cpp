/*
 * Tests for PlaceStore, which keeps a reading place per book name, and for Place, which holds a
 * byte offset and a per cent in hundredths. Each test writes with save() and then checks the file
 * through reread(), a fresh store that calls load(), as the next run would. Together the tests
 * cover these rules: only the newest KEPT books survive, names and places come back byte for byte
 * under a "vellum places 1" header, and any damaged file loads as no places at all. They also
 * check that a failed write leaves the old file and no temporary file behind.
 */
#include "data/AtomicFile.h"
#include "data/PlaceStore.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>

namespace fs = std::filesystem;
using test_files::read_file;
using test_files::write_file;

namespace {

// Every name has a space in it, so stored names with blanks are exercised throughout.
std::string book(int i) { return "/mnt/sd/books/book " + std::to_string(i) + ".txt"; }

// A store read afresh from the file, as the next run sees it.
PlaceStore reread(const std::string& path)
{
    // Nothing from the writing store's memory carries over, so only what the file holds is seen.
    PlaceStore store(path);
    store.load();
    return store;
}

}

TEST(PlaceStore, FiveHundredAndOneBooksKeepTheNewestFiveHundred)
{
    TempDir dir;
    const std::string path = dir.file("places.dat");
    PlaceStore store(path);
    for (int i = 1; i <= 501; i++)
        store.remember(book(i), Place(static_cast<uint32_t>(i * 1000), i));
    ASSERT_TRUE(store.save());

    PlaceStore next = reread(path);
    ASSERT_EQ(next.get_count(), PlaceStore::KEPT);
    // Index 0 is the oldest book kept and the last index is the newest.
    EXPECT_EQ(next.get_book(0), book(2));
    EXPECT_EQ(next.get_book(499), book(501));
    Place place;
    EXPECT_FALSE(next.find(book(1), &place));
    ASSERT_TRUE(next.find(book(2), &place));
    EXPECT_EQ(place.offset, 2000u);
    ASSERT_TRUE(next.find(book(501), &place));
    EXPECT_EQ(place.offset, 501000u);
    EXPECT_EQ(place.hundredths, 501);

    // Reading a book again makes it the newest, so it is the last to go: book 3 goes, then 4.
    next.remember(book(2), Place(7, 8));
    next.remember(book(502), Place(9, 10));
    // Traced: after book 2 is read again the order is 3..501, 2; book 502 pushes out 3, giving
    // 4..501, 2, 502, so book 2 sits at index 498.
    EXPECT_EQ(next.get_book(0), book(4));
    EXPECT_EQ(next.get_book(498), book(2));
    ASSERT_TRUE(next.find(book(2), &place));
    EXPECT_EQ(place.offset, 7u);
}

TEST(PlaceStore, PlacesSurviveTheFileWhole)
{
    TempDir dir;
    const std::string path = dir.file("places.dat");
    // Doubled and leading blanks, Latin-1 bytes, UTF-8 bytes and a relative path; the places span
    // 0 to the largest 32-bit offset and a full 10000 hundredths.
    const std::string names[] = { "/a b/c  d.txt", "/caf\xe9 ni\xf1o.txt", "/caf\xc3\xa9.txt", "relative.txt", " lead" };
    const Place kept[] = { Place(0, 0), Place(4294967295u, 10000), Place(123456, 4257), Place(1, 1), Place(2, 2) };
    PlaceStore store(path);
    for (int i = 0; i < 5; i++)
        store.remember(names[i], kept[i]);
    ASSERT_TRUE(store.save());
    // The header is exactly these 16 bytes.
    EXPECT_EQ(read_file(path).substr(0, 16), "vellum places 1\n");

    PlaceStore next = reread(path);
    ASSERT_EQ(next.get_count(), 5);
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(names[i]);
        Place place;
        ASSERT_TRUE(next.find(names[i], &place));
        EXPECT_EQ(place.offset, kept[i].offset);
        EXPECT_EQ(place.hundredths, kept[i].hundredths);
    }
    // Names are compared byte for byte.
    Place place;
    // Only the case differs from the first name.
    EXPECT_FALSE(next.find("/A B/c  d.txt", &place));
}

TEST(PlaceStore, NamesThatCannotBeWrittenOnALineAreNotHeld)
{
    // save() is never called, so the path is never touched.
    PlaceStore store("unused");
    store.remember("two\nlines", Place(1, 1));
    // The explicit length of 9 keeps the zero byte inside the string.
    store.remember(std::string("zero\0byte", 9), Place(1, 1));
    store.remember("", Place(1, 1));
    EXPECT_EQ(store.get_count(), 0);
}

TEST(PlaceStore, PerCentBecomesHundredthsHeldToTheBook)
{
    const struct {
        float percent;
        int hundredths;
    } cases[] = {
        { 0.0f, 0 }, { 42.567f, 4257 }, { 99.994f, 9999 }, { 100.0f, 10000 }, { 150.0f, 10000 },
        { -3.0f, 0 }, { NAN, 0 }, { INFINITY, 10000 }, { -INFINITY, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        // Values round to the nearest hundredth, for example 42.567 gives 4256.7 and then 4257,
        // and clamp to 0..10000; NaN gives 0.
        EXPECT_EQ(Place::hundredths_of(c.percent), c.hundredths);
    }
    // percent() divides the hundredths by 100.
    EXPECT_FLOAT_EQ(Place(0, 4257).percent(), 42.57f);
}

TEST(PlaceStore, MissingOrDamagedFileGivesNoPlaces)
{
    // Each line is an offset, one blank, the hundredths, one blank and the name.
    const std::string good = "vellum places 1\n10 20 /a.txt\n";
    const struct {
        const char* what;
        std::string contents;
    } cases[] = {
        { "empty", "" },
        { "another file's header", "vellum places 2\n10 20 /a.txt\n" },
        { "no header", "10 20 /a.txt\n" },
        { "last line cut short", good + "30 40 /b.txt" },
        { "offset not a number", good + "x 40 /b.txt\n" },
        { "offset beyond 32 bits", good + "4294967296 40 /b.txt\n" },
        { "offset with a sign", good + "-1 40 /b.txt\n" },
        { "per cent beyond the book", good + "30 10001 /b.txt\n" },
        { "per cent missing", good + "30 /b.txt\n" },
        { "no name", good + "30 40 \n" },
        { "name with a zero byte", good + std::string("30 40 /b\0.txt\n", 14) },
        { "two blanks between the numbers", good + "30  40 /b.txt\n" },
        { "an empty line", good + "\n" },
        { "random bytes", std::string("vellum places 1\n\xff\xfe\x00\x01 2 3", 24) },
        { "larger than any store written", "vellum places 1\n" + std::string(3 * 1024 * 1024, 'x') },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("places.dat");
        write_file(path, c.contents);
        PlaceStore store(path);
        // This place is held before load(), so the check also shows that a damaged file clears
        // earlier entries and keeps none of its own well-formed lines.
        store.remember("/held before.txt", Place(1, 1));
        store.load();
        EXPECT_EQ(store.get_count(), 0);
        Place place;
        EXPECT_FALSE(store.find("/a.txt", &place));
    }

    // The well-formed start of those files reads as it should, and so do a missing file and a
    // folder in the file's place (no places, no failure).
    TempDir dir;
    write_file(dir.file("good"), good);
    EXPECT_EQ(reread(dir.file("good")).get_count(), 1);
    EXPECT_EQ(reread(dir.file("missing")).get_count(), 0);
    // A directory at the path loads as an empty store.
    fs::create_directory(dir.file("folder"));
    EXPECT_EQ(reread(dir.file("folder")).get_count(), 0);
}

// The write goes to a temporary file renamed over the old one: cut short, as by a full card, it
// leaves the old store whole and no temporary file behind; one left by an earlier crash is replaced.
TEST(PlaceStore, WritesReplaceTheFileInOneStep)
{
    TempDir dir;
    const std::string path = dir.file("places.dat");
    PlaceStore store(path);
    store.remember("/old.txt", Place(5, 6));
    ASSERT_TRUE(store.save());
    const std::string old_contents = read_file(path);

    for (int i = 0; i < 300; i++)
        store.remember(book(i), Place(static_cast<uint32_t>(i), i));
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, going past RLIMIT_FSIZE makes the write fail with an error instead of
    // ending the test process.
    void (*saved_handler)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, so the saved limits can be put back afterwards.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = store.save();
    // The limit and the handler are restored before any check, so later writes in this test run
    // unlimited.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, saved_handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(read_file(path), old_contents);
    EXPECT_FALSE(fs::exists(util::atomic_temp_name(path)));
    EXPECT_EQ(reread(path).get_count(), 1);

    // This stands for a temporary file left by a crashed run; the next save must overwrite it and
    // rename it away.
    write_file(util::atomic_temp_name(path), "half written by a crashed run");
    ASSERT_TRUE(store.save());
    EXPECT_FALSE(fs::exists(util::atomic_temp_name(path)));
    // 301 is /old.txt plus books 0 through 299.
    EXPECT_EQ(reread(path).get_count(), 301);
}
