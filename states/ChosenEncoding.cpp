#include "states/ChosenEncoding.h"

#include "core/Shared.h"
#include "data/BookChoices.h"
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

bool remember(const std::string& path, int encoding)
{
    BookChoices* kept = choices();
    return !kept || kept->set_encoding(path, encoding);
}

}
