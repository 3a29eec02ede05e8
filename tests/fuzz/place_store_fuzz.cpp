// places.dat from any bytes: read, a place looked up and one added, then written and read back.
#include "FuzzSupport.h"
#include "data/PlaceStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::enter_scratch_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_support::write_file(PlaceStore::FILE_NAME, data, size);
    // The store reads back the file just filled with the fuzzer's bytes, so whatever load accepts
    // is checked below.
    PlaceStore store(PlaceStore::FILE_NAME);
    store.load();
    const int count = store.get_count();
    fuzz_support::require(count >= 0 && count <= PlaceStore::KEPT, "no more books than are kept");
    Place place;
    for (int i = 0; i < count; i++) {
        fuzz_support::require(store.find(store.get_book(i), &place), "every book read has its place");
        fuzz_support::require(place.hundredths >= 0 && place.hundredths <= 10000, "places lie within the book");
    }

    // Offset is the first byte times 1000 and hundredths the second byte times 39, at most 255 *
    // 39 = 9945, inside the 0 to 10000 range required above; a missing byte gives 0.
    const Place added(size > 0 ? data[0] * 1000u : 0, size > 1 ? data[1] * 39 : 0);
    store.remember("books/the last one.txt", added);
    fuzz_support::require(store.save(), "the store is written");
    PlaceStore reread(PlaceStore::FILE_NAME);
    reread.load();
    // Compared with the count after remember, so the check holds whatever remember did to the
    // count.
    fuzz_support::require(reread.get_count() == store.get_count(), "the file holds every book");
    // The last index holds the newest book.
    fuzz_support::require(reread.get_book(reread.get_count() - 1) == "books/the last one.txt",
        "the book just added is the newest");
    fuzz_support::require(reread.find("books/the last one.txt", &place) && place.offset == added.offset
            && place.hundredths == added.hundredths,
        "its place survives the rewrite");
    return 0;
}
