#include "graphics/Unicode.h"

#include <cstring>

namespace util {

int utf8_sequence_length(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// A sequence cut short by the terminator is one character, as utf8_next reads it.
std::size_t utf8_cut_length(const char* text, std::size_t limit)
{
    std::size_t kept = 0;
    while (text[kept] != '\0') {
        const unsigned char lead = static_cast<unsigned char>(text[kept]);
        const std::size_t wanted = static_cast<std::size_t>(utf8_sequence_length(lead));
        std::size_t length = 1;
        while (length < wanted && text[kept + length] != '\0')
            length++;
        if (kept + length > limit)
            break;
        kept += length;
    }
    return kept;
}

void utf8_copy_whole_characters(char* buffer, std::size_t size, const char* text)
{
    const std::size_t length = utf8_cut_length(text, size - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

// A sequence cut short by the end of the input still gives one code: the bytes that are
// there are used, the missing ones count as zero bits, and nothing past the end is read.
unsigned long utf8_decode_code_point(const unsigned char* text, int available, int* used)
{
    const int wanted = utf8_sequence_length(text[0]);
    const int length = wanted < available ? wanted : (available > 0 ? available : 1);
    unsigned long b[4] = { text[0], 0, 0, 0 };
    for (int i = 1; i < length; i++)
        b[i] = text[i];
    *used = length;

    switch (wanted) {
    case 4:
        return ((b[0] & 0x07) << 18) + ((b[1] & 0x3F) << 12) + ((b[2] & 0x3F) << 6) + (b[3] & 0x3F);
    case 3:
        return ((b[0] & 0x0F) << 12) + ((b[1] & 0x3F) << 6) + (b[2] & 0x3F);
    case 2:
        return ((b[0] & 0x1F) << 6) + (b[1] & 0x3F);
    default:
        return b[0];
    }
}

// A character beyond 16 bits has no glyph in any font: it becomes the replacement character, which
// is drawn and measured as what it is, and never a code that stands for another character or, as
// 0, for the end of the text.
unsigned short utf8_decode_one(const unsigned char* text, int available, int* used)
{
    const unsigned long code = utf8_decode_code_point(text, available, used);
    return code > 0xFFFF ? REPLACEMENT_CHARACTER : static_cast<unsigned short>(code);
}

unsigned short utf8_next(const char*& text)
{
    // Count the bytes before the terminator, but never more than a sequence can use.
    int available = 0;
    while (available < 4 && text[available] != '\0')
        available++;
    if (available == 0)
        return 0;
    int used = 0;
    unsigned short code = utf8_decode_one(reinterpret_cast<const unsigned char*>(text), available, &used);
    text += used;
    return code;
}

unsigned short* utf8_to_unicode(const char* text)
{
    const int length = static_cast<int>(std::strlen(text));
    unsigned short* result = new unsigned short[length + 1];
    return utf8_to_unicode_buffer(result, text, length);
}

unsigned short* utf8_to_unicode_buffer(unsigned short* out, const char* text, int length)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    int i = 0;
    int o = 0;
    while (i < length) {
        int used = 0;
        out[o++] = utf8_decode_one(bytes + i, length - i, &used);
        i += used;
    }
    out[o] = 0;
    return out;
}

unsigned short* latin1_to_unicode(const char* text, int start, int count)
{
    if (count < 0)
        count = 0;
    unsigned short* result = new unsigned short[count + 1];
    for (int i = 0; i < count; i++)
        result[i] = static_cast<unsigned char>(text[start + i]);
    result[count] = 0;
    return result;
}

}

namespace util {

void utf8_append(std::string& out, unsigned int c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}
