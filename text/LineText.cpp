/*
 * Turns ranges of a book's bytes back into character codes for the line breaker: decode reads one
 * span, decode_joined cuts a paragraph's range at each line feed and decodes every piece with
 * decode, putting one space between them, and source_line finds the bounds of the source line
 * around a place.
 */
#include "text/LineText.h"

#include "graphics/Unicode.h"

#include <cstring>

namespace line_text {

namespace {

const unsigned short SPACE = 0x20;

bool is_blank(unsigned char b)
{
    return b == ' ' || b == '\t';
}

}

CharInfo* decode(const unsigned char* bytes, uint32_t begin, uint32_t end, bool utf8, CharInfo* out)
{
    if (!utf8) {
        // Single-byte text: each byte is its own code, and a zero byte stops the copy early.
        for (uint32_t i = begin; i < end && bytes[i] != 0; i++)
            (out++)->ch = bytes[i];
        return out;
    }
    for (uint32_t i = begin; i < end;) {
        // Bytes below 0xC0 are sequences of their own and stand for themselves.
        if (bytes[i] < 0xC0) {
            if (bytes[i] == 0)
                break;
            (out++)->ch = bytes[i++];
            continue;
        }
        int used = 0;
        const unsigned short c = util::utf8_decode_one(bytes + i, static_cast<int>(end - i), &used);
        if (c == 0)
            break;
        (out++)->ch = c;
        i += static_cast<uint32_t>(used);
    }
    return out;
}

CharInfo* decode_joined(const unsigned char* bytes, uint32_t begin, uint32_t end, bool utf8, CharInfo* out)
{
    uint32_t at = begin;
    for (;;) {
        const void* feed = std::memchr(bytes + at, '\n', end - at);
        if (!feed)
            return decode(bytes, at, end, utf8, out);
        const uint32_t line_end = static_cast<uint32_t>(static_cast<const unsigned char*>(feed) - bytes);
        uint32_t text_end = line_end;
        while (text_end > at && (is_blank(bytes[text_end - 1]) || bytes[text_end - 1] == '\r'))
            text_end--;
        // Each piece is decoded alone, so a UTF-8 sequence never reads past its line's text. For
        // "ab \r\n  cd" this gives 'a', 'b', ' ', 'c', 'd'.
        out = decode(bytes, at, text_end, utf8, out);
        (out++)->ch = SPACE;
        // A range that ends on a feed still ends with the space, since the last call decodes the
        // empty span [end, end).
        at = line_end + 1;
        while (at < end && is_blank(bytes[at]))
            at++;
    }
}

void source_line(const unsigned char* bytes, size_t size, size_t offset, size_t most, size_t& begin, size_t& end)
{
    begin = offset;
    // When the line feed lies more than `most` bytes back, `begin` stops inside the line.
    while (begin > 0 && offset - begin < most && bytes[begin - 1] != '\n')
        begin--;
    // The smaller of `size` and begin + most, compared so that begin + most never overflows: size
    // 100, begin 90 and most 50 give 100.
    const size_t limit = size - begin < most ? size : begin + most;
    const void* feed = std::memchr(bytes + begin, '\n', limit - begin);
    end = feed ? static_cast<const unsigned char*>(feed) - bytes : limit;
}

}
