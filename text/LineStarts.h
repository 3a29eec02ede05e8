#pragma once

#include <cstddef>

// Where a laid-out line surely begins, found by reading back from a place in a book's bytes.
namespace line_starts {

const size_t NONE = static_cast<size_t>(-1);

// A line that begins at least a little before `offset` (so that a few lines above the place are
// laid out with it): the beginning of a source line, and in a book whose lines are joined, of one
// after a blank line. NONE when there is none near enough.
size_t sure_before(const unsigned char* bytes, size_t offset, bool joined);

}
