#pragma once

#include "data/Options.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

// A book set up in the benchmarks as the reader lays it out by default: justified paragraphs,
// indented first lines, no margin, on a 320 x 240 page; its wrapped lines joined when `joined`.
struct ReaderPage {
    ReaderPage(BitmapFont& font, const char* book, int encoding, bool joined)
        : renderer(&options)
    {
        options.set_justify(true);
        options.set_indent(true);
        options.set_margin(0);
        options.set_join_paragraphs(joined);
        text.set_renderer(&renderer);
        text.set_font(&font);
        text.set_viewport_width(320);
        text.set_viewport_height(240);
        text.set_file(book, encoding);
    }

    Options options;
    PlainTextRenderer renderer;
    Text text;
};
