#pragma once

#include <stdint.h>
#include <string>
#include <vector>

// Where a book was left: the byte offset in the book of the line at the top of the page, and how
// far into the book that is, in hundredths of a per cent (0 to 10000).
struct Place {
    Place()
        : offset(0)
        , hundredths(0)
    {
    }
    Place(uint32_t offset, int hundredths)
        : offset(offset)
        , hundredths(hundredths)
    {
    }

    // A per cent as hundredths, held to 0 to 100 per cent; not a number counts as 0.
    static int hundredths_of(float percent);
    float percent() const { return static_cast<float>(hundredths) / 100.0f; }

    uint32_t offset;
    int hundredths;
};

// The place reached in each of the last books read, kept in a file of its own beside the history.
// The oldest book is dropped first once there are more than KEPT. A damaged file gives no places.
class PlaceStore {
public:
    explicit PlaceStore(const std::string& path);

    // Replaces what is held with the file's places; none when the file is missing or damaged.
    void load();
    // Writes every place held, replacing the file in one step; false when the write failed.
    bool save() const;

    // The place of `book`; false when none is held for it.
    bool find(const std::string& book, Place* place) const;
    // Holds `place` for `book`, which becomes the newest book; the oldest beyond KEPT is dropped.
    // A name holding a line feed or a zero byte cannot be written and is not held.
    void remember(const std::string& book, const Place& place);

    int get_count() const { return static_cast<int>(entries.size()); }
    // Oldest first.
    const std::string& get_book(int index) const { return entries[index].book; }

    static const int KEPT = 500;
    static const char* const FILE_NAME;

private:
    struct Entry {
        std::string book;
        Place place;
    };

    bool parse(const std::string& contents);
    int index_of(const std::string& book) const;

    std::string path;
    // Oldest first.
    std::vector<Entry> entries;
};
