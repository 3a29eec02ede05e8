#pragma once

#include <cstddef>
#include <string>

class PlainTextRenderer;

// What the list of matches shows of a match: a few words of the book around it, from the word
// before it on, in UTF-8 with its blanks and line ends as single spaces.
namespace match_words {

std::string around(const PlainTextRenderer& renderer, size_t start);

}
