/*
 * Looks up and records a book's chosen encoding through the open text's book choices, which are
 * absent when no text is open.
 */
#include "states/ChosenEncoding.h"

#include "core/Shared.h"
#include "data/BookChoices.h"
#include "gui/FileWidget.h"
#include "text/Text.h"

namespace chosen_encoding {

namespace {

BookChoices* choices()
{
    return shared::text ? shared::text->get_book_choices() : NULL;
}

}

int of(const std::string& path)
{
    BookChoices* kept = choices();
    return kept ? kept->encoding(path) : BookChoices::NO_ENCODING;
}

void apply(FileWidget* entry, const std::string& path)
{
    const int chosen = of(path);
    // An entry keeps its own encoding when none was chosen for the path.
    if (chosen != BookChoices::NO_ENCODING)
        entry->choose_encoding(chosen);
}

bool remember(const std::string& path, int encoding)
{
    BookChoices* kept = choices();
    // With no book choices there is nothing to write, which counts as success.
    return !kept || kept->set_encoding(path, encoding);
}

}
