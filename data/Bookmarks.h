#pragma once

#include <stdint.h>
#include <string>
#include <vector>

// Where the program keeps its bookmarks, in its working folder.
const char* const BOOKMARKS_FILE = "bookmarks.dat";

// The places a reader marked in their books, any number for each book, kept in a file of their
// own: one line for each mark, the byte offset of the marked line in the book, one blank, and the
// book's file name to the end of the line. Marks are kept sorted by book and offset, once each.
class Bookmarks {
public:
    // Offsets a book can have: less than a gigabyte.
    static const uint32_t MAX_OFFSET = (1u << 30) - 1;

    explicit Bookmarks(const std::string& path);

    // Replaces the marks held with the file's; a missing file has none, and a line that is not a
    // mark is passed over.
    void load();
    // The book's marks, by offset.
    std::vector<uint32_t> of(const std::string& book) const;
    bool has(const std::string& book, uint32_t offset) const;
    // Adds or removes a mark and rewrites the file; false when there was nothing to change or the
    // file could not be written (the marks held then stay as the file has them).
    bool add(const std::string& book, uint32_t offset);
    bool remove(const std::string& book, uint32_t offset);

    const std::string& get_path() const { return path; }

private:
    struct Mark {
        std::string book;
        uint32_t offset;
    };
    static bool before(const Mark& a, const Mark& b);
    // Where a mark is, or would go to keep the order.
    size_t place_of(const std::string& book, uint32_t offset) const;
    bool save();

    std::string path;
    std::vector<Mark> marks;
};
