#pragma once

#include <string>
#include <vector>

// What the reader asked to find, folded as the book's characters are (SearchFold): blanks run
// together into one, none at either end.
class SearchQuery {
public:
    // The most characters the keyboard's field holds.
    static const int MAX_CHARS = 64;

    enum Kind {
        QUERY_OK,
        QUERY_EMPTY,    // nothing typed
        QUERY_BLANK,    // only blanks typed
        QUERY_TOO_LONG  // more than MAX_CHARS characters
    };

    // `typed` is UTF-8.
    explicit SearchQuery(const std::string& typed);

    Kind kind() const { return query_kind; }
    const std::string& text() const { return typed; }
    const std::vector<unsigned short>& units() const { return folded; }

private:
    std::string typed;
    std::vector<unsigned short> folded;
    Kind query_kind;
};
