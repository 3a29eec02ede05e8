// Searches a whole book for a query from its start, as the reader's search does, and prints how it
// went and the anonymous memory it then holds: bench/run.sh counts its instructions with callgrind,
// less those of the same run on an empty book, per byte searched.
#include "text/BookBytes.h"
#include "text/BookSearch.h"
#include "text/SearchQuery.h"
#include "text/TextMatcher.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// The process's anonymous resident memory, the part the kernel cannot drop, in KB.
long anonymous_kb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("RssAnon:", 0) == 0)
            return std::stol(line.substr(8));
    }
    return -1;
}

}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: search_bench BOOK utf8|latin1 QUERY\n");
        return 2;
    }
    BookBytes book;
    // Mapped and read as it is searched, as the reader opens a book.
    if (book.read_file(argv[1], false) != BookBytes::READ_WHOLE) {
        std::fprintf(stderr, "search_bench: cannot read %s\n", argv[1]);
        return 1;
    }
    const SearchQuery query(argv[3]);
    if (query.kind() != SearchQuery::QUERY_OK)
        return 2;
    const TextMatcher matcher(query, std::strcmp(argv[2], "utf8") == 0);
    BookSearch search(matcher, book.data(), book.size(), 0, BookSearch::FORWARD);
    while (search.run_slice() == BookSearch::RUNNING) {
    }
    std::printf("%s: %zu bytes, %s, anonymous_kb %ld\n", argv[3], search.searched(),
        search.state() == BookSearch::FOUND ? "found" : "not found", anonymous_kb());
    return 0;
}
