#include "data/PlaceStore.h"

#include "data/AtomicFile.h"
#include "data/WholeFile.h"

#include <cstdio>
#include <cstring>

const int PlaceStore::KEPT;
const char* const PlaceStore::FILE_NAME = "places.dat";

namespace {

// The first line names the format, so that any other file under this name reads as damaged.
const char HEADER[] = "vellum places 1\n";
const int MAX_HUNDREDTHS = 10000;
// The longest path the system takes, with the two numbers and the blanks of its line, for every
// book kept: a larger file was never written here and is not read at all.
const size_t MAX_LINE = 4096 + 24;
const size_t MAX_FILE_SIZE = sizeof HEADER + PlaceStore::KEPT * MAX_LINE;

// Reads the decimal number of at most `max_digits` digits at `text[*at]` up to the blank after it,
// and moves past that blank. False when there is no digit, too many, a number above `limit`, or no
// blank after them. The limit is checked before each step, so that no number wraps where an
// unsigned long has 32 bits.
bool read_number(const std::string& text, size_t* at, int max_digits, unsigned long limit, unsigned long* value)
{
    size_t i = *at;
    unsigned long number = 0;
    int digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        const unsigned long digit = static_cast<unsigned long>(text[i] - '0');
        if (++digits > max_digits || number > (limit - digit) / 10)
            return false;
        number = number * 10 + digit;
        i++;
    }
    if (digits == 0 || i >= text.size() || text[i] != ' ')
        return false;
    *at = i + 1;
    *value = number;
    return true;
}

void append_number(std::string* out, unsigned long value)
{
    char digits[24];
    std::sprintf(digits, "%lu", value);
    out->append(digits);
}

}

int Place::hundredths_of(float percent)
{
    // Written so that a percentage that is not a number fails both tests and counts as 0.
    if (!(percent > 0.0f))
        return 0;
    if (!(percent < 100.0f))
        return MAX_HUNDREDTHS;
    return static_cast<int>(percent * 100.0f + 0.5f);
}

PlaceStore::PlaceStore(const std::string& path)
    : path(path)
{
}

void PlaceStore::load()
{
    entries.clear();
    std::string contents;
    if (!util::read_whole_file(path, MAX_FILE_SIZE, &contents) || !parse(contents))
        entries.clear();
}

// Every line must be whole and well formed; one that is not makes the whole file count as damaged.
bool PlaceStore::parse(const std::string& contents)
{
    const size_t header_size = sizeof HEADER - 1;
    if (contents.compare(0, header_size, HEADER) != 0)
        return false;
    size_t at = header_size;
    while (at < contents.size()) {
        const size_t end = contents.find('\n', at);
        if (end == std::string::npos)
            return false;
        unsigned long offset = 0;
        unsigned long hundredths = 0;
        if (!read_number(contents, &at, 10, 0xFFFFFFFFul, &offset))
            return false;
        if (!read_number(contents, &at, 5, static_cast<unsigned long>(MAX_HUNDREDTHS), &hundredths))
            return false;
        if (at >= end || std::memchr(contents.data() + at, 0, end - at))
            return false;
        remember(contents.substr(at, end - at), Place(static_cast<uint32_t>(offset), static_cast<int>(hundredths)));
        at = end + 1;
    }
    return true;
}

bool PlaceStore::save() const
{
    std::string contents(HEADER);
    for (size_t i = 0; i < entries.size(); i++) {
        append_number(&contents, entries[i].place.offset);
        contents += ' ';
        append_number(&contents, static_cast<unsigned long>(entries[i].place.hundredths));
        contents += ' ';
        contents += entries[i].book;
        contents += '\n';
    }
    return util::write_file_atomically(path, contents);
}

bool PlaceStore::find(const std::string& book, Place* place) const
{
    const int index = index_of(book);
    if (index < 0)
        return false;
    *place = entries[index].place;
    return true;
}

void PlaceStore::remember(const std::string& book, const Place& place)
{
    if (book.empty() || book.find('\n') != std::string::npos || book.find('\0') != std::string::npos)
        return;
    const int index = index_of(book);
    if (index >= 0)
        entries.erase(entries.begin() + index);
    Entry entry;
    entry.book = book;
    entry.place = place;
    if (entry.place.hundredths < 0)
        entry.place.hundredths = 0;
    if (entry.place.hundredths > MAX_HUNDREDTHS)
        entry.place.hundredths = MAX_HUNDREDTHS;
    entries.push_back(entry);
    if (entries.size() > static_cast<size_t>(KEPT))
        entries.erase(entries.begin());
}

int PlaceStore::index_of(const std::string& book) const
{
    for (size_t i = 0; i < entries.size(); i++) {
        if (entries[i].book == book)
            return static_cast<int>(i);
    }
    return -1;
}
