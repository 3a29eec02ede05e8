#pragma once

#include "graphics/Encoding.h"
#include "text/BookBytes.h"
#include "text/CharInfo.h"
#include "text/BookLayout.h"
#include "text/LayoutStyle.h"
#include "text/LineInfo.h"
#include "text/TextRenderer.h"
#include <vector>

class Options;

// The renderer for plain text: word-wrapped lines stacked at the font's line height. The document's
// bytes are kept once, with an index of where each laid-out line lies in them; a line's characters
// are decoded and placed only when it is drawn.
class PlainTextRenderer : public TextRenderer {
public:
    explicit PlainTextRenderer(Options* options);

    void reset();
    void add_line(std::string line, int encoding);
    void add_book(BookBytes& book, int encoding);
    // Takes the book's bytes over and lays out nothing yet: the layout goes on a slice at a time in
    // lay_out_more(), and first wherever the page is sent among lines not laid out yet.
    void start_book(BookBytes& book, int encoding);
    bool lay_out_more();
    bool is_laid_out() const { return book.laid_out(); }
    bool ran_out_of_memory() const { return book.memory_short(); }
    void lay_out_all();
    // How many of the book's bytes are laid out, and of how many.
    size_t laid_out_bytes() const;
    size_t book_size() const { return book.bytes().size(); }
    void set_font(BitmapFont* font) { this->font = font; }
    void set_viewport_width(int width) { viewport_width = width; }
    void set_viewport_height(int height);
    void set_paragraphs(int choice) { paragraphs = choice; }
    int get_wrap_width() const { return book.wrap_width(); }
    bool joins_paragraphs() const;
    void render(SDL_Surface* target);
    // Moves the page drawn last by the line's height and draws only the line that comes into view;
    // the whole page when the last drawing was of another page, target, height or layout.
    void render_line_step(SDL_Surface* target);
    void next_line();
    void prev_line();
    void next_page();
    void prev_page();
    void go_to_line(unsigned long line);
    // Goes to a per cent of the book's lines, laying the book out whole first.
    void go_to_percent(float percent);
    // Goes to a per cent as the status line shows it: of the lines once the book is laid out whole,
    // else of its bytes, 100 being its last page.
    void go_to_share(float percent);
    // While the book is being laid out, the per cent of its bytes before the top of the page.
    float get_percent();
    // The per cent of the book's bytes before byte `offset`, and the byte at such a per cent, as the
    // per cents of a book still being laid out count.
    float share_of(uint32_t offset) const;
    uint32_t offset_at_share(float percent) const;

    void scroll_by(int pixels);

    int get_position() const { return position; }
    int get_max_position() const { return max_position; }
    int get_lines_per_page() const { return lines_per_page; }
    int get_line_count() const { return lines().count(); }
    // Where laid-out line `line` lies in the book's bytes.
    LineEntry line_entry(int line) const { return lines().at(line); }
    // Laid-out line `index` with its characters; valid until the next call or the next draw.
    const LineInfo* get_line(int index) const;
    // The shown line that holds byte `offset` when it is laid out; else the source line that holds
    // it, its first 256 bytes at most, as one line. Valid until the next call or the next draw.
    const LineInfo* line_at_offset(uint32_t offset) const;
    bool book_lost() const { return lost || book.lost(); }
    // The byte offset in the document of the line at the top of the page; 0 when nothing is laid out.
    uint32_t top_offset() const;
    // Puts the line that holds byte `offset` of the document at the top of the page, as far as
    // scrolling reaches.
    void go_to_offset(uint32_t offset);
    // The laid-out line that holds byte `offset`: the last one that starts at or before it.
    int line_of_offset(uint32_t offset) const;
    // Bytes [start, end) of the book, a match found, are drawn on `colour` wherever they show, until
    // cleared.
    void set_mark(uint32_t start, uint32_t end, SDL_Color colour);
    void clear_mark() { mark.start = mark.end = 0; }
    bool has_mark() const { return mark.end > mark.start; }
    // The book's bytes, whatever is laid out of them, and whether they are read as UTF-8.
    const BookBytes& book_bytes() const { return book.bytes(); }
    bool reads_utf8() const { return book.encoding() != ENCODING_LATIN1; }
    // Runs read(context), a reading of the book's bytes, so that the file being cut short meanwhile
    // ends only the reading; false then, and the book is lost from then on.
    bool read_bytes(void (*read)(void* context), void* context) const;
    // The chapter headings met while laying the document out, in order.
    const std::vector<Heading>& get_headings();

private:
    // Readings of the book's bytes, each run so that the bytes going away ends only the reading.
    struct DrawRequest {
        const PlainTextRenderer* renderer;
        SDL_Surface* target;
        int line;
        bool shown;
    };
    struct SourceRequest {
        const PlainTextRenderer* renderer;
        uint32_t offset;
        bool shown;
    };
    static void show_source_guarded(void* request);
    // Decodes the source line that holds byte `offset` into the shown line.
    bool show_source(uint32_t offset) const;
    static void draw_guarded(void* request);
    static void draw_line_guarded(void* request);
    // Draws laid-out line `line` at row `y`; false when it cannot be decoded.
    void draw_line(SDL_Surface* target, int line, int y) const;
    void clear(SDL_Surface* target, SDL_Rect* area) const;
    static void show_guarded(void* request);
    void draw_lines(SDL_Surface* target) const;

    const LineIndex& lines() const { return book.shown().lines; }
    // Lays out until lines [line, line + a page] of the shown layout are laid out, or the book ends.
    void lay_out_to_line(long long line);
    // Shows the layout that holds byte `offset` laid out: the whole book's when it has come that
    // far, else a window laid out from a little before it.
    void lay_out_around(uint32_t offset);
    // Leaves the window for the whole book once that has come as far, keeping the page.
    void leave_window_when_reached();
    void leave_window();
    // Leaves the window for the whole book, wherever the page then is.
    void drop_window();
    // Works out the whole lines a page holds, from the page height and the font's line height,
    // and how far the page scrolls.
    void fit_page();
    void fit_scroll_range();
    // Draws the mark under the shown line, laid-out line `entry`, drawn at (x, y).
    void draw_mark(SDL_Surface* target, const LineEntry& entry, int x, int y) const;
    // How many characters of the shown line come before byte `offset` of laid-out line `entry`.
    int chars_before(const LineEntry& entry, uint32_t offset) const;
    // Decodes a laid-out line into the shown line; false when there is no memory to hold it.
    bool show(const LineEntry& entry) const;
    // Room for `count` characters of the shown line, from `first`; false when there is no memory.
    bool make_room(size_t count, CharInfo*& first) const;

    int viewport_width;
    int viewport_height;
    int lines_per_page;
    int position;
    int max_position;
    Options* options;
    BitmapFont* font;

    // What the last reset laid out with, and the book laid out.
    LayoutStyle layout;
    BookLayout book;
    // Whether wrapped lines are joined (a BookChoices::Paragraphs value).
    int paragraphs;
    // The line being drawn or handed out, with room for its characters, reused line after line.
    mutable LineInfo shown;
    mutable std::vector<CharInfo> shown_chars;
    struct Mark {
        uint32_t start;
        uint32_t end;
        SDL_Color colour;
    };
    Mark mark;
    mutable std::vector<CharInfo> mark_chars;
    // The book's bytes went away while a line was drawn or handed out.
    mutable bool lost;
    // What the last drawing left on its target: the page whose first line it was, on a page that
    // high, in which layout (a count that every new layout or window moves on).
    struct Drawn {
        SDL_Surface* target;
        int first_line;
        int height;
        unsigned layout;
    };
    Drawn drawn;
};
