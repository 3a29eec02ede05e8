#include "text/BookBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Files that are not regular (pipes, devices) are read in steps of this size.
const size_t STREAM_STEP = 64 * 1024;

}

const size_t BookBytes::MAX_BYTES;

BookBytes::BookBytes()
    : bytes(NULL)
    , used(0)
    , capacity(0)
    , mapped(false)
{
}

BookBytes::~BookBytes()
{
    release();
}

void BookBytes::release()
{
    if (mapped)
        munmap(bytes, capacity);
    else
        delete[] bytes;
    mapped = false;
}

void BookBytes::clear()
{
    release();
    bytes = NULL;
    used = 0;
    capacity = 0;
}

void BookBytes::swap(BookBytes& other)
{
    std::swap(bytes, other.bytes);
    std::swap(used, other.used);
    std::swap(capacity, other.capacity);
    std::swap(mapped, other.mapped);
}

// Makes the buffer hold exactly `wanted` bytes of room, keeping what it holds; false when
// memory runs out, the buffer then being as it was.
bool BookBytes::reserve_exactly(size_t wanted)
{
    unsigned char* grown = new (std::nothrow) unsigned char[wanted];
    if (!grown)
        return false;
    if (used > 0)
        std::memcpy(grown, bytes, used);
    release();
    bytes = grown;
    capacity = wanted;
    return true;
}

void BookBytes::append(const char* data, size_t count)
{
    if (count > MAX_BYTES - used)
        throw std::bad_alloc();
    if (used + count > capacity) {
        size_t wanted = std::max(used + count, std::min(MAX_BYTES, capacity * 2 + 256));
        if (!reserve_exactly(wanted))
            throw std::bad_alloc();
    }
    if (count > 0)
        std::memcpy(bytes + used, data, count);
    used += count;
}

void BookBytes::reserve(size_t count)
{
    if (count > MAX_BYTES)
        throw std::bad_alloc();
    if (count > capacity && !reserve_exactly(count))
        throw std::bad_alloc();
}

BookBytes::ReadResult BookBytes::read_file(const std::string& path, bool read_now)
{
    clear();
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return READ_MISSING;
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    struct stat info;
    bool whole = true;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const size_t file_size = static_cast<size_t>(info.st_size);
        whole = map_file(fd, file_size, read_now) || read_regular(fd, file_size) == file_size;
    } else {
        try {
            read_stream(fd);
        } catch (const std::bad_alloc&) {
            whole = false;
        }
    }
    close(fd);
    if (!whole)
        keep_whole_lines();
    return whole ? READ_WHOLE : READ_PART;
}

// Maps a regular file whole, its pages read in at once or as they are touched; a mapping costs
// neither a copy nor pages of memory of our own. False when the file cannot be mapped (empty, too
// big, or no address space).
bool BookBytes::map_file(int fd, size_t size, bool read_now)
{
    if (size == 0 || size > MAX_BYTES)
        return false;
    int flags = MAP_PRIVATE;
    // A kernel older than MAP_POPULATE ignores it, and the pages are then read as they are touched.
#ifdef MAP_POPULATE
    if (read_now)
        flags |= MAP_POPULATE;
#endif
    void* mapping = mmap(NULL, size, PROT_READ, flags, fd, 0);
    if (mapping == MAP_FAILED)
        return false;
    // Read as it is touched, the book is read from start to end: the kernel may read well ahead.
    if (!read_now)
        madvise(mapping, size, MADV_SEQUENTIAL);
    bytes = static_cast<unsigned char*>(mapping);
    used = size;
    capacity = size;
    mapped = true;
    return true;
}

// Reads a regular file into one buffer of its size, or into the part that memory allows; returns
// the bytes read. A read error ends the text where it happened, as the end of the file would.
size_t BookBytes::read_regular(int fd, size_t file_size)
{
    size_t wanted = std::min(file_size, MAX_BYTES);
    if (wanted > 0 && !reserve_exactly(wanted)) {
        size_t part = wanted / 2;
        while (part > 0 && !reserve_exactly(part))
            part /= 2;
        // Half of what could be had leaves the rest for the line index and for drawing.
        clear();
        wanted = part / 2;
        if (wanted > 0 && !reserve_exactly(wanted))
            wanted = 0;
    }
    while (used < wanted) {
        ssize_t got = read(fd, bytes + used, wanted - used);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        used += static_cast<size_t>(got);
    }
    return used;
}

void BookBytes::read_stream(int fd)
{
    char step[STREAM_STEP];
    for (;;) {
        ssize_t got = read(fd, step, sizeof step);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        append(step, static_cast<size_t>(got));
    }
}

// A book cut short ends at its last line feed, so that no line is shown cut off.
void BookBytes::keep_whole_lines()
{
    const void* last = used > 0 ? memrchr(bytes, '\n', used) : NULL;
    if (last)
        used = static_cast<size_t>(static_cast<const unsigned char*>(last) - bytes);
}
