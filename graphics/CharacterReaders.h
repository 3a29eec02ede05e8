#pragma once

#include "graphics/Unicode.h"

// Readers that hand out the codes of a zero-terminated string one at a time, one for each form of
// text a font draws (8-bit, UTF-8, 16-bit), so that measuring and drawing are written once for all
// three. Plain structs with inline calls: a font asks one for every character it draws.
namespace char_readers {

// Each byte is a code of its own (ISO 8859-1).
struct ByteReader {
    const char* p;
    bool more() const { return *p != '\0'; }
    unsigned short next() { return static_cast<unsigned char>(*p++); }
};

// A code may come out as 0 (an overlong form of it); only the
// terminator ends the string.
struct Utf8Reader {
    const char* p;
    bool more() const { return *p != '\0'; }
    unsigned short next() { return util::utf8_next(p); }
};

struct WideReader {
    const unsigned short* p;
    bool more() const { return *p != 0; }
    unsigned short next() { return *p++; }
};

}
