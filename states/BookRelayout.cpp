#include "states/BookRelayout.h"

#include "core/Hardware.h"
#include "core/ResourceFallback.h"
#include "core/Shared.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "states/ChosenEncoding.h"
#include "states/LoadingState.h"
#include "states/Saying.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <cstdio>
#include <stdint.h>

BookRelayout::BookRelayout()
    : message(NULL)
{
}

BookRelayout::Choices BookRelayout::current()
{
    Choices choices;
    choices.font = shared::options->get_font();
    choices.encoding = shared::text->get_encoding();
    choices.joined = shared::text->joins_paragraphs();
    return choices;
}

void BookRelayout::run(const Choices& wanted)
{
    // The place is the byte offset of the top line, which means the same text in any layout.
    const uint32_t place = shared::plain_text_renderer->top_offset();
    const Choices before = current();
    message = Translation::get(TR_LOADING);
    util::hw_set_cpu(200);
    bar.start();
    const bool kept = keep(wanted, before);
    if (lay_out(wanted, place)) {
        if (!kept)
            Saying::say(TR_SETTINGS_NOT_SAVED);
    } else {
        const Text::LoadResult failure = shared::text->get_load_result();
        if (!keep(before, wanted))
            std::fprintf(stderr, "The choices made before for %s could not be written back\n", shared::text->get_filename());
        Saying::say(lay_out(before, place) ? TR_LAYOUT_KEPT : LoadingState::failure_text(failure));
    }
    util::hw_set_cpu(50);
}

bool BookRelayout::lay_out(const Choices& choices, uint32_t place)
{
    shared::options->set_font(choices.font);
    shared::text->set_file(shared::text->get_filename_string(), choices.encoding);
    fallback::load_document_font(shared::text_font, choices.font);
    shared::text->set_progress(on_progress, this);
    shared::text->open();
    shared::plain_text_renderer->go_to_offset(place);
    shared::text->set_progress(NULL, NULL);
    return shared::text->is_whole();
}

// The paragraphs choice is made for the book through the document, which lays it out so at the
// next load; the font is kept in the options, written when they are saved.
bool BookRelayout::keep(const Choices& choices, const Choices& before)
{
    const std::string book = shared::text->get_filename_string();
    bool kept = true;
    if (choices.encoding != before.encoding)
        kept = chosen_encoding::remember(book, choices.encoding) && kept;
    if (choices.joined != before.joined)
        kept = shared::text->set_joins_paragraphs(choices.joined) && kept;
    return kept;
}

// Nothing is drawn until the bar shows: a quick new layout goes straight back to the page.
void BookRelayout::on_progress(void* self, size_t done, size_t total)
{
    BookRelayout* relayout = static_cast<BookRelayout*>(self);
    if (relayout->bar.update(done, total))
        relayout->bar.draw_screen(shared::screen, relayout->message);
}
