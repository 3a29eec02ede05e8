/*
 * Converts UTF-16 bytes to UTF-8 by running the same `Units` decoder over the input twice. The
 * first pass only adds up encoded lengths, so `out` is reserved once. The second pass encodes into
 * a 4 KB stack buffer that is flushed into `out` as it fills. `Units` skips a leading byte-order
 * mark, joins surrogate pairs and turns an unpaired surrogate into U+FFFD.
 */
#include "text/Utf16Text.h"

#include "text/BookBytes.h"

namespace utf16_text {

namespace {

const unsigned int REPLACEMENT = 0xFFFD;

// Reads the UTF-16 units of a text one code point at a time.
class Units {
public:
    Units(const unsigned char* bytes, size_t size, bool big_endian)
        : bytes(bytes)
        , end(size & ~static_cast<size_t>(1))
        , at(0)
        , high(big_endian ? 0 : 1)
    {
        if (end >= 2 && unit(0) == 0xFEFF)
            at = 2;
    }

    bool more() const { return at < end; }

    unsigned int next()
    {
        const unsigned int first = unit(at);
        at += 2;
        if (first < 0xD800 || first > 0xDFFF)
            return first;
        // A low surrogate first, or a high one as the last unit, is unpaired. When the second unit
        // is not a low surrogate, `at` has not passed it, so it is decoded on its own next.
        if (first > 0xDBFF || at >= end)
            return REPLACEMENT;
        const unsigned int second = unit(at);
        if (second < 0xDC00 || second > 0xDFFF)
            return REPLACEMENT;
        at += 2;
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

private:
    unsigned int unit(size_t i) const { return static_cast<unsigned int>(bytes[i + high]) << 8 | bytes[i + 1 - high]; }

    const unsigned char* bytes;
    size_t end;
    size_t at;
    size_t high;
};

size_t encoded_length(unsigned int c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

size_t encode(unsigned int c, unsigned char* out)
{
    const size_t length = encoded_length(c);
    if (length == 1) {
        out[0] = static_cast<unsigned char>(c);
        return 1;
    }
    static const unsigned char leads[5] = { 0, 0, 0xC0, 0xE0, 0xF0 };
    // Six bits per continuation byte, from the back: 0xE9 gives out[1] = 0xA9, then c = 3 and
    // out[0] = 0xC3.
    for (size_t k = length - 1; k > 0; k--) {
        out[k] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        c >>= 6;
    }
    out[0] = static_cast<unsigned char>(leads[length] | c);
    return length;
}

}

// The UTF-8 form is measured first, so that it is made in one block of exactly its size.
void to_utf8(const unsigned char* bytes, size_t size, bool big_endian, BookBytes& out)
{
    out.clear();
    size_t total = 0;
    for (Units units(bytes, size, big_endian); units.more();)
        total += encoded_length(units.next());
    out.reserve(total);
    unsigned char step[4096];
    size_t filled = 0;
    for (Units units(bytes, size, big_endian); units.more();) {
        filled += encode(units.next(), step + filled);
        // Flushing above 4092 bytes leaves room for the next sequence, which is at most 4 bytes.
        if (filled > sizeof step - 4) {
            out.append(reinterpret_cast<const char*>(step), filled);
            filled = 0;
        }
    }
    out.append(reinterpret_cast<const char*>(step), filled);
}

}
