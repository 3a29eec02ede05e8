#include "data/Bookmarks.h"

#include "data/AtomicFile.h"
#include "data/WholeFile.h"

#include <algorithm>
#include <cstdio>

namespace {

// The offset at the start of a line: decimal digits only, then one blank; false for anything else
// or a number beyond any book.
bool read_offset(const std::string& line, size_t* blank, uint32_t* offset)
{
    uint32_t value = 0;
    size_t i = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; i++) {
        // Checked before the step, so that the number cannot wrap around past the limit.
        const uint32_t digit = static_cast<uint32_t>(line[i] - '0');
        if (value > (Bookmarks::MAX_OFFSET - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    if (i == 0 || i >= line.size() || line[i] != ' ')
        return false;
    *blank = i;
    *offset = value;
    return true;
}

}

Bookmarks::Bookmarks(const std::string& path)
    : path(path)
{
}

bool Bookmarks::before(const Mark& a, const Mark& b)
{
    int order = a.book.compare(b.book);
    return order < 0 || (order == 0 && a.offset < b.offset);
}

size_t Bookmarks::place_of(const std::string& book, uint32_t offset) const
{
    Mark wanted;
    wanted.book = book;
    wanted.offset = offset;
    return static_cast<size_t>(std::lower_bound(marks.begin(), marks.end(), wanted, before) - marks.begin());
}

void Bookmarks::load()
{
    marks.clear();
    std::string contents;
    if (!util::read_whole_file(path, &contents))
        return;
    size_t begin = 0;
    while (begin < contents.size()) {
        size_t end = contents.find('\n', begin);
        if (end == std::string::npos)
            end = contents.size();
        const std::string line = contents.substr(begin, end - begin);
        begin = end + 1;
        size_t blank = 0;
        Mark mark;
        if (!read_offset(line, &blank, &mark.offset) || blank + 1 >= line.size())
            continue;
        mark.book = line.substr(blank + 1);
        marks.push_back(mark);
    }
    // A file edited by hand may hold marks out of order or twice.
    std::stable_sort(marks.begin(), marks.end(), before);
    size_t kept = 0;
    for (size_t i = 0; i < marks.size(); i++) {
        if (kept > 0 && !before(marks[kept - 1], marks[i]))
            continue;
        if (kept != i)
            marks[kept] = marks[i];
        kept++;
    }
    marks.resize(kept);
}

std::vector<uint32_t> Bookmarks::of(const std::string& book) const
{
    std::vector<uint32_t> offsets;
    for (size_t i = place_of(book, 0); i < marks.size() && marks[i].book == book; i++)
        offsets.push_back(marks[i].offset);
    return offsets;
}

bool Bookmarks::has(const std::string& book, uint32_t offset) const
{
    const size_t i = place_of(book, offset);
    return i < marks.size() && marks[i].book == book && marks[i].offset == offset;
}

bool Bookmarks::add(const std::string& book, uint32_t offset)
{
    // A name that holds a line feed could not be read back as one mark.
    if (book.empty() || book.find('\n') != std::string::npos || offset > MAX_OFFSET || has(book, offset))
        return false;
    Mark mark;
    mark.book = book;
    mark.offset = offset;
    marks.insert(marks.begin() + static_cast<long>(place_of(book, offset)), mark);
    return save();
}

bool Bookmarks::remove(const std::string& book, uint32_t offset)
{
    if (!has(book, offset))
        return false;
    marks.erase(marks.begin() + static_cast<long>(place_of(book, offset)));
    return save();
}

// After a failed write the marks go back to what the file holds, so that what is shown is what
// will still be there after a restart.
bool Bookmarks::save()
{
    std::string contents;
    for (size_t i = 0; i < marks.size(); i++) {
        char number[16];
        std::snprintf(number, sizeof number, "%lu ", static_cast<unsigned long>(marks[i].offset));
        contents += number;
        contents += marks[i].book;
        contents += '\n';
    }
    if (util::write_file_atomically(path, contents))
        return true;
    load();
    return false;
}
