/*
 * Sets the window caption. With no book, the caption is the program name alone. With a book, it is
 * the name, a separator, and the book's file name with its folders cut off, turned into UTF-8 when
 * it is not already.
 */
#include "core/WindowTitle.h"

#include "graphics/EncodingGuess.h"

#include <SDL.h>

namespace window_title {

namespace {

const char* const PROGRAM = "vellum";

// A window manager reads titles as UTF-8: a name in ISO 8859-1 is turned into it.
std::string as_utf8(const std::string& name)
{
    if (encoding_guess::is_utf8(reinterpret_cast<const unsigned char*>(name.data()), name.size(), false, NULL))
        return name;
    std::string utf8;
    for (size_t i = 0; i < name.size(); i++) {
        const unsigned char b = static_cast<unsigned char>(name[i]);
        if (b < 0x80) {
            utf8 += static_cast<char>(b);
        } else {
            // Each byte from 0x80 up becomes two UTF-8 bytes; for example 0xE9 gives 0xC3 then
            // 0xA9.
            utf8 += static_cast<char>(0xC0 | (b >> 6));
            utf8 += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return utf8;
}

}

void show(const std::string& book)
{
    if (book.empty()) {
        SDL_WM_SetCaption(PROGRAM, PROGRAM);
        return;
    }
    const std::string::size_type slash = book.rfind('/');
    const std::string title = std::string(PROGRAM) + " \xE2\x80\x94 " + as_utf8(slash == std::string::npos ? book : book.substr(slash + 1));
    SDL_WM_SetCaption(title.c_str(), PROGRAM);
}

}
