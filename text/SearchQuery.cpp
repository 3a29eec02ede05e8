/*
 * Decodes the typed UTF-8 one character at a time, folds each with search_fold, and keeps blanks
 * only between other units; it then sorts the query by the characters typed, not by what folding
 * left.
 */
#include "text/SearchQuery.h"

#include "graphics/Unicode.h"
#include "text/SearchFold.h"

SearchQuery::SearchQuery(const std::string& text)
    : typed(text)
    , query_kind(QUERY_OK)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(typed.data());
    const int size = static_cast<int>(typed.size());
    int chars = 0;
    for (int i = 0; i < size;) {
        int used = 0;
        const unsigned long code = util::utf8_decode_code_point(bytes + i, size - i, &used);
        i += used;
        chars++;
        if (code == 0)
            continue;
        unsigned short units[2];
        const int count = search_fold::fold(code, units);
        for (int k = 0; k < count; k++) {
            const bool blank = units[k] == search_fold::BLANK;
            // Leading blanks and each blank after a blank are dropped. For example, "  a \t b "
            // becomes a, blank, b once the trailing blank is removed below.
            if (blank && (folded.empty() || folded[folded.size() - 1] == search_fold::BLANK))
                continue;
            folded.push_back(units[k]);
        }
    }
    if (!folded.empty() && folded[folded.size() - 1] == search_fold::BLANK)
        folded.pop_back();
    // The order matters: 70 blanks count as QUERY_TOO_LONG, not QUERY_BLANK.
    if (chars == 0)
        query_kind = QUERY_EMPTY;
    else if (chars > MAX_CHARS)
        query_kind = QUERY_TOO_LONG;
    else if (folded.empty())
        query_kind = QUERY_BLANK;
}
