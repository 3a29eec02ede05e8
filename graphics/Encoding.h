#pragma once

// How a document's bytes are read. UTF-16 books are turned into UTF-8 once, when they are loaded.
enum Encoding {
    ENCODING_LATIN1 = 0,
    ENCODING_UTF8 = 1,
    ENCODING_UTF16LE = 2,
    ENCODING_UTF16BE = 3
};

// The encoding's name as the file selector shows it.
inline const char* encoding_name(int encoding)
{
    static const char* const names[] = { "iso8859-1", "utf8", "utf16le", "utf16be" };
    return encoding >= 0 && encoding <= ENCODING_UTF16BE ? names[encoding] : names[0];
}

// The encoding A (or the reader's menu) switches to: ISO 8859-1, UTF-8 and back; a UTF-16 encoding
// that was found for the file stays among the choices, after UTF-8.
inline int next_encoding(int encoding, int found)
{
    const bool utf16 = found == ENCODING_UTF16LE || found == ENCODING_UTF16BE;
    if (encoding == ENCODING_LATIN1)
        return ENCODING_UTF8;
    if (encoding == ENCODING_UTF8 && utf16)
        return found;
    return ENCODING_LATIN1;
}
