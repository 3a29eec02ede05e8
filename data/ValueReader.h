#pragma once

#include <cstddef>
#include <string>

// Reads values from a text one after another, the way a C++ input stream reads them: blanks and
// line ends are skipped before each value, a number stops at its first non-digit (so "1x" gives 1
// and leaves "x" for the next value), and a name runs up to the next blank. A value that cannot be
// read leaves the reader where it was. The text is not copied: it must outlive the reader.
class ValueReader {
public:
    explicit ValueReader(const std::string& text);

    // An integer with an optional sign; false when none is there or it does not fit in an int.
    bool read_int(int* value);
    // 0 or 1.
    bool read_flag(int* value);
    // The characters up to the next blank; false when there are none.
    bool read_name(std::string* value);
    // Everything left, without the blanks around it; false when that is nothing.
    bool read_rest(std::string* value);
    // Whether only blanks are left.
    bool at_end();

private:
    void skip_blanks();

    const std::string& text;
    size_t pos;
};
