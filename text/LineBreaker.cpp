#include "text/LineBreaker.h"

#include "graphics/Encoding.h"
#include "graphics/Unicode.h"
#include "text/LineIndex.h"
#include "text/LineLength.h"
#include "text/ParagraphJoiner.h"

#include <cstddef>

namespace {

const unsigned short SPACE = 0x20;
const int INDENT_SPACES = 3;
const uint32_t NO_BREAK = 0xFFFFFFFFu;
// A width that no line has room for.
const uint32_t NO_WIDTH_FITS = 0xFFFFFFFFu;

// Decodes the UTF-8 sequence that begins with the byte at i (0xC0 or above), reading no further
// than `end`; two-byte sequences, the accented letters, are taken here without a call.
inline unsigned int decode(const unsigned char* bytes, uint32_t i, uint32_t end, uint32_t* used)
{
    if (bytes[i] < 0xE0 && end - i >= 2) {
        *used = 2;
        return ((bytes[i] & 0x1Fu) << 6) | (bytes[i + 1] & 0x3Fu);
    }
    int n = 0;
    unsigned int c = util::utf8_decode_one(bytes + i, static_cast<int>(end - i), &n);
    *used = static_cast<uint32_t>(n);
    return c;
}

// Takes the joint at byte i, the end of the span `span`, as one blank: moves on to the next span,
// whose end `end` becomes, and says how many bytes the joint takes. One function for every joint
// the line breaker meets, the span passed by reference: so written, the loop measured fewer
// instructions than with the steps written out in place.
unsigned int take_joint(const TextSpan*& span, uint32_t i, uint32_t* used, uint32_t* end)
{
    ++span;
    *used = span->begin - i;
    *end = span->end;
    return SPACE;
}

// The line being filled: it starts at byte `first` after `lead` indentation spaces, holds `count`
// characters (the indentation among them) and nothing yet when `empty`, and has `room` pixels left
// (negative on a column of negative width).
struct OpenLine {
    uint32_t first;
    int lead;
    int count;
    int room;
    bool empty;

    // Ends the line at byte `end` and starts the next, empty and with the whole column, at `next`.
    inline void end_at(LineIndex& index, uint32_t end, bool utf8, bool justifiable, uint32_t next, int max_width)
    {
        index.push(first, lead, end, utf8, justifiable);
        lead = 0;
        count = 0;
        first = next;
        room = max_width;
        empty = true;
    }
};

}

LineBreaker::LineBreaker(const unsigned short* widths, int max_width, int encoding, LineIndex& index, bool trim_starts)
    : widths(widths)
    , max_width(max_width)
    , utf8(encoding == ENCODING_UTF8)
    , trim_starts(trim_starts)
    , index(index)
    , joined_spans(NULL)
    , last_joined_span(NULL)
    , lay_out_joined_in(utf8 ? (trim_starts ? &LineBreaker::lay_out_in<true, true, true> : &LineBreaker::lay_out_in<true, true, false>)
                             : (trim_starts ? &LineBreaker::lay_out_in<false, true, true> : &LineBreaker::lay_out_in<false, true, false>))
{
    for (int b = 0; b < 256; b++)
        quick_widths[b] = utf8 && b >= 0xC0 ? NO_WIDTH_FITS : widths[b];
}

void LineBreaker::lay_out(const unsigned char* bytes, uint32_t begin, uint32_t end, bool indent)
{
    if (utf8 && trim_starts)
        lay_out_in<true, false, true>(bytes, begin, end, indent);
    else if (utf8)
        lay_out_in<true, false, false>(bytes, begin, end, indent);
    else if (trim_starts)
        lay_out_in<false, false, true>(bytes, begin, end, indent);
    else
        lay_out_in<false, false, false>(bytes, begin, end, indent);
}

void LineBreaker::lay_out_joined(const unsigned char* bytes, const TextSpan* spans, int count, bool indent)
{
    joined_spans = spans;
    last_joined_span = spans + count - 1;
    (this->*lay_out_joined_in)(bytes, spans[0].begin, last_joined_span->end, indent);
}

// A break falls after the last letter of a word: `break_at` is the byte of the space that follows
// it, noted before the fit test, so that a space which itself does not fit still ends the line after
// that word. When a character does not fit, the line ends at the last break (dropping that one
// space) and the characters after it carry their widths over to the next line, or, with no break,
// the character begins the next line; a character wider than a whole line goes alone on a line, so
// that the layout always moves on.
//
// In a joined paragraph the runs of one-byte characters stop at each joint, the end of the span
// being laid out, and the joint is taken as one blank whose bytes reach to the next span. The last
// span ends where the text does, so its end is never taken for a joint.
template <bool UTF8, bool JOINED, bool TRIM>
void LineBreaker::lay_out_in(const unsigned char* bytes, uint32_t begin, uint32_t end, bool indent)
{
    // In a joined paragraph `end` is the end of the span being laid out, where its joint begins,
    // and the text's end once the last span is reached.
    const TextSpan* span = joined_spans;
    // The last span is read from the breaker each time rather than kept in a local: the loop's own
    // variables need the registers more (measured: a local cost 0.4 instructions a byte).
    if (JOINED)
        end = span->end;
    const unsigned short* width = widths;
    OpenLine line = { begin, 0, 0, max_width, true };
    bool after_space = false;
    // The space of the last break, the byte after it, and the room and characters the line had
    // just after it.
    uint32_t break_at = NO_BREAK;
    uint32_t after_break = 0;
    int room_after_break = 0;
    int count_after_break = 0;
    // The span that holds the byte after the last break; and, with trim_starts, whether the line
    // begun at a break still drops the blanks it would begin with.
    const TextSpan* span_after_break = span;
    bool trimming = false;
    // The last character went alone on a line; if it was the text's last, no line follows.
    bool alone = false;

    // A sequence that decodes to 0 ends the text, as a zero byte does; this matters before the
    // indentation when it is the text's first character. In a joined paragraph it ends only the
    // text of its own source line: the paragraph goes on at the next joint.
    if (UTF8 && begin < end && bytes[begin] >= 0xC0) {
        uint32_t used = 0;
        if (decode(bytes, begin, end, &used) == 0)
            end = begin;
    }

    // The indentation: spaces after spaces are never a break, so only a column narrower than a
    // space cuts them.
    const int space_width = width[SPACE];
    for (int k = 0; indent && k < INDENT_SPACES; k++) {
        if (space_width > line.room && !line.empty)
            line.end_at(index, line.first, UTF8, false, line.first, max_width);
        alone = space_width > line.room;
        if (alone) {
            line.lead++;
            line.end_at(index, line.first, UTF8, false, line.first, max_width);
        } else {
            line.room -= space_width;
            line.lead++;
            line.count++;
            line.empty = false;
        }
        after_space = true;
    }

    uint32_t i = begin;
    while (i < end || (JOINED && span != last_joined_span)) {
        if (TRIM && trimming) {
            uint32_t used = 1;
            unsigned int c = bytes[i];
            if (UTF8 && c >= 0xC0) {
                c = decode(bytes, i, end, &used);
                // A code 0 ends its span's text: the joint after it is dropped as its blank would be.
                if (JOINED && c == 0 && span != last_joined_span)
                    c = take_joint(span, i, &used, &end);
            } else if (JOINED && i == end) {
                c = take_joint(span, i, &used, &end);
            }
            if (c == SPACE) {
                i += used;
                line.first = i;
                continue;
            }
            trimming = false;
        }
        // Characters of one byte that fit, the common case, are taken with one test each (the
        // first bytes of UTF-8 sequences have a width no room holds in this table), up to the
        // most a line holds. The last space taken is noted without a branch; afterwards the run
        // of spaces it ends is walked back to its first space, the break, unless that run begins
        // the line or follows a space.
        if (line.room >= 0) {
            int room = line.room;
            const uint32_t chars_left = static_cast<uint32_t>(MAX_LINE_CHARS - line.count);
            const size_t stop = end - i > chars_left ? i + chars_left : end;
            size_t k = i;
            size_t last_space = NO_BREAK;
            int room_after_space = 0;
            for (; k < stop; k++) {
                const unsigned int b = bytes[k];
                const uint32_t w = quick_widths[b];
                if (w > static_cast<uint32_t>(room))
                    break;
                room -= static_cast<int>(w);
                const bool space = b == SPACE;
                last_space = space ? k : last_space;
                room_after_space = space ? room : room_after_space;
            }
            line.room = room;
            if (k != i) {
                if (last_space != NO_BREAK) {
                    size_t run = last_space;
                    while (run > i && bytes[run - 1] == SPACE) {
                        run--;
                        room_after_space += space_width;
                    }
                    if (run > i || !(after_space || line.empty)) {
                        break_at = static_cast<uint32_t>(run);
                        after_break = break_at + 1;
                        if (TRIM)
                            span_after_break = span;
                        room_after_break = room_after_space;
                        count_after_break = line.count + static_cast<int>(run - i) + 1;
                    }
                }
                line.count += static_cast<int>(k - i);
                line.empty = false;
                alone = false;
                after_space = bytes[k - 1] == SPACE;
                i = static_cast<uint32_t>(k);
                if (i == end && !(JOINED && span != last_joined_span))
                    break;
                // A joint right after the run, with room for its blank, is a break taken at once,
                // as the blank would be below: a span ends with a character that is not a blank.
                if (JOINED && i == end && space_width <= line.room && line.count < MAX_LINE_CHARS) {
                    line.room -= space_width;
                    line.count++;
                    break_at = i;
                    uint32_t joint = 0;
                    take_joint(span, i, &joint, &end);
                    after_break = i + joint;
                    if (TRIM)
                        span_after_break = span;
                    room_after_break = line.room;
                    count_after_break = line.count;
                    after_space = true;
                    i = after_break;
                    continue;
                }
            }
        }

        // A full line ends before the next character, wherever its last break was.
        if (line.count == MAX_LINE_CHARS) {
            line.end_at(index, i, UTF8, false, i, max_width);
            break_at = NO_BREAK;
        }
        // A joint is one blank whose bytes (blanks, a carriage return, the line feed: never the
        // first byte of a UTF-8 sequence) reach to the next span. No UTF-8 sequence runs over it:
        // one cut short by the span's end is decoded from the bytes before the joint. A code 0
        // ends its span's text: the rest of the span goes with the joint after it.
        unsigned int c = bytes[i];
        uint32_t used = 1;
        if (UTF8 && c >= 0xC0) {
            c = decode(bytes, i, end, &used);
            if (c == 0) {
                if (!JOINED || span == last_joined_span) {
                    end = i;
                    break;
                }
                c = take_joint(span, i, &used, &end);
            }
        } else if (JOINED && i == end) {
            c = take_joint(span, i, &used, &end);
        }
        const int w = width[c];
        // A space that a malformed sequence stands for is a space like any other, however many
        // bytes it takes.
        const bool space = c == SPACE;
        if (space && !after_space && !line.empty) {
            break_at = i;
            after_break = i + used;
            if (TRIM)
                span_after_break = span;
        }
        // Whether the character is placed on a line rather than dropped or set alone on one.
        bool placed = true;
        while (w > line.room) {
            if (break_at != NO_BREAK) {
                const int carried_room = room_after_break - line.room;
                const int carried_count = line.count - count_after_break;
                const bool dropped = break_at == i;
                line.end_at(index, break_at, UTF8, true, after_break, max_width);
                break_at = NO_BREAK;
                // The next line is laid out afresh from the break, without the blanks after it.
                if (TRIM) {
                    i = after_break;
                    span = span_after_break;
                    if (JOINED)
                        end = span->end;
                    trimming = true;
                    placed = false;
                    used = 0;
                    break;
                }
                if (dropped) {
                    // The space that did not fit is the one dropped.
                    placed = false;
                    break;
                }
                line.empty = line.first == i;
                line.room -= carried_room;
                line.count = carried_count;
            } else if (line.empty) {
                line.end_at(index, i + used, UTF8, false, i + used, max_width);
                alone = true;
                placed = false;
                break;
            } else {
                line.end_at(index, i, UTF8, false, i, max_width);
            }
        }
        if (placed) {
            line.room -= w;
            line.count++;
            line.empty = false;
            alone = false;
            if (break_at == i) {
                room_after_break = line.room;
                count_after_break = line.count;
            }
        }
        after_space = space;
        i += used;
    }
    if (!(alone && line.first == end))
        index.push(line.first, line.lead, end, UTF8, false);
}
