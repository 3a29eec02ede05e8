#pragma once

#include "text/TextMatcher.h"

#include <cstddef>
#include <vector>

// One search of a book's bytes, run a slice at a time so that the reader can stop it: forwards from
// a place to the end and then on from the start up to it, backwards from a place to the start and
// then on from the end, or through the whole book gathering its first MAX_MATCHES matches.
class BookSearch {
public:
    enum Direction {
        FORWARD,
        BACKWARD,
        ALL
    };
    enum State {
        RUNNING,
        FOUND,
        NOT_FOUND
    };
    struct Match {
        size_t start;
        size_t end;
    };

    // About 2 M instructions on the console: a press waits a few milliseconds for a slice.
    static const size_t SLICE_BYTES = 256 * 1024;
    static const size_t MAX_MATCHES = 1000;

    // `matcher` and `bytes` must outlive the search; `from` is where a FORWARD search begins and
    // below which a BACKWARD one looks first.
    BookSearch(const TextMatcher& matcher, const unsigned char* bytes, size_t size, size_t from, Direction direction);

    // Searches one more slice; reads the bytes and allocates nothing, so that it may be run under the
    // bus error guard.
    State run_slice();
    State state() const { return current; }

    // The match found, once FOUND (for ALL, the first); whether the search went on from the
    // other end to find it.
    const Match& match() const { return found; }
    bool wrapped() const { return wrapped_round; }
    // Every match, for ALL, in order.
    const std::vector<Match>& matches() const { return all; }
    // How many bytes have been searched, of `size`.
    size_t searched() const { return done; }
    size_t size() const { return book_size; }

private:
    // Where the stretch being searched begins and ends, and where the search has come in it.
    struct Stretch {
        size_t begin;
        size_t end;
    };
    void search_forward(size_t to);
    void search_backward(size_t from);
    void search_all(size_t to);
    // The next stretch, or NOT_FOUND when both are searched.
    void next_stretch();

    const TextMatcher& matcher;
    const unsigned char* bytes;
    size_t book_size;
    Direction direction;
    Stretch stretches[2];
    int stretch;
    // A forward search's next byte, or a backward search's end: the slice lies before it.
    size_t at;
    size_t done;
    State current;
    Match found;
    bool wrapped_round;
    std::vector<Match> all;
};
