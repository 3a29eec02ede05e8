/*
 * Splits a book's bytes at each line feed and hands every run to add_line as its own source line.
 */
#include "text/TextRenderer.h"

#include "text/BookBytes.h"

#include <cstring>

void TextRenderer::add_book(BookBytes& book, int encoding)
{
    const char* bytes = reinterpret_cast<const char*>(book.data());
    const size_t size = book.size();
    size_t begin = 0;
    for (;;) {
        // When begin reaches size, no search runs and a last, empty line is added. So "ab\n" gives
        // "ab" then "", and an empty book gives one empty line.
        const void* feed = size > begin ? std::memchr(bytes + begin, '\n', size - begin) : NULL;
        const size_t end = feed ? static_cast<const char*>(feed) - bytes : size;
        add_line(std::string(bytes + begin, end - begin), encoding);
        if (!feed)
            return;
        begin = end + 1;
    }
}
