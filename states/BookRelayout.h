#pragma once

#include "states/LoadingBar.h"

#include <cstddef>
#include <stdint.h>
#include <string>

// Lays the open book out again with another type size, encoding or paragraphs setting, and puts the
// same text back at the top of the page. A book that takes more than a quarter of a second shows
// the loading screen with its bar meanwhile. A new layout that fails (memory runs short, the file
// is gone) goes back to what the book was laid out with before, and says so.
class BookRelayout {
public:
    // What a book is laid out with.
    struct Choices {
        std::string font;
        int encoding;
        bool joined;
    };

    BookRelayout();

    // What the open book is laid out with now.
    static Choices current();
    // Lays the book out with `wanted`, each choice kept as it is kept when chosen (the font in the
    // options, the encoding and paragraphs for the book). When the book cannot be laid out with
    // them it is laid out as before, or, failing that too, left for lost; either is said.
    void run(const Choices& wanted);

    const LoadingBar& get_bar() const { return bar; }

private:
    static void on_progress(void* self, size_t done, size_t total);
    // Takes the choices, lays the book out with them and shows the page at byte `place`; false when
    // that could not be done.
    bool lay_out(const Choices& choices, uint32_t place);
    // Keeps the choices that differ from `before`; false when one could not be written.
    static bool keep(const Choices& choices, const Choices& before);

    LoadingBar bar;
    const char* message;

    BookRelayout(const BookRelayout&);
    BookRelayout& operator=(const BookRelayout&);
};
