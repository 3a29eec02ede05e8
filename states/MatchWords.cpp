#include "states/MatchWords.h"

#include "graphics/Unicode.h"
#include "text/BookBytes.h"
#include "text/PlainTextRenderer.h"

#include <cstring>

namespace match_words {

namespace {

// How many bytes are read before the match and in all: a word or two before it, and more than a
// row of the list holds.
const size_t BEFORE = 14;
const size_t MOST = 96;

// The bytes around the match, copied under the bus error guard.
struct Copy {
    const unsigned char* bytes;
    size_t from;
    size_t count;
    unsigned char out[MOST];
};

void copy_guarded(void* request)
{
    Copy* copy = static_cast<Copy*>(request);
    std::memcpy(copy->out, copy->bytes + copy->from, copy->count);
}

bool is_blank(unsigned char b)
{
    return b == ' ' || b == '\t' || b == '\r' || b == '\n';
}

}

std::string around(const PlainTextRenderer& renderer, size_t start)
{
    const BookBytes& book = renderer.book_bytes();
    if (start >= book.size())
        return std::string();
    Copy copy;
    copy.bytes = book.data();
    copy.from = start > BEFORE ? start - BEFORE : 0;
    copy.count = book.size() - copy.from < MOST ? book.size() - copy.from : MOST;
    if (!renderer.read_bytes(copy_guarded, &copy))
        return std::string();
    const bool utf8 = renderer.reads_utf8();
    const unsigned char* bytes = copy.out;
    const size_t count = copy.count;
    const size_t match = start - copy.from;
    // From the first word that begins before the match, within what was read.
    size_t at = 0;
    if (copy.from > 0) {
        while (at < match && !is_blank(bytes[at]))
            at++;
        if (at == match)
            at = 0;
    }
    while (utf8 && at < count && bytes[at] >= 0x80 && bytes[at] < 0xC0)
        at++;
    std::string words;
    for (size_t i = at; i < count;) {
        if (is_blank(bytes[i])) {
            if (!words.empty() && words[words.size() - 1] != ' ')
                words += ' ';
            i++;
            continue;
        }
        if (!utf8 || bytes[i] < 0x80) {
            util::utf8_append(words, bytes[i] == 0 ? ' ' : bytes[i]);
            i++;
            continue;
        }
        int used = 0;
        util::utf8_append(words, util::utf8_decode_one(bytes + i, static_cast<int>(count - i), &used));
        i += static_cast<size_t>(used);
    }
    if (!words.empty() && words[0] == ' ')
        words.erase(0, 1);
    return words;
}

}
