/*
 * Tests Bookmarks against its file on disk. add and remove write the file as lines of an offset, a
 * blank and the book's name, and a fresh object's load reads them back. A hand-edited file must
 * give only the lines that parse as a whole mark. A failed or refused add must leave both memory
 * and file as they were.
 */
#include "data/AtomicFile.h"
#include "data/Bookmarks.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using test_files::read_file;
using test_files::write_file;
using Offsets = std::vector<uint32_t>;

TEST(BookmarksTest, MarksAreKeptInOrderInTheFileAndReadBackAfterARestart)
{
    TempDir folder;
    const std::string path = folder.file("bookmarks.dat");
    {
        Bookmarks marks(path);
        marks.load();
        EXPECT_TRUE(marks.add("books/b.txt", 300));
        EXPECT_TRUE(marks.add("books/a book.txt", 70));
        EXPECT_TRUE(marks.add("books/b.txt", 5));
        // Adding an offset already marked for that book returns false. of returns offsets
        // ascending whatever the order they were added in: 300 then 5 gives 5, 300.
        EXPECT_FALSE(marks.add("books/b.txt", 300)) << "a mark is kept once";
        EXPECT_EQ(marks.of("books/b.txt"), (Offsets { 5, 300 }));
    }
    // Lines are ordered by name and then by offset, so "books/a book.txt" comes first although it
    // was added second. The blank inside that name is kept.
    EXPECT_EQ(read_file(path), "70 books/a book.txt\n5 books/b.txt\n300 books/b.txt\n");

    Bookmarks again(path);
    again.load();
    EXPECT_EQ(again.of("books/a book.txt"), (Offsets { 70 }));
    EXPECT_EQ(again.of("books/b.txt"), (Offsets { 5, 300 }));
    EXPECT_TRUE(again.of("books/B.txt").empty()) << "names are compared byte for byte";
    EXPECT_TRUE(again.has("books/b.txt", 5));
    EXPECT_TRUE(again.remove("books/b.txt", 5));
    EXPECT_FALSE(again.remove("books/b.txt", 5));
    EXPECT_FALSE(again.has("books/b.txt", 5));
    // remove rewrites the file at once, without waiting for the object to be destroyed.
    EXPECT_EQ(read_file(path), "70 books/a book.txt\n300 books/b.txt\n");
}

TEST(BookmarksTest, AFileEditedByHandGivesTheMarksItCanAndNoMore)
{
    TempDir folder;
    const std::string path = folder.file("bookmarks.dat");
    write_file(path,
        "300 books/b.txt\n"
        "\n"
        "not a mark\n"
        "12\n"                       // no book
        "12 \n"                      // an empty name
        "-4 books/b.txt\n"
        " 7 books/b.txt\n"
        "1073741823 books/b.txt\n"   // the largest offset
        "1073741824 books/b.txt\n"   // beyond any book
        "4294967300 books/b.txt\n"   // 4 if the number wrapped around at 32 bits
        "99999999999999999999 books/b.txt\n"
        "5 books/b.txt\n"
        "300 books/b.txt\n"          // twice
        "8 books/with  two blanks.txt\r\n"
        "9 books/last.txt");
    Bookmarks marks(path);
    marks.load();
    // Of the b.txt lines only 300, 5 and 1073741823 survive. Negative, blank-led, too large and
    // overflowing numbers are dropped rather than clamped or wrapped, and the second 300 is kept
    // once.
    EXPECT_EQ(marks.of("books/b.txt"), (Offsets { 5, 300, 1073741823 }));
    // Only the newline ends a line, so a CRLF line keeps the carriage return as the name's last
    // byte. A last line without a newline still counts.
    EXPECT_EQ(marks.of("books/with  two blanks.txt\r"), (Offsets { 8 }));
    EXPECT_EQ(marks.of("books/last.txt"), (Offsets { 9 }));

    write_file(path, "");
    // Loading an empty file drops the marks held from the earlier load instead of merging with
    // them.
    marks.load();
    EXPECT_TRUE(marks.of("books/b.txt").empty());
}

TEST(BookmarksTest, AFailedWriteKeepsWhatTheFileHolds)
{
    TempDir folder;
    Bookmarks marks(folder.file("no such folder/bookmarks.dat"));
    marks.load();
    // The parent folder does not exist, so the write fails. add reports it, and the mark is not
    // kept in memory either.
    EXPECT_FALSE(marks.add("books/a.txt", 1));
    EXPECT_TRUE(marks.of("books/a.txt").empty());

    Bookmarks fine(folder.file("bookmarks.dat"));
    EXPECT_FALSE(fine.add("books/a\nb.txt", 1)) << "a name that would break the file";
    EXPECT_FALSE(fine.add("", 1));
    EXPECT_FALSE(fine.add("books/a.txt", Bookmarks::MAX_OFFSET + 1));
    // fine is never loaded, and its three adds are refused before anything is written, so the
    // temporary file the atomic write would use holds nothing.
    EXPECT_EQ(read_file(util::atomic_temp_name(folder.file("bookmarks.dat"))), "");
}

}
