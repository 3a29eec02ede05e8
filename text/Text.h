#pragma once

#include "text/BookBytes.h"
#include "text/LoadProgress.h"

#include <SDL.h>
#include <string>

class TextRenderer;
class BitmapFont;
class BookChoices;

// The open document: which file, in which encoding, and the renderer that lays it out.
class Text {
public:
    Text();

    void set_renderer(TextRenderer* renderer);
    // Where the choices made for single books are kept (not owned); null keeps none.
    void set_book_choices(BookChoices* choices);
    BookChoices* get_book_choices() const { return book_choices; }
    void set_font(BitmapFont* font);
    void set_viewport_width(int width);
    void set_viewport_height(int height);
    void set_file(const std::string& name, int encoding);
    // How the last load() went. Only a whole book has places that mean anything: one that is
    // missing, lost or cut short by memory records none.
    enum LoadResult {
        LOAD_WHOLE,     // every line laid out (of a book over the size limit, every line kept)
        LOAD_MISSING,   // the file could not be opened: nothing laid out
        LOAD_LOST,      // the file was cut short while it was read: nothing more is read of it
        LOAD_NO_MEMORY  // memory ran out: the lines laid out so far are kept
    };
    LoadResult load();
    // Reads the book as load() does and lays out nothing yet: the page is laid out where it is sent,
    // and the rest of the book by lay_out_more(), a slice at a time, which returns true once the
    // book is laid out whole. The file is mapped and read only as its bytes are laid out.
    LoadResult open();
    bool lay_out_more();
    bool is_laid_out() const;
    // How the last load() or open() went, and how the layout went on since: a book cut short
    // meanwhile is LOAD_LOST, one that memory ran short for LOAD_NO_MEMORY.
    LoadResult get_load_result() const;
    // Whether the open book was laid out whole, or is being laid out with nothing gone wrong so
    // far, and is still there to be read.
    bool is_whole() const { return get_load_result() == LOAD_WHOLE; }
    // `report` is called with the bytes laid out and the book's size while load() runs, the last
    // time with the two equal; null for nobody.
    void set_progress(void (*report)(void* user, size_t done, size_t total), void* user);
    void reload();

    void render(SDL_Surface* target);
    // The page after a line step, on the screen that holds the page before it (TextRenderer).
    void render_line_step(SDL_Surface* target);
    void next_line();
    void prev_line();
    void next_page();
    void prev_page();
    void go_to_line(unsigned long line);
    void go_to_percent(float percent);
    float get_percent();
    // Whether the file was cut short while it was read: the rest of the document is gone.
    bool book_lost() const;
    const char* get_filename() const { return filename.c_str(); }
    std::string get_filename_string() const { return filename; }
    int get_encoding() const { return encoding; }

    // Whether the open book's wrapped lines are joined into paragraphs: the choice made for it, or
    // else the "Paragraphs" setting, as the last load() applied it.
    bool joins_paragraphs() const;
    // Makes the choice for the open book and remembers it for that book; it takes effect at the
    // next load(). False when it could not be written, the choice then holding for this run.
    bool set_joins_paragraphs(bool joined);
    // Whether the last load() found the book's lines wrapped, so that joining them changes the page.
    bool is_wrapped() const;

private:
    void tell_lost() const;
    LoadResult read_book(bool whole);
    LoadResult lay_out(BookBytes& book, BookBytes::ReadResult read, bool whole);
    // Turns a UTF-16 book into UTF-8 in `converted`, reading it under the guard; false when the
    // file was cut short meanwhile.
    bool convert_utf16(const BookBytes& book, BookBytes& converted) const;
    struct Utf16Request {
        const BookBytes* book;
        BookBytes* converted;
        bool big_endian;
    };
    static void convert_guarded(void* request);

    TextRenderer* renderer;
    BookChoices* book_choices;
    std::string filename;
    BitmapFont* font;
    int viewport_width;
    int viewport_height;
    int encoding;
    // The size of the file last read.
    size_t size;
    LoadProgress progress;
    LoadResult load_result;
};
