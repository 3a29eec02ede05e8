#pragma once

#include <stddef.h>

class BookBytes;

// Turns a UTF-16 text into UTF-8, once, when a book is loaded, so that it is laid out and drawn as
// any UTF-8 book is.
namespace utf16_text {

// Replaces what `out` holds with the UTF-8 form of the UTF-16 text bytes[0, size), little-endian
// or big-endian, without its byte-order mark. A pair of surrogates gives one four-byte sequence, a
// lone surrogate U+FFFD, and an odd last byte is left out. Throws std::bad_alloc when memory runs
// out, `out` then being empty.
void to_utf8(const unsigned char* bytes, size_t size, bool big_endian, BookBytes& out);

}
