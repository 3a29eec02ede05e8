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
