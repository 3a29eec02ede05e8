#pragma once

#include <stddef.h>
#include <string>

// Finds the encoding of a text from its first bytes: a byte-order mark, else UTF-8 when the bytes
// are valid UTF-8 and hold at least one character of more than one byte, else ISO 8859-1.
namespace encoding_guess {

// At most this many bytes of a file are read to find its encoding.
const size_t SAMPLE_BYTES = 64 * 1024;

// Whether bytes[0, size) is valid UTF-8: shortest forms only, no surrogates, nothing above
// U+10FFFF. When `cut` is set the bytes are the start of a longer text, and a sequence cut short
// by their end counts as valid. `multibyte`, when not null, tells whether a sequence of more than
// one byte was met.
bool is_utf8(const unsigned char* bytes, size_t size, bool cut, bool* multibyte);

// The encoding (ENCODING_LATIN1, ENCODING_UTF8, ENCODING_UTF16LE or ENCODING_UTF16BE) of a text
// whose first bytes are bytes[0, size); `cut` as for is_utf8.
int of_bytes(const unsigned char* bytes, size_t size, bool cut);

// The encoding of the file at `path`, from its first SAMPLE_BYTES bytes; ISO 8859-1 for a file
// that cannot be read.
int of_file(const std::string& path);

// The length of the byte-order mark the text begins with for `encoding`, 0 when it has none.
size_t mark_length(const unsigned char* bytes, size_t size, int encoding);

}
