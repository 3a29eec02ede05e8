// history.dat from any bytes: read, then a book added, which rewrites the file and reads it back.
#include "FuzzSupport.h"
#include "data/History.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::enter_scratch_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Every input replaces history.dat before a fresh History reads it.
    fuzz_support::write_file("history.dat", data, size);
    History history;
    history.load();
    // Reading back each entry must not crash, whatever the file held.
    for (int i = 0; i < history.get_item_count(); i++) {
        history.get_item_filename(i);
        history.get_item_percent(i);
    }
    // The first byte maps 0 to 255 onto 0 to 100 percent; 255 / 2.55 gives 100.
    const float percent = size > 0 ? static_cast<float>(data[0]) / 2.55f : 0.0f;
    history.add("books/the last one.txt", percent);
    const int count = history.get_item_count();
    fuzz_support::require(count >= 1 && count <= 5, "the rewritten history keeps one to five books");
    // The newest entry sits at the last index.
    fuzz_support::require(history.get_item_filename(count - 1) == "books/the last one.txt",
        "the book just added is the newest");
    fuzz_support::require(std::fabs(history.get_item_percent(count - 1) - percent) < 0.001f,
        "its percentage survives the rewrite");
    return 0;
}
