#include "text/LineArena.h"

#include <cstdint>
#include <new>

namespace {

// Big enough that the unused tail of a block is small beside it, small enough for the console.
const size_t BLOCK_BYTES = 64 * 1024;

}

LineArena::~LineArena()
{
    clear();
}

void* LineArena::allocate(size_t bytes, size_t alignment)
{
    size_t padding = (alignment - reinterpret_cast<uintptr_t>(next) % alignment) % alignment;
    if (!next || padding + bytes > left) {
        // Anything over a quarter of a block (a run of lines, a very long line) gets a block of
        // its own; the current block stays in use.
        // The list has room before the block is taken, so that nothing is lost if it cannot grow.
        if (blocks.size() == blocks.capacity())
            blocks.reserve(blocks.size() * 2 + 16);
        if (bytes > BLOCK_BYTES / 4) {
            char* own = static_cast<char*>(::operator new(bytes));
            blocks.push_back(own);
            return own;
        }
        char* block = static_cast<char*>(::operator new(BLOCK_BYTES));
        blocks.push_back(block);
        next = block;
        left = BLOCK_BYTES;
        padding = 0;
    }
    char* result = next + padding;
    next = result + bytes;
    left -= padding + bytes;
    return result;
}

void LineArena::clear()
{
    for (char* block : blocks)
        ::operator delete(block);
    blocks.clear();
    blocks.shrink_to_fit();
    next = nullptr;
    left = 0;
}
