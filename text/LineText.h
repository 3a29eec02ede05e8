#pragma once

#include "text/CharInfo.h"

#include <cstddef>
#include <stdint.h>

// The characters of a stretch of the book's bytes, decoded as the line breaker read them.
namespace line_text {

// Decodes bytes[begin, end) into `out`: a UTF-8 sequence reads no further than `end`, and a code 0
// ends the text. Returns where the characters end.
CharInfo* decode(const unsigned char* bytes, uint32_t begin, uint32_t end, bool utf8, CharInfo* out);
// Decodes a line of a joined paragraph: where it holds a line end, the blanks and carriage returns
// before it, the line feed and the blanks after it are one blank, and the text on either side is
// decoded as a text of its own, as the line breaker reads each span of the paragraph.
CharInfo* decode_joined(const unsigned char* bytes, uint32_t begin, uint32_t end, bool utf8, CharInfo* out);
// The source line of bytes[0, size) that holds byte `offset`, looked for no more than `most` bytes
// back, and its first `most` bytes at most: [begin, end).
void source_line(const unsigned char* bytes, size_t size, size_t offset, size_t most, size_t& begin, size_t& end);

}
