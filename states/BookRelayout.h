#pragma once

#include "states/LoadingBar.h"

#include <cstddef>

// Lays the open book out again, in the document font the options name now and the book's encoding
// now, and puts the same text back at the top of the page. A book that takes more than a quarter of
// a second shows the loading screen with its bar meanwhile.
class BookRelayout {
public:
    BookRelayout();

    void run();

    const LoadingBar& get_bar() const { return bar; }

private:
    static void on_progress(void* self, size_t done, size_t total);

    LoadingBar bar;
    const char* message;

    BookRelayout(const BookRelayout&);
    BookRelayout& operator=(const BookRelayout&);
};
