#pragma once

#include <cstddef>
#include <stdint.h>
#include <string>

// The bytes of a document, held once: a read-only mapping of its file, the file read whole into one
// buffer when it cannot be mapped, or bytes gathered line by line.
class BookBytes {
public:
    enum ReadResult {
        READ_MISSING, // the file could not be opened: there is no text at all
        READ_WHOLE,   // every byte of the file is held
        READ_PART,    // memory ran short: only the file's first lines are held
        READ_TOO_LONG, // the file is longer than a book can be: its whole lines up to MAX_BYTES are held
        READ_LOST     // the file was cut short while it was read: nothing is held
    };

    // Offsets into a book are kept in 30 bits, so a book holds less than a gigabyte.
    static const size_t MAX_BYTES = (static_cast<size_t>(1) << 30) - 1;

    BookBytes();
    ~BookBytes();

    // Replaces what is held with the bytes of `path`: the file mapped, or else read into one buffer
    // the size of the file, then on to its end, wherever that is. When that much memory cannot be
    // had, keeps the whole lines that fit in half of what could be had, so that laying them out and
    // drawing them still find room. A file longer than MAX_BYTES keeps every whole line that fits.
    // A mapped file is read in at once when `read_now` is set, else page by page as its bytes are
    // first used.
    ReadResult read_file(const std::string& path, bool read_now = true);
    // Adds bytes at the end; throws std::bad_alloc when memory runs out, keeping what was held.
    void append(const char* data, size_t count);
    // Makes room for `count` bytes in all, so that appending up to that many allocates nothing;
    // throws std::bad_alloc when memory runs out or `count` is beyond MAX_BYTES.
    void reserve(size_t count);
    void clear();
    void swap(BookBytes& other);

    // Asks for bytes [from, from + count) of a mapped file to be read in, without waiting for them.
    void read_ahead(size_t from, size_t count) const;

    const unsigned char* data() const { return bytes; }
    size_t size() const { return used; }

private:
    BookBytes(const BookBytes&);
    BookBytes& operator=(const BookBytes&);

    bool map_file(int fd, size_t size, bool read_now);
    void release();
    bool reserve_exactly(size_t wanted);
    bool add(const char* data, size_t count, size_t limit);
    bool read_regular(int fd, size_t file_size);
    bool read_rest(int fd);
    void keep_whole_lines();
    void keep_whole_lines_within_limit();
    static void keep_whole_lines_guarded(void* book);

    unsigned char* bytes;
    size_t used;
    size_t capacity;
    // Whether `bytes` is a mapping of the file rather than an array of ours.
    bool mapped;
};
