#pragma once

#include "text/LoadProgress.h"

#include <SDL.h>
#include <string>

class BitmapFont;
class BookBytes;

// Lays a document's lines out, keeps the reading position and draws the page there.
class TextRenderer {
public:
    virtual ~TextRenderer() {}
    virtual void reset() = 0;
    virtual void add_line(std::string line, int encoding) = 0;
    // Lays out a whole document: each run of bytes up to a line feed, and the run after the last
    // one, is a source line. The renderer may take the bytes over, leaving `book` empty. This one
    // hands each line to add_line.
    virtual void add_book(BookBytes& book, int encoding);
    virtual void set_font(BitmapFont* font) = 0;
    virtual void set_viewport_width(int width) = 0;
    virtual void set_viewport_height(int height) = 0;
    virtual void render(SDL_Surface* target) = 0;
    virtual void next_line() = 0;
    virtual void prev_line() = 0;
    virtual void next_page() = 0;
    virtual void prev_page() = 0;
    virtual void go_to_line(unsigned long line) = 0;
    virtual void go_to_percent(float percent) = 0;
    virtual float get_percent() = 0;
    // Whether the document's file was cut short while its bytes were read, leaving nothing more
    // of it to show until the next load.
    virtual bool book_lost() const { return false; }

    // Who add_book tells, now and then, how many of the book's bytes are laid out.
    void set_progress(LoadProgress progress) { this->progress = progress; }

protected:
    LoadProgress progress;
};
