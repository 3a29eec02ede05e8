/*
 * Tests History, the list of recently read files kept in history.dat in the working folder, one
 * line per file: a percentage, one blank, then the full path. Each add moves a listed path to the
 * end or appends a new one, keeps the five newest and writes the whole file at once; the list in
 * memory is then exactly what was written. load reads every line, however many there are. The
 * tests cover number formatting that ignores both the C++ and the C numeric locale, atof-style
 * parsing, and a failed write that leaves the file alone and reloads it.
 */
#include "data/AtomicFile.h"
#include "data/History.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <vector>
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

using test_files::read_file;
using test_files::write_file;

// Collects the names in index order, where index 0 is the oldest entry.
std::vector<std::string> names_of(const History& history)
{
    std::vector<std::string> names;
    for (int i = 0; i < history.get_item_count(); i++)
        names.push_back(history.get_item_filename(i));
    return names;
}

// The history file is found relative to the working folder, so every test runs in a fresh one.
class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        old_folder = fs::current_path();
        // Works inside the TempDir so history.dat lands there; TearDown switches back before the
        // TempDir member is destroyed, so the current folder is never the one being removed.
        fs::current_path(folder.path());
    }
    void TearDown() override { fs::current_path(old_folder); }

    TempDir folder;
    fs::path old_folder;
};

}

TEST_F(HistoryTest, MissingFileGivesAnEmptyHistory)
{
    History history;
    // Nothing is read at construction, and load on a missing file leaves the list empty rather
    // than failing.
    EXPECT_EQ(history.get_item_count(), 0);
    history.load();
    EXPECT_EQ(history.get_item_count(), 0);
}

TEST_F(HistoryTest, KeepsTheFiveNewestFilesOldestFirst)
{
    History history;
    // Six adds with percentages 10 to 60; the first one, book1 at 10, falls out of the five kept.
    for (int i = 1; i <= 6; i++)
        history.add("/mnt/sd/book" + std::to_string(i) + ".txt", static_cast<float>(i * 10));

    std::vector<std::string> expected { "/mnt/sd/book2.txt", "/mnt/sd/book3.txt", "/mnt/sd/book4.txt",
        "/mnt/sd/book5.txt", "/mnt/sd/book6.txt" };
    EXPECT_EQ(names_of(history), expected);
    // Every add writes the file at once; there is no separate save call.
    EXPECT_EQ(read_file("history.dat"),
        "20 /mnt/sd/book2.txt\n30 /mnt/sd/book3.txt\n40 /mnt/sd/book4.txt\n50 /mnt/sd/book5.txt\n60 /mnt/sd/book6.txt\n");

    History reread;
    reread.load();
    EXPECT_EQ(names_of(reread), expected);
    EXPECT_FLOAT_EQ(reread.get_item_percent(4), 60);
}

TEST_F(HistoryTest, RecordingAListedFileMovesItToTheEndWithTheNewPosition)
{
    History history;
    history.add("/a.txt", 10);
    history.add("/b.txt", 20);
    history.add("/c.txt", 30);
    // Adding /a.txt again removes its old entry instead of keeping a duplicate, and its position
    // becomes 0.
    history.add("/a.txt", 0);

    EXPECT_EQ(names_of(history), (std::vector<std::string> { "/b.txt", "/c.txt", "/a.txt" }));
    EXPECT_FLOAT_EQ(history.get_item_percent(2), 0);
    EXPECT_EQ(read_file("history.dat"), "20 /b.txt\n30 /c.txt\n0 /a.txt\n");
}

TEST_F(HistoryTest, FileNamesAreKeptWholeAndComparedByteForByte)
{
    History history;
    history.add("/mnt/sd/my books/A Tale  of two.txt", 12.5f);
    history.add("/mnt/sd/my books/a tale  of two.txt", 40);
    // The names differ only in case, so both are kept; the third add moves the upper-case one to
    // the end with 50, and the double blank survives.
    history.add("/mnt/sd/my books/A Tale  of two.txt", 50);

    EXPECT_EQ(names_of(history),
        (std::vector<std::string> { "/mnt/sd/my books/a tale  of two.txt", "/mnt/sd/my books/A Tale  of two.txt" }));
    EXPECT_EQ(read_file("history.dat"), "40 /mnt/sd/my books/a tale  of two.txt\n50 /mnt/sd/my books/A Tale  of two.txt\n");
}

TEST_F(HistoryTest, PercentagesAreWrittenWithSixSignificantDigits)
{
    struct Case {
        float percent;
        const char* written;
        float read_back;
    };
    // The output follows printf's %g: 99.99999 rounds to "100" and 1234567 becomes "1.23457e+06",
    // which reads back as 1234570. The value kept in memory is what the file holds, not what was
    // passed.
    const Case cases[] = {
        { 0, "0", 0 },
        { 12.5f, "12.5", 12.5f },
        { 33.333333f, "33.3333", 33.3333f },
        { 42.857143f, "42.8571", 42.8571f },
        { 99.99999f, "100", 100 },
        { 100, "100", 100 },
        { 1e-05f, "1e-05", 1e-05f },
        { 0.000123456f, "0.000123456", 0.000123456f },
        { 1234567, "1.23457e+06", 1234570 },
        { -2.5f, "-2.5", -2.5f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        History history;
        // A fresh History starts empty and never loads, so each add replaces the file with a
        // single line.
        history.add("/book.txt", c.percent);
        EXPECT_EQ(read_file("history.dat"), std::string(c.written) + " /book.txt\n");
        ASSERT_EQ(history.get_item_count(), 1);
        EXPECT_EQ(history.get_item_percent(0), c.read_back);
    }
}

TEST_F(HistoryTest, ReadsLinesAsAtofReadsTheirNumbers)
{
    struct Case {
        const char* line;
        float percent;
        const char* filename;
    };
    // The percentage is whatever atof takes from the start of the line, including leading
    // whitespace, hex and exponents. The name is everything after the first blank, or the whole
    // line if there is none. So "7  /two blanks.txt" keeps one blank in its name, and "12.5" is
    // both the number and the name.
    const Case cases[] = {
        { "42.5 /mnt/sd/a b.txt", 42.5f, "/mnt/sd/a b.txt" },
        { "7  /two blanks.txt", 7, " /two blanks.txt" },
        { "12.5", 12.5f, "12.5" },
        { "notes", 0, "notes" },
        { " /leading blank.txt", 0, "/leading blank.txt" },
        { "3.5abc /x", 3.5f, "/x" },
        { "\t8 /tab before the number", 8, "/tab before the number" },
        { "1e2 /exp", 100, "/exp" },
        { ".5e-1 /short", 0.05f, "/short" },
        { "0x10 /hex", 16, "/hex" },
        { "-3 /negative", -3, "/negative" },
        { "50 /dos line\r", 50, "/dos line\r" },
        { "1e999 /huge", INFINITY, "/huge" },
        { "-1e39 /beyond float", -INFINITY, "/beyond float" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        write_file("history.dat", std::string(c.line) + "\n");
        History history;
        history.load();
        ASSERT_EQ(history.get_item_count(), 1);
        // The comparison is exact, so overflow has to give infinities of the right sign, as atof
        // does.
        EXPECT_EQ(history.get_item_percent(0), c.percent);
        EXPECT_EQ(history.get_item_filename(0), c.filename);
    }
}

TEST_F(HistoryTest, NotANumberIsReadAsAtofReadsIt)
{
    // Whoever uses the percentage guards against this; the history keeps what the file says.
    write_file("history.dat", "nan /a\ninf /b\n");
    History history;
    history.load();
    ASSERT_EQ(history.get_item_count(), 2);
    // A NaN or infinite percentage is kept as read, not rejected or clamped.
    EXPECT_TRUE(std::isnan(history.get_item_percent(0)));
    EXPECT_EQ(history.get_item_percent(1), INFINITY);
}

TEST_F(HistoryTest, EmptyLinesAreSkippedAndTheLastLineNeedsNoLineFeed)
{
    struct Case {
        const char* file;
        std::vector<std::string> names;
    };
    // Empty lines anywhere are skipped, and a missing final line feed still yields the last entry;
    // an empty file and a lone line feed both give no entries.
    const Case cases[] = {
        { "1 /a\n2 /b", { "/a", "/b" } },
        { "1 /a\n2 /b\n\n", { "/a", "/b" } },
        { "\n\n1 /a\n\n\n2 /b\n", { "/a", "/b" } },
        { "", {} },
        { "\n", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.file)));
        write_file("history.dat", c.file);
        History history;
        history.load();
        EXPECT_EQ(names_of(history), c.names);
    }
}

TEST_F(HistoryTest, HandWrittenLongFileIsReadWholeAndCutToFiveOnTheNextRecord)
{
    std::string file;
    for (int i = 1; i <= 8; i++)
        file += std::to_string(i) + " /book" + std::to_string(i) + "\n";
    write_file("history.dat", file);

    History history;
    history.load();
    // load keeps all eight entries; the cut to five happens only when add writes.
    EXPECT_EQ(history.get_item_count(), 8);

    history.add("/book2", 99);
    // /book2 moves to the end, giving eight entries, and the three oldest, /book1, /book3 and
    // /book4, are dropped.
    EXPECT_EQ(read_file("history.dat"), "5 /book5\n6 /book6\n7 /book7\n8 /book8\n99 /book2\n");
    EXPECT_EQ(names_of(history), (std::vector<std::string> { "/book5", "/book6", "/book7", "/book8", "/book2" }));
}

TEST_F(HistoryTest, ListFollowsTheFileAfterEveryRecord)
{
    History history;
    history.add("/a", 1);
    // Someone else changed the file in the meantime: the next record starts from the list in
    // memory, and the list is then exactly what was written.
    write_file("history.dat", "5 /z\n");
    // The /z line is ignored because add starts from the list in memory, not from rereading the
    // file.
    history.add("/b", 2);
    EXPECT_EQ(read_file("history.dat"), "1 /a\n2 /b\n");
    EXPECT_EQ(names_of(history), (std::vector<std::string> { "/a", "/b" }));
}

TEST_F(HistoryTest, FailedWriteKeepsTheFileAndReloadsWhatItHolds)
{
    write_file("history.dat", "10 /a\n20 /b\n");
    History history;
    history.load();
    // A non-empty directory at the atomic temp name stands in the way of the temporary file, so
    // this add's write fails.
    fs::create_directory(util::atomic_temp_name("history.dat"));
    write_file(util::atomic_temp_name("history.dat") + "/keep", "x");

    history.add("/c", 30);
    EXPECT_EQ(read_file("history.dat"), "10 /a\n20 /b\n");
    // After the failure the list is reloaded from the untouched file, so /c is gone from memory as
    // well.
    EXPECT_EQ(names_of(history), (std::vector<std::string> { "/a", "/b" }));
}

TEST_F(HistoryTest, PercentagesDoNotDependOnTheUsersLocale)
{
    // A C++ locale whose decimal mark is a comma, as a German user's would be.
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // std::locale::global returns the previous locale, which is put back right after the adds and
    // before any check.
    std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    History history;
    history.add("/book.txt", 33.333333f);
    // 1234.5 must be written with neither the comma decimal mark nor a thousands separator.
    history.add("/other.txt", 1234.5f);
    std::locale::global(saved);

    EXPECT_EQ(read_file("history.dat"), "33.3333 /book.txt\n1234.5 /other.txt\n");
    EXPECT_FLOAT_EQ(history.get_item_percent(0), 33.3333f);
}

TEST_F(HistoryTest, PercentagesDoNotDependOnTheCLibrarysNumericLocale)
{
    // Build a tiny locale with a comma as decimal mark in the temporary folder.
    fs::create_directory("locales");
    write_file("comma.def", "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n");
    // Only a shell that cannot start skips here; a failed localedef shows up below as setlocale
    // failing.
    if (std::system("localedef -c -i comma.def -f ANSI_X3.4-1968 locales/comma >/dev/null 2>&1") == -1)
        GTEST_SKIP() << "localedef cannot run";
    std::string saved_locpath = getenv("LOCPATH") ? getenv("LOCPATH") : "";
    // Makes glibc look up the locale named "comma" in the temporary folder.
    setenv("LOCPATH", (fs::current_path() / "locales").c_str(), 1);
    std::string saved = setlocale(LC_NUMERIC, nullptr);
    bool switched = setlocale(LC_NUMERIC, "comma") != nullptr;
    // Confirms that atof now really expects a comma, otherwise the test would prove nothing and is
    // skipped.
    if (switched && std::atof("2,5") != 2.5) {
        setlocale(LC_NUMERIC, saved.c_str());
        switched = false;
    }
    if (!switched)
        GTEST_SKIP() << "no locale with a comma as decimal mark";

    write_file("history.dat", "12.75 /a\n");
    History history;
    history.load();
    // -1 marks a load that did not give exactly one entry, so the check below fails instead of
    // indexing out of range.
    float read = history.get_item_count() == 1 ? history.get_item_percent(0) : -1;
    history.add("/b", 2.5f);
    std::string written = read_file("history.dat");
    // The numeric locale and LOCPATH are restored before any check, so the rest of the test run
    // sees the old settings.
    setlocale(LC_NUMERIC, saved.c_str());
    if (saved_locpath.empty())
        unsetenv("LOCPATH");
    else
        setenv("LOCPATH", saved_locpath.c_str(), 1);

    EXPECT_EQ(read, 12.75f);
    EXPECT_EQ(written, "12.75 /a\n2.5 /b\n");
}
