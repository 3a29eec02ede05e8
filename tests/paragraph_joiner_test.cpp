// Source lines of wrapped books grouped into paragraphs.

#include "text/ParagraphJoiner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes each paragraph as its spans joined by one blank, one paragraph a line.
class JoinedText : public ParagraphSink {
public:
    explicit JoinedText(const std::string& book)
        : book(book)
    {
    }
    // Spans are byte ranges [begin, end) of the book. Joining them with one blank stands in for
    // the line break between source lines.
    void paragraph(const TextSpan* spans, int count) override
    {
        std::string joined;
        for (int k = 0; k < count; k++)
            joined += (k > 0 ? " " : "") + book.substr(spans[k].begin, spans[k].end - spans[k].begin);
        paragraphs.push_back(joined);
    }
    // Holds a reference, so the book must outlive this sink, as it does in join(), where both are
    // locals.
    const std::string& book;
    std::vector<std::string> paragraphs;
};

// Feeds the joiner one line at a time as byte offsets, leaving out the '\n' but keeping any '\r'.
// finish() then hands on the last paragraph.
std::vector<std::string> join(const std::string& book, int width)
{
    JoinedText out(book);
    const wrap_rule::Wrapping wrapping = { width, false };
    std::vector<TextSpan> spans;
    ParagraphJoiner joiner(reinterpret_cast<const unsigned char*>(book.data()), false, wrapping, out, spans);
    size_t begin = 0;
    for (;;) {
        // A book that ends in '\n' gives a last, empty line, which is why the expected lists end
        // with "".
        const size_t feed = book.find('\n', begin);
        const size_t end = feed == std::string::npos ? book.size() : feed;
        joiner.add_line(static_cast<uint32_t>(begin), static_cast<uint32_t>(end));
        if (feed == std::string::npos)
            break;
        begin = feed + 1;
    }
    joiner.finish();
    return out.paragraphs;
}

// Their lengths near 60 make each line count as wrapped at a width of 60, while a short line such
// as the verse stands alone.
const std::string LONG_1 = "It was late in the year when the keeper first saw the ship";    // 58
const std::string LONG_2 = "come round the point, low in the water and listing badly to";   // 59
const std::string LONG_3 = "the north, with no light showing at her mast or her stern.";      // 58

TEST(ParagraphJoiner, JoinsWrappedLinesAndKeepsShortOnesApart)
{
    const std::string book = "CHAPTER ONE\n"
                             "\n"
                             + LONG_1 + "  \n" + LONG_2 + "\n" + LONG_3 + "\n"
                             "\n"
                             "    The sea is calm tonight,\n"
                             "    The tide is full.\n"
                             "\n"
                             "  " + LONG_1 + "\n" + LONG_2 + "\n"
                             "  " + LONG_3 + "\n";
    // LONG_1's trailing blanks are dropped when it is joined. An indented line starts a new
    // paragraph, so the indented LONG_3 stands apart from the LONG_1 and LONG_2 before it.
    const std::vector<std::string> expected = {
        "CHAPTER ONE",
        "",
        LONG_1 + " " + LONG_2 + " " + LONG_3,
        "",
        "    The sea is calm tonight,",
        "    The tide is full.",
        "",
        "  " + LONG_1 + " " + LONG_2,
        "  " + LONG_3,
        "",
    };
    EXPECT_EQ(join(book, 60), expected);
}

TEST(ParagraphJoiner, TakesCarriageReturnsAndIndentedBlocksAsLineEnds)
{
    const std::string book = "    " + LONG_1 + " \r\n    " + LONG_2 + "\r\n    short\r\n";
    // CR LF lines are joined too, and the continued lines lose their four leading blanks. The '\r'
    // stays at the end of the last span, as in "short\r".
    const std::vector<std::string> expected = { "    " + LONG_1 + " " + LONG_2 + " short\r", "" };
    EXPECT_EQ(join(book, 60), expected);
}

TEST(ParagraphJoiner, HandsOnEveryLineAloneWhenNotWrappedOrCut)
{
    const std::string book = LONG_1 + "\n" + LONG_2 + "\n";
    // With a width of 0, no lines are joined.
    EXPECT_EQ(join(book, 0), (std::vector<std::string> { LONG_1, LONG_2, "" }));

    const std::string zero = LONG_1 + std::string(1, '\0') + "\n" + LONG_2 + "\n" + LONG_3;
    // The zero byte stays at the end of LONG_1's line, which is handed on alone, while LONG_2 and
    // LONG_3 are still joined.
    EXPECT_EQ(join(zero, 60), (std::vector<std::string> { LONG_1 + std::string(1, '\0'), LONG_2 + " " + LONG_3 }))
        << "a line with a zero byte neither goes on nor is gone on to";

    std::string huge;
    // About MAX_PARAGRAPH + 4000 bytes of wrapped lines: one cut makes two paragraphs, and the
    // empty last line makes three.
    for (size_t k = 0; k * LONG_1.size() < ParagraphJoiner::MAX_PARAGRAPH + 4000; k++)
        huge += LONG_1 + "\n";
    EXPECT_EQ(join(huge, 60).size(), 3u) << "a paragraph is cut at 64 KB";
}

}
