#pragma once

#include "text/BookSearch.h"

#include <stdint.h>
#include <string>
#include <vector>

// The reader's search between the screens it goes through: what was asked for last, where it was
// found, and the search the searching screen is to run next.
namespace search_session {

// Asks for a search of `typed` in `direction`, from the page or from the match shown: returns -1
// when it is to run (the searching screen runs it), or the text that tells why not (only blanks, too
// long); an empty search asks for nothing and returns -2. The search is remembered for "Search again"
// and among the last searches.
int request(const std::string& typed, BookSearch::Direction direction);
// Asks for the last search again in `direction`; -2 when none was made.
int repeat(BookSearch::Direction direction);
// Whether a search was made since the program started.
bool made();
const std::string& query();

// The search asked for: its direction, and where it begins.
BookSearch::Direction direction();
uint32_t start_offset();

// A match was found and shown with its line at the top: the mark is drawn, and the next search in
// either direction goes on from it while the page stays there.
void show_match(const BookSearch::Match& match);
// Every match of the last ALL search, in order.
void keep_matches(const std::vector<BookSearch::Match>& matches);
const std::vector<BookSearch::Match>& matches();
// Forgets everything, as at start-up.
void reset();

}
