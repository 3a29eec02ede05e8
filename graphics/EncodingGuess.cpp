/*
 * Guesses how a text's bytes are encoded from its opening bytes. A byte-order mark decides first.
 * Otherwise the bytes must be valid UTF-8 and hold at least one multi-byte sequence to count as
 * UTF-8, and anything else is read as ISO 8859-1. of_file reads one byte past the sample so that
 * is_utf8 can tell whether a sequence split at the sample's end is really broken. mark_length
 * gives how many mark bytes the reader skips.
 */
#include "graphics/EncodingGuess.h"

#include "graphics/Encoding.h"

#include <new>
#include <stdio.h>

namespace encoding_guess {

namespace {

bool starts_with(const unsigned char* bytes, size_t size, const char* mark, size_t length)
{
    // A text shorter than the mark never matches, so reading never runs past its end.
    if (size < length)
        return false;
    for (size_t i = 0; i < length; i++) {
        if (bytes[i] != static_cast<unsigned char>(mark[i]))
            return false;
    }
    return true;
}

bool continuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

}

// Each lead byte allows a range for the byte after it, which rules out overlong forms, surrogates
// and codes above U+10FFFF; the bytes after that are plain continuation bytes.
bool is_utf8(const unsigned char* bytes, size_t size, bool cut, bool* multibyte)
{
    bool wide = false;
    size_t i = 0;
    while (i < size) {
        const unsigned char b = bytes[i];
        if (b < 0x80) {
            i++;
            continue;
        }
        size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 are refused as leads because they only start overlong two-byte forms. F5 to FF
        // and stray continuation bytes fall to the final else. For example, E0 needs A0 to BF
        // next, so E0 80 80 (an overlong 0) fails; ED stops at 9F, shutting out surrogates; F4
        // stops at 8F, keeping codes at most U+10FFFF.
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0)
                low = 0xA0;
            else if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0)
                low = 0x90;
            else if (b == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        for (size_t k = 1; k < length; k++) {
            // A sequence broken off by the end of the bytes is valid only when they are a cut
            // sample, and `multibyte` then reports only the sequences before it.
            if (i + k == size) {
                if (multibyte)
                    *multibyte = wide;
                return cut;
            }
            const unsigned char next = bytes[i + k];
            if (k == 1 ? (next < low || next > high) : !continuation(next))
                return false;
        }
        wide = true;
        i += length;
    }
    if (multibyte)
        *multibyte = wide;
    return true;
}

int of_bytes(const unsigned char* bytes, size_t size, bool cut)
{
    if (starts_with(bytes, size, "\xEF\xBB\xBF", 3))
        return ENCODING_UTF8;
    if (starts_with(bytes, size, "\xFF\xFE", 2))
        return ENCODING_UTF16LE;
    if (starts_with(bytes, size, "\xFE\xFF", 2))
        return ENCODING_UTF16BE;
    bool multibyte = false;
    // Pure ASCII is valid UTF-8 with no multi-byte sequence, so it stays ISO 8859-1.
    return is_utf8(bytes, size, cut, &multibyte) && multibyte ? ENCODING_UTF8 : ENCODING_LATIN1;
}

int of_file(const std::string& path)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return ENCODING_LATIN1;
    // One byte more than the sample tells whether the file goes on beyond it.
    unsigned char* sample = new (std::nothrow) unsigned char[SAMPLE_BYTES + 1];
    if (!sample) {
        fclose(file);
        return ENCODING_LATIN1;
    }
    const size_t got = fread(sample, 1, SAMPLE_BYTES + 1, file);
    fclose(file);
    // The sample is cut only when the file held more than SAMPLE_BYTES bytes.
    const bool cut = got > SAMPLE_BYTES;
    const int found = of_bytes(sample, cut ? SAMPLE_BYTES : got, cut);
    delete[] sample;
    return found;
}

size_t mark_length(const unsigned char* bytes, size_t size, int encoding)
{
    switch (encoding) {
    case ENCODING_UTF8:
        return starts_with(bytes, size, "\xEF\xBB\xBF", 3) ? 3 : 0;
    case ENCODING_UTF16LE:
        return starts_with(bytes, size, "\xFF\xFE", 2) ? 2 : 0;
    case ENCODING_UTF16BE:
        return starts_with(bytes, size, "\xFE\xFF", 2) ? 2 : 0;
    default:
        return 0;
    }
}

}
