#include "states/BookRelayout.h"

#include "core/Hardware.h"
#include "core/ResourceFallback.h"
#include "core/Shared.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <stdint.h>

BookRelayout::BookRelayout()
    : message(NULL)
{
}

void BookRelayout::run()
{
    // The place is the byte offset of the top line, which means the same text in any layout.
    const uint32_t place = shared::plain_text_renderer->top_offset();
    message = Translation::get(TR_LOADING);
    util::hw_set_cpu(200);
    bar.start();
    fallback::load_document_font(shared::text_font, shared::options->get_font());
    shared::text->set_progress(on_progress, this);
    shared::text->load();
    shared::text->set_progress(NULL, NULL);
    shared::plain_text_renderer->go_to_offset(place);
    util::hw_set_cpu(50);
}

// Nothing is drawn until the bar shows: a quick new layout goes straight back to the page.
void BookRelayout::on_progress(void* self, size_t done, size_t total)
{
    BookRelayout* relayout = static_cast<BookRelayout*>(self);
    if (relayout->bar.update(done, total))
        relayout->bar.draw_screen(shared::screen, relayout->message);
}
