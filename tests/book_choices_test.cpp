// The paragraph choice made for single books, kept across runs.

#include "data/BookChoices.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(BookChoices, RemembersEachBooksChoiceAcrossRuns)
{
    TempDir dir;
    const std::string file = dir.file("book_choices.cfg");
    {
        // An unknown book reads as PARAGRAPHS_AS_SET; true stores PARAGRAPHS_JOINED and false
        // PARAGRAPHS_LINES.
        BookChoices choices(file);
        EXPECT_EQ(choices.paragraphs("/mnt/sd/a.txt"), BookChoices::PARAGRAPHS_AS_SET);
        EXPECT_TRUE(choices.set_paragraphs("/mnt/sd/a.txt", true));
        EXPECT_TRUE(choices.set_paragraphs("/mnt/sd/my books/b.txt", false));
        // Changing a book's choice moves its entry after all others, so the newest is written
        // last.
        EXPECT_TRUE(choices.set_paragraphs("/mnt/sd/a.txt", false));
    }
    // One line per book, oldest first; the name is everything after the first space, so a space
    // inside it survives.
    EXPECT_EQ(test_files::read_file(file), "lines /mnt/sd/my books/b.txt\nlines /mnt/sd/a.txt\n");
    BookChoices again(file);
    EXPECT_EQ(again.paragraphs("/mnt/sd/a.txt"), BookChoices::PARAGRAPHS_LINES);
    EXPECT_EQ(again.paragraphs("/mnt/sd/my books/b.txt"), BookChoices::PARAGRAPHS_LINES);
    EXPECT_EQ(again.paragraphs("/mnt/sd/A.txt"), BookChoices::PARAGRAPHS_AS_SET) << "names are compared byte for byte";
    // A name holding a newline cannot fit on one line, so it is refused.
    EXPECT_FALSE(again.set_paragraphs("two\nlines", true));
}

TEST(BookChoices, KeepsTheNewestBooksAndSkipsDamagedLines)
{
    TempDir dir;
    const std::string file = dir.file("book_choices.cfg");
    // A good line, an unknown word, a word without a name, a blank line, an empty name, a CRLF
    // line and a last line without a newline; /a is named twice.
    test_files::write_file(file, "joined /a\nnonsense /b\njoined\n\nlines \njoined /c\r\nlines /a");
    BookChoices choices(file);
    EXPECT_EQ(choices.paragraphs("/a"), BookChoices::PARAGRAPHS_LINES) << "the later line wins";
    EXPECT_EQ(choices.paragraphs("/b"), BookChoices::PARAGRAPHS_AS_SET);

    // MAX_BOOKS + 1 new books push out the older entries, among them /a and /book0.
    for (int k = 0; k <= BookChoices::MAX_BOOKS; k++)
        choices.set_paragraphs("/book" + std::to_string(k), true);
    BookChoices again(file);
    EXPECT_EQ(again.paragraphs("/book0"), BookChoices::PARAGRAPHS_AS_SET);
    EXPECT_EQ(again.paragraphs("/book1"), BookChoices::PARAGRAPHS_JOINED);
    EXPECT_EQ(again.paragraphs("/book500"), BookChoices::PARAGRAPHS_JOINED);
    EXPECT_EQ(again.paragraphs("/a"), BookChoices::PARAGRAPHS_AS_SET);
}

TEST(BookChoices, AFileThatCannotBeWrittenKeepsTheChoiceForTheRun)
{
    TempDir dir;
    // The folder does not exist, so saving fails, yet the choice stays in memory for this run.
    BookChoices choices(dir.file("missing/folder/book_choices.cfg"));
    EXPECT_FALSE(choices.set_paragraphs("/a", true));
    EXPECT_EQ(choices.paragraphs("/a"), BookChoices::PARAGRAPHS_JOINED);

    // With no file name every save reports failure, but choices still hold for the run.
    BookChoices for_the_run("");
    EXPECT_FALSE(for_the_run.set_paragraphs("/a", true));
    EXPECT_EQ(for_the_run.paragraphs("/a"), BookChoices::PARAGRAPHS_JOINED);
}

}

namespace {

TEST(BookChoices, KeepsTheEncodingChosenBesideTheParagraphs)
{
    TempDir dir;
    const std::string file = dir.file("book_choices.cfg");
    {
        BookChoices choices(file);
        EXPECT_EQ(choices.encoding("/a.txt"), BookChoices::NO_ENCODING);
        // Encoding 1 is written as utf8 and 3 as utf16be after the paragraph word; 7 is refused.
        EXPECT_TRUE(choices.set_encoding("/a.txt", 1));
        EXPECT_TRUE(choices.set_paragraphs("/b.txt", true));
        EXPECT_TRUE(choices.set_paragraphs("/a.txt", false));
        EXPECT_TRUE(choices.set_encoding("/c d.txt", 3));
        EXPECT_FALSE(choices.set_encoding("/e.txt", 7));
    }
    // /a.txt moved last when its paragraphs changed; /c d.txt has only an encoding, so its
    // paragraph word is set.
    EXPECT_EQ(test_files::read_file(file), "joined /b.txt\nlines:utf8 /a.txt\nset:utf16be /c d.txt\n");
    BookChoices again(file);
    EXPECT_EQ(again.encoding("/a.txt"), 1);
    EXPECT_EQ(again.paragraphs("/a.txt"), BookChoices::PARAGRAPHS_LINES);
    EXPECT_EQ(again.encoding("/b.txt"), BookChoices::NO_ENCODING);
    EXPECT_EQ(again.encoding("/c d.txt"), 3);
    EXPECT_EQ(again.paragraphs("/c d.txt"), BookChoices::PARAGRAPHS_AS_SET);
    EXPECT_EQ(again.encoding("/e.txt"), BookChoices::NO_ENCODING);
}

// A damaged file of many thousand lines is read once, from its end: its newest 500 books are kept.
// A file larger than 500 books' lines could ever be was never written here and is not read.
TEST(BookChoices, ALongDamagedFileKeepsItsNewestBooksAndAHugeOneNone)
{
    TempDir dir;
    const std::string file = dir.file("book_choices.cfg");
    std::string damaged;
    // Lines cycle through 700 book names; every third line has an unknown word and is skipped.
    for (int k = 0; k < 20000; k++)
        damaged += (k % 3 == 0 ? "nonsense" : "joined:utf8") + std::string(" /book") + std::to_string(k % 700) + "\n";
    test_files::write_file(file, damaged);
    BookChoices choices(file);
    // The last lines name books 399, 397, 396 ... of the 700: the newest 500 reach back to book 0 and
    // wrap round to 600 and above.
    int kept = 0;
    for (int k = 0; k < 700; k++)
        kept += choices.paragraphs("/book" + std::to_string(k)) == BookChoices::PARAGRAPHS_JOINED;
    // Only MAX_BOOKS of the 700 names survive, all joined.
    EXPECT_EQ(kept, BookChoices::MAX_BOOKS);
    EXPECT_EQ(choices.encoding("/book398"), 1) << "the newest lines";
    EXPECT_TRUE(choices.set_paragraphs("/new.txt", false));
    const std::string written = test_files::read_file(file);
    // Saving rewrites the file with exactly MAX_BOOKS lines, so adding /new.txt dropped the oldest
    // book.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), BookChoices::MAX_BOOKS);

    // 3 << 20 is 3145728 bytes of x, beyond what the reader takes, so even /last is not read.
    test_files::write_file(file, "joined /first\n" + std::string(3 << 20, 'x') + "\njoined /last\n");
    BookChoices huge(file);
    EXPECT_EQ(huge.paragraphs("/last"), BookChoices::PARAGRAPHS_AS_SET);
}

}
