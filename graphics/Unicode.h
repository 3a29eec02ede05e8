#pragma once

// Conversion of UTF-8 and ISO 8859-1 bytes into zero-terminated 16-bit character strings.
// Every returned string is allocated with new[]; the caller frees it with delete[].
namespace util {
unsigned short* utf8_to_unicode(const char* text);
unsigned short* utf8_to_unicode_buffer(unsigned short* out, const char* text, int length);
unsigned short* latin1_to_unicode(const char* text, int start, int count);

// Decodes one UTF-8 sequence starting at text[0], reading at most `available` bytes (at least 1).
// Stores the number of bytes used in *used and returns the 16-bit code. A sequence cut short
// by the end of the input uses the bytes that are there, the missing ones counting as zero bits.
unsigned short utf8_decode_one(const unsigned char* text, int available, int* used);

// Decodes the sequence at the start of the zero-terminated string `text` and moves `text`
// past it. A sequence cut short by the terminator stops before it; at the terminator
// itself it returns 0 and leaves `text` where it is.
unsigned short utf8_next(const char*& text);
}
