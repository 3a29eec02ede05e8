#pragma once

#include <cstddef>
#include <string>

// Conversion of UTF-8 and ISO 8859-1 bytes into zero-terminated 16-bit character strings, and
// the lengths of UTF-8 sequences, for cutting a text between two characters. Every returned string
// is allocated with new[]; the caller frees it with delete[].
namespace util {
unsigned short* utf8_to_unicode(const char* text);
unsigned short* utf8_to_unicode_buffer(unsigned short* out, const char* text, int length);
unsigned short* latin1_to_unicode(const char* text, int start, int count);

// The number of bytes of the UTF-8 sequence that `lead` begins (1 to 4), as the decoder reads it:
// any byte below 0xC0, a continuation byte too, stands for itself.
int utf8_sequence_length(unsigned char lead);

// The length of the longest start of the zero-terminated `text` that is at most `limit` bytes
// long and ends between two characters as the decoder reads them, so that cutting it there
// keeps whole characters only. A text no longer than `limit` is kept whole.
std::size_t utf8_cut_length(const char* text, std::size_t limit);

// Copies `text` into a buffer of `size` bytes (at least 1). A text that does not fit is cut before
// the character that would cross the end, so the buffer never ends in half a UTF-8 sequence.
void utf8_copy_whole_characters(char* buffer, std::size_t size, const char* text);

// Stands for a character that no 16-bit code can hold.
const unsigned short REPLACEMENT_CHARACTER = 0xFFFD;

// Decodes one UTF-8 sequence starting at text[0], reading at most `available` bytes (at least 1),
// and stores the number of bytes used in *used. A sequence cut short by the end of the input uses
// the bytes that are there, the missing ones counting as zero bits. The code point comes whole,
// up to 21 bits; the 16-bit code is that code point, or REPLACEMENT_CHARACTER above U+FFFF.
unsigned long utf8_decode_code_point(const unsigned char* text, int available, int* used);
unsigned short utf8_decode_one(const unsigned char* text, int available, int* used);

// Decodes the sequence at the start of the zero-terminated string `text` and moves `text`
// past it. A sequence cut short by the terminator stops before it; at the terminator
// itself it returns 0 and leaves `text` where it is.
unsigned short utf8_next(const char*& text);

// Appends the UTF-8 bytes of a 16-bit code.
void utf8_append(std::string& out, unsigned int c);
}
