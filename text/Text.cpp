#include "text/Text.h"

#include "data/BookChoices.h"
#include "graphics/Encoding.h"
#include "text/BusErrorGuard.h"
#include "text/TextRenderer.h"
#include "text/Utf16Text.h"

#include <cstdio>
#include <new>

Text::Text()
    : renderer(NULL)
    , book_choices(NULL)
    , font(NULL)
    , viewport_width(0)
    , viewport_height(0)
    , encoding(0)
    , size(0)
    , load_result(LOAD_MISSING)
{
}

void Text::set_renderer(TextRenderer* renderer)
{
    this->renderer = renderer;
    if (renderer)
        renderer->set_progress(progress);
}

void Text::set_book_choices(BookChoices* choices)
{
    book_choices = choices;
}

bool Text::joins_paragraphs() const
{
    return renderer && renderer->joins_paragraphs();
}

bool Text::set_joins_paragraphs(bool joined)
{
    const bool kept = !book_choices || filename.empty() || book_choices->set_paragraphs(filename, joined);
    if (renderer)
        renderer->set_paragraphs(joined ? BookChoices::PARAGRAPHS_JOINED : BookChoices::PARAGRAPHS_LINES);
    return kept;
}

bool Text::is_wrapped() const
{
    return renderer && renderer->get_wrap_width() > 0;
}

void Text::set_font(BitmapFont* font)
{
    this->font = font;
    if (renderer)
        renderer->set_font(font);
}

void Text::set_viewport_width(int width)
{
    viewport_width = width;
    if (renderer)
        renderer->set_viewport_width(width);
}

void Text::set_viewport_height(int height)
{
    viewport_height = height;
    if (renderer)
        renderer->set_viewport_height(height);
}

void Text::set_file(const std::string& name, int encoding)
{
    filename = name;
    this->encoding = encoding;
}

void Text::set_progress(void (*report)(void* user, size_t done, size_t total), void* user)
{
    progress.report = report;
    progress.user = user;
    // The renderer tells it of every layout while it is set, on a movement as on a load.
    if (renderer)
        renderer->set_progress(progress);
}

Text::LoadResult Text::load()
{
    return read_book(true);
}

Text::LoadResult Text::open()
{
    return read_book(false);
}

bool Text::lay_out_more()
{
    const bool done = renderer->lay_out_more();
    if (book_lost())
        tell_lost();
    return done;
}

bool Text::is_laid_out() const
{
    return !renderer || renderer->is_laid_out();
}

Text::LoadResult Text::get_load_result() const
{
    if (book_lost())
        return LOAD_LOST;
    if (load_result == LOAD_WHOLE && renderer && renderer->ran_out_of_memory())
        return LOAD_NO_MEMORY;
    return load_result;
}

Text::LoadResult Text::read_book(bool whole)
{
    renderer->reset();
    // The file is read whole into one buffer, which the renderer keeps as the document's text.
    // When someone follows the progress, or the book is laid out as it is read, a mapped file is
    // read as it is laid out, so that the bytes laid out are also the bytes read.
    BookBytes book;
    const BookBytes::ReadResult read = book.read_file(filename, whole && progress.report == NULL);
    size = book.size();
    load_result = lay_out(book, read, whole);
    if (whole && progress.report && load_result != LOAD_MISSING)
        progress.report(progress.user, size, size);
    if (book_lost())
        tell_lost();
    else if (load_result == LOAD_NO_MEMORY)
        std::fprintf(stderr, "Not enough memory for all of %s: it is not opened\n", filename.c_str());
    else if (read == BookBytes::READ_TOO_LONG)
        std::fprintf(stderr, "%s is too long: only its first 1 GiB is shown\n", filename.c_str());
    return load_result;
}

Text::LoadResult Text::lay_out(BookBytes& book, BookBytes::ReadResult read, bool whole)
{
    if (read == BookBytes::READ_MISSING)
        return LOAD_MISSING;
    if (read == BookBytes::READ_LOST)
        return LOAD_LOST;
    LoadResult result = read == BookBytes::READ_PART ? LOAD_NO_MEMORY : LOAD_WHOLE;
    renderer->set_paragraphs(book_choices ? book_choices->paragraphs(filename) : BookChoices::PARAGRAPHS_AS_SET);
    try {
        // A UTF-16 book is laid out as the UTF-8 it is turned into here, once.
        int layout_encoding = encoding;
        if (encoding == ENCODING_UTF16LE || encoding == ENCODING_UTF16BE) {
            BookBytes utf8;
            if (!convert_utf16(book, utf8))
                return LOAD_LOST;
            book.swap(utf8);
            layout_encoding = ENCODING_UTF8;
        }
        // Of a book cut short to nothing there is no line to show, not even an empty one.
        if (result == LOAD_WHOLE || book.size() > 0) {
            if (whole)
                renderer->add_book(book, layout_encoding);
            else
                renderer->start_book(book, layout_encoding);
        }
    } catch (const std::bad_alloc&) {
        // A book too big for memory keeps the lines laid out so far; it is not opened as a book.
        result = LOAD_NO_MEMORY;
    }
    if (renderer->ran_out_of_memory())
        result = LOAD_NO_MEMORY;
    return renderer->book_lost() ? LOAD_LOST : result;
}

bool Text::convert_utf16(const BookBytes& book, BookBytes& converted) const
{
    Utf16Request request = { &book, &converted, encoding == ENCODING_UTF16BE };
    return BusErrorGuard::run(convert_guarded, &request);
}

void Text::convert_guarded(void* request)
{
    const Utf16Request* utf16 = static_cast<const Utf16Request*>(request);
    utf16_text::to_utf8(utf16->book->data(), utf16->book->size(), utf16->big_endian, *utf16->converted);
}

void Text::reload()
{
    if (!filename.empty() && renderer)
        load();
}

void Text::render(SDL_Surface* target)
{
    const bool lost_before = renderer->book_lost();
    renderer->render(target);
    if (!lost_before && renderer->book_lost())
        tell_lost();
}

void Text::render_line_step(SDL_Surface* target)
{
    const bool lost_before = renderer->book_lost();
    renderer->render_line_step(target);
    if (!lost_before && renderer->book_lost())
        tell_lost();
}

bool Text::book_lost() const
{
    return load_result == LOAD_LOST || (renderer && renderer->book_lost());
}

void Text::tell_lost() const
{
    std::fprintf(stderr, "%s was cut short while it was read: it is closed\n", filename.c_str());
}

void Text::next_line()
{
    renderer->next_line();
}

void Text::prev_line()
{
    renderer->prev_line();
}

void Text::next_page()
{
    renderer->next_page();
}

void Text::prev_page()
{
    renderer->prev_page();
}

void Text::go_to_line(unsigned long line)
{
    renderer->go_to_line(line);
}

// Going to a per cent lays the book out whole first: whoever follows it sees it end.
void Text::go_to_percent(float percent)
{
    const bool laid_out = renderer->is_laid_out();
    renderer->go_to_percent(percent);
    if (!laid_out && renderer->is_laid_out() && progress.report)
        progress.report(progress.user, size, size);
}

float Text::get_percent()
{
    return renderer->get_percent();
}
