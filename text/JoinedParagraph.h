#pragma once

#include "text/ParagraphJoiner.h"

#include <vector>

class LineBreaker;
class LineIndex;

// Lays out a paragraph joined from several source lines. Its spans are copied, one blank between
// each two, into a buffer that is reused from paragraph to paragraph, laid out there, and the new
// lines' offsets moved back into the book's bytes: a laid-out line that runs over a joint then
// holds the joint's line end and blanks, which are drawn as the one blank they stand for.
class JoinedParagraph {
public:
    JoinedParagraph() { }

    // Throws std::bad_alloc when memory runs out; the lines added so far stay.
    void lay_out(LineBreaker& breaker, LineIndex& index, const unsigned char* bytes, const TextSpan* spans, int count,
        bool indent);
    // Frees the buffers kept for the next paragraph.
    void release();

private:
    // Moves the offsets of lines `first` on from the joined text back into the book.
    void move_back(LineIndex& index, int first) const;

    JoinedParagraph(const JoinedParagraph&);
    JoinedParagraph& operator=(const JoinedParagraph&);

    std::vector<unsigned char> joined;
    // Where each span begins in `joined`, then an offset past them all; and how much further on
    // each span lies in the book.
    std::vector<uint32_t> starts;
    std::vector<uint32_t> shifts;
};
