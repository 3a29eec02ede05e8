// The paragraph choice made for single books, kept across runs.

#include "data/BookChoices.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BookChoices, RemembersEachBooksChoiceAcrossRuns)
{
    TempDir dir;
    const std::string file = dir.file("book_choices.cfg");
    {
        BookChoices choices(file);
        EXPECT_EQ(choices.paragraphs("/mnt/sd/a.txt"), BookChoices::PARAGRAPHS_AS_SET);
        EXPECT_TRUE(choices.set_paragraphs("/mnt/sd/a.txt", true));
        EXPECT_TRUE(choices.set_paragraphs("/mnt/sd/my books/b.txt", false));
        EXPECT_TRUE(choices.set_paragraphs("/mnt/sd/a.txt", false));
    }
    EXPECT_EQ(test_files::read_file(file), "lines /mnt/sd/my books/b.txt\nlines /mnt/sd/a.txt\n");
    BookChoices again(file);
    EXPECT_EQ(again.paragraphs("/mnt/sd/a.txt"), BookChoices::PARAGRAPHS_LINES);
    EXPECT_EQ(again.paragraphs("/mnt/sd/my books/b.txt"), BookChoices::PARAGRAPHS_LINES);
    EXPECT_EQ(again.paragraphs("/mnt/sd/A.txt"), BookChoices::PARAGRAPHS_AS_SET) << "names are compared byte for byte";
    EXPECT_FALSE(again.set_paragraphs("two\nlines", true));
}

TEST(BookChoices, KeepsTheNewestBooksAndSkipsDamagedLines)
{
    TempDir dir;
    const std::string file = dir.file("book_choices.cfg");
    test_files::write_file(file, "joined /a\nnonsense /b\njoined\n\nlines \njoined /c\r\nlines /a");
    BookChoices choices(file);
    EXPECT_EQ(choices.paragraphs("/a"), BookChoices::PARAGRAPHS_LINES) << "the later line wins";
    EXPECT_EQ(choices.paragraphs("/b"), BookChoices::PARAGRAPHS_AS_SET);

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
    BookChoices choices(dir.file("missing/folder/book_choices.cfg"));
    EXPECT_FALSE(choices.set_paragraphs("/a", true));
    EXPECT_EQ(choices.paragraphs("/a"), BookChoices::PARAGRAPHS_JOINED);

    BookChoices for_the_run("");
    EXPECT_FALSE(for_the_run.set_paragraphs("/a", true));
    EXPECT_EQ(for_the_run.paragraphs("/a"), BookChoices::PARAGRAPHS_JOINED);
}

}
