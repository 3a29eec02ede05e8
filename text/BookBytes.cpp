#include "text/BookBytes.h"

#include "text/BusErrorGuard.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Files whose size is not known, or not true, are read in steps of this size.
const size_t STREAM_STEP = 64 * 1024;

// The bytes to take of a regular file of `size` bytes: all of them, or one more than the longest
// book, which tells whether the last line kept ends right at the limit. The size is limited while it
// is still an off_t, whose high bits a 32-bit size_t would drop.
size_t bytes_to_take(off_t size)
{
    if (size <= 0)
        return 0;
    if (size > static_cast<off_t>(BookBytes::MAX_BYTES))
        return BookBytes::MAX_BYTES + 1;
    return static_cast<size_t>(size);
}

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
    if (!add(data, count, MAX_BYTES))
        throw std::bad_alloc();
}

// Adds bytes at the end, keeping at most `limit` bytes; false when they would go past it or memory
// runs out, what was held staying as it was.
bool BookBytes::add(const char* data, size_t count, size_t limit)
{
    if (count > limit - used)
        return false;
    if (used + count > capacity) {
        size_t wanted = std::max(used + count, std::min(limit, capacity * 2 + 256));
        if (!reserve_exactly(wanted))
            return false;
    }
    if (count > 0)
        std::memcpy(bytes + used, data, count);
    used += count;
    return true;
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
    // Files that are not regular (pipes, devices) and files that report no size (many in /proc and
    // /sys do) are read as a stream; a regular file is read on past its reported size, which may
    // not be true.
    struct stat info;
    const size_t wanted = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? bytes_to_take(info.st_size) : 0;
    bool enough_memory = true;
    if (wanted == 0 || !map_file(fd, wanted, read_now))
        enough_memory = read_regular(fd, wanted) && read_rest(fd);
    close(fd);
    if (!enough_memory) {
        keep_whole_lines();
        return READ_PART;
    }
    if (used > MAX_BYTES) {
        // The line ends are looked for in the mapping, which a file cut short meanwhile takes away.
        if (!BusErrorGuard::run(keep_whole_lines_guarded, this)) {
            clear();
            return READ_LOST;
        }
        return READ_TOO_LONG;
    }
    return READ_WHOLE;
}

// Maps the first `size` bytes of a regular file, its pages read in at once or as they are touched;
// a mapping costs neither a copy nor pages of memory of our own. False when the file cannot be
// mapped (no address space, or a file system that does not map).
bool BookBytes::map_file(int fd, size_t size, bool read_now)
{
    int flags = MAP_PRIVATE;
    // A kernel older than MAP_POPULATE ignores it, and the pages are then read as they are touched.
#ifdef MAP_POPULATE
    if (read_now)
        flags |= MAP_POPULATE;
#endif
    void* mapping = mmap(NULL, size, PROT_READ, flags, fd, 0);
    if (mapping == MAP_FAILED)
        return false;
    // Read as it is touched, only the pages looked at are read: a place far into the book reads
    // only around it, and the layout asks for the pages it reads next itself (read_ahead).
    if (!read_now)
        madvise(mapping, size, MADV_RANDOM);
    bytes = static_cast<unsigned char*>(mapping);
    used = size;
    capacity = size;
    mapped = true;
    return true;
}

void BookBytes::read_ahead(size_t from, size_t count) const
{
    if (!mapped || from >= used)
        return;
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t begin = from / page * page;
    const size_t end = count < used - from ? from + count : used;
    madvise(bytes + begin, end - begin, MADV_WILLNEED);
}

// Reads a regular file into one buffer of its size, or into the part that memory allows; false
// when memory ran short. A read error or an early end ends the text where it happened, as the end
// of the file would.
bool BookBytes::read_regular(int fd, size_t file_size)
{
    size_t wanted = file_size;
    bool enough_memory = true;
    if (wanted > 0 && !reserve_exactly(wanted)) {
        size_t part = wanted / 2;
        while (part > 0 && !reserve_exactly(part))
            part /= 2;
        // Half of what could be had leaves the rest for the line index and for drawing.
        clear();
        wanted = part / 2;
        if (wanted > 0 && !reserve_exactly(wanted))
            wanted = 0;
        enough_memory = false;
    }
    while (used < wanted) {
        ssize_t got = read(fd, bytes + used, wanted - used);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        used += static_cast<size_t>(got);
    }
    return enough_memory;
}

// Reads on to the end of the file, or to one byte past the longest book; false when memory ran short.
bool BookBytes::read_rest(int fd)
{
    char step[STREAM_STEP];
    while (used <= MAX_BYTES) {
        const size_t wanted = std::min(sizeof step, MAX_BYTES + 1 - used);
        ssize_t got = read(fd, step, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return true;
        if (!add(step, static_cast<size_t>(got), MAX_BYTES + 1))
            return false;
    }
    return true;
}

// A book cut short ends at its last line feed, so that no line is shown cut off.
void BookBytes::keep_whole_lines()
{
    const void* last = used > 0 ? memrchr(bytes, '\n', used) : NULL;
    if (last)
        used = static_cast<size_t>(static_cast<const unsigned char*>(last) - bytes);
}

void BookBytes::keep_whole_lines_guarded(void* book)
{
    static_cast<BookBytes*>(book)->keep_whole_lines_within_limit();
}

// A book longer than the longest keeps its first MAX_BYTES bytes when a line feed follows them,
// else its lines up to the last line feed among them.
void BookBytes::keep_whole_lines_within_limit()
{
    const bool whole = bytes[MAX_BYTES] == '\n';
    used = MAX_BYTES;
    if (!whole)
        keep_whole_lines();
}
