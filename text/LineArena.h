#pragma once

#include <cstddef>
#include <vector>

// Memory for a whole document's laid-out lines, handed out in order from large blocks and given
// back all at once. A book is laid out as hundreds of thousands of small lines; one allocation
// each would cost more than the characters themselves.
class LineArena {
public:
    LineArena() = default;
    ~LineArena();
    LineArena(const LineArena&) = delete;
    LineArena& operator=(const LineArena&) = delete;

    // Room for `bytes` bytes aligned to `alignment` (a power of two up to that of std::max_align_t).
    // Throws std::bad_alloc when memory runs out.
    void* allocate(size_t bytes, size_t alignment);
    // Gives every block back; whatever was placed in them must already be finished with.
    void clear();

private:
    std::vector<char*> blocks;
    char* next { nullptr };
    size_t left { 0 };
};
