/*
 * Keeps one LayoutPass at a time, which adds to the run's lines and headings; start replaces any
 * pass, and run_to deletes it once the book's end is laid out. A null pass means finished, so
 * reached and laid_out_to then give the whole size.
 */
#include "text/LayoutRun.h"

#include "graphics/Encoding.h"
#include "text/LayoutPass.h"

LayoutRun::LayoutRun()
    : pass(NULL)
    , from(0)
    , size(0)
{
}

LayoutRun::~LayoutRun()
{
    delete pass;
}

void LayoutRun::start(const unsigned char* bytes, size_t book_size, size_t first, int encoding,
    const LayoutStyle& style, const wrap_rule::Wrapping& joining)
{
    // Any pass still going is deleted first, so only one pass writes to lines and headings.
    stop();
    size = book_size;
    // Bytes added after lines laid out go on the same run.
    if (lines.count() == 0) {
        from = static_cast<uint32_t>(first);
        headings.start(encoding == ENCODING_UTF8);
    }
    pass = new LayoutPass(bytes, book_size, first, encoding, style, joining, lines, headings);
}

bool LayoutRun::run_to(size_t limit)
{
    if (pass && pass->run_to(limit))
        stop();
    return pass == NULL;
}

void LayoutRun::stop()
{
    delete pass;
    pass = NULL;
}

void LayoutRun::clear()
{
    stop();
    lines.clear();
    headings.start(false);
    from = 0;
    size = 0;
}

size_t LayoutRun::reached() const
{
    return pass ? pass->reached() : size;
}

size_t LayoutRun::laid_out_to() const
{
    return pass ? pass->line_begin() : size;
}

int LayoutRun::line_of(uint32_t offset) const
{
    return lines.line_of(offset);
}

bool LayoutRun::covers(uint32_t offset) const
{
    // The last line may still grow while a pass runs, so only an offset before its start lies in a
    // whole line.
    return finished() || (lines.count() > 0 && lines.last().start() > offset);
}
