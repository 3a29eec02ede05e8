#include "text/LineStarts.h"

namespace line_starts {

namespace {

// How far back the lines above the place begin, and how far a line feed or a blank line is looked
// for before them.
const size_t LINES_ABOVE = 2048;
const size_t FARTHEST_FEED = 64 * 1024;
const size_t FARTHEST_BLANK = 16 * 1024;

// The beginning of the line that holds byte `at`, looking back no farther than `limit`; NONE when
// its line feed lies farther back.
size_t line_begin(const unsigned char* bytes, size_t at, size_t limit)
{
    for (size_t k = at; k > limit; k--) {
        if (bytes[k - 1] == '\n')
            return k;
    }
    return limit == 0 ? 0 : NONE;
}

bool blank(const unsigned char* bytes, size_t begin, size_t end)
{
    for (size_t k = begin; k < end; k++) {
        if (bytes[k] != ' ' && bytes[k] != '\t' && bytes[k] != '\r')
            return false;
    }
    return true;
}

}

size_t sure_before(const unsigned char* bytes, size_t offset, bool joined)
{
    const size_t at = offset > LINES_ABOVE ? offset - LINES_ABOVE : 0;
    const size_t start = line_begin(bytes, at, at > FARTHEST_FEED ? at - FARTHEST_FEED : 0);
    if (!joined || start == NONE || start == 0)
        return start;
    // A paragraph begins after a blank line; the line before `start` ends at start - 1.
    const size_t limit = start > FARTHEST_BLANK ? start - FARTHEST_BLANK : 0;
    for (size_t end = start - 1;;) {
        const size_t begin = line_begin(bytes, end, limit);
        if (begin == NONE)
            return NONE;
        if (blank(bytes, begin, end))
            return end + 1;
        if (begin == 0)
            return 0;
        end = begin - 1;
    }
}

}
