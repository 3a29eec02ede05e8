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
    // Starts a document that is laid out a slice at a time by lay_out_more(), which returns true
    // once it is laid out whole. This one lays it out whole at once.
    virtual void start_book(BookBytes& book, int encoding) { add_book(book, encoding); }
    virtual bool lay_out_more() { return true; }
    virtual bool is_laid_out() const { return true; }
    // Whether memory ran out while the document was laid out, the lines laid out until then kept.
    virtual bool ran_out_of_memory() const { return false; }
    virtual void set_font(BitmapFont* font) = 0;
    virtual void set_viewport_width(int width) = 0;
    virtual void set_viewport_height(int height) = 0;
    virtual void render(SDL_Surface* target) = 0;
    // Draws the page after a step of one line, onto the target the last page was drawn on and
    // nothing has drawn on since: this one draws the whole page.
    virtual void render_line_step(SDL_Surface* target) { render(target); }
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

    // Whether the next book's wrapped lines are joined into paragraphs: a BookChoices::Paragraphs
    // value, PARAGRAPHS_AS_SET leaving it to the setting. This one always keeps its lines.
    virtual void set_paragraphs(int) { }
    // Whether the next or last book's wrapped lines are joined, the setting taken into account.
    virtual bool joins_paragraphs() const { return false; }
    // The width in characters at which the last book's lines were found wrapped, 0 when they were not.
    virtual int get_wrap_width() const { return 0; }

    // Who add_book tells, now and then, how many of the book's bytes are laid out.
    void set_progress(LoadProgress progress) { this->progress = progress; }

protected:
    LoadProgress progress;
};
