// bookmarks.dat from any bytes: read, a mark added and removed, each change written and read back.
#include "FuzzSupport.h"
#include "data/Bookmarks.h"

#include <string>
#include <vector>

namespace {

const char* const FILE_NAME = "bookmarks.dat";

// The book named on the input's first line, so that marks of a book in the input are looked at.
std::string first_book(const uint8_t* data, size_t size)
{
    // The line runs to the first newline, or through the whole input when there is none.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string line = text.substr(0, text.find('\n'));
    const size_t blank = line.find(' ');
    // The name is everything after the first blank; "x books/b.txt" gives "books/b.txt". A line
    // ending in a blank gives an empty name, which add must refuse.
    return blank == std::string::npos ? "books/a.txt" : line.substr(blank + 1);
}

// Strictly increasing offsets also rule out duplicates.
void require_in_order(const std::vector<uint32_t>& offsets)
{
    for (size_t i = 0; i < offsets.size(); i++) {
        fuzz_support::require(offsets[i] <= Bookmarks::MAX_OFFSET, "every offset lies within a book");
        fuzz_support::require(i == 0 || offsets[i - 1] < offsets[i], "a book's marks are in order, once each");
    }
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::enter_scratch_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_support::write_file(FILE_NAME, data, size);
    Bookmarks marks(FILE_NAME);
    marks.load();
    const std::string book = first_book(data, size);
    const std::vector<uint32_t> before = marks.of(book);
    require_in_order(before);

    // The last byte times 1000 gives 0 to 255000; empty input uses 7.
    const uint32_t offset = size > 0 ? data[size - 1] * 1000u : 7u;
    const bool had = marks.has(book, offset);
    const bool added = marks.add(book, offset);
    fuzz_support::require(added == (!had && !book.empty()), "a new mark is added unless the book has it already");
    // A second reader built from the file checks that add saved what it holds.
    Bookmarks reread(FILE_NAME);
    reread.load();
    fuzz_support::require(reread.of(book) == marks.of(book), "the file holds what was written");
    require_in_order(reread.of(book));

    // Removing through the reread instance must restore the file to the marks read before the add.
    if (added) {
        fuzz_support::require(reread.remove(book, offset), "a mark just added can be removed");
        Bookmarks again(FILE_NAME);
        again.load();
        fuzz_support::require(again.of(book) == before, "removing it leaves the marks as they were");
    }
    return 0;
}
