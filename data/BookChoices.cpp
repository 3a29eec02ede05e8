#include "data/BookChoices.h"

#include "data/AtomicFile.h"

#include <fstream>

namespace {

const char* const JOINED = "joined";
const char* const LINES = "lines";

}

const char* const BookChoices::CHOICES_FILE = "book_choices.cfg";

BookChoices::BookChoices(const std::string& path)
    : path(path)
    , loaded(false)
{
}

void BookChoices::load()
{
    loaded = true;
    entries.clear();
    if (path.empty())
        return;
    std::ifstream file(path.c_str(), std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        const std::string::size_type blank = line.find(' ');
        if (blank == std::string::npos || blank + 1 == line.size())
            continue;
        const std::string word = line.substr(0, blank);
        if (word != JOINED && word != LINES)
            continue;
        Entry entry;
        entry.book = line.substr(blank + 1);
        entry.joined = word == JOINED;
        const int earlier = find(entry.book);
        if (earlier >= 0)
            entries.erase(entries.begin() + earlier);
        entries.push_back(entry);
    }
}

int BookChoices::find(const std::string& book) const
{
    for (size_t k = 0; k < entries.size(); k++) {
        if (entries[k].book == book)
            return static_cast<int>(k);
    }
    return -1;
}

BookChoices::Paragraphs BookChoices::paragraphs(const std::string& book)
{
    if (!loaded)
        load();
    const int k = find(book);
    if (k < 0)
        return PARAGRAPHS_AS_SET;
    return entries[static_cast<size_t>(k)].joined ? PARAGRAPHS_JOINED : PARAGRAPHS_LINES;
}

bool BookChoices::set_paragraphs(const std::string& book, bool joined)
{
    if (!loaded)
        load();
    // A name with a line end in it could not be read back as one line.
    if (book.empty() || book.find('\n') != std::string::npos)
        return false;
    const int k = find(book);
    if (k >= 0)
        entries.erase(entries.begin() + k);
    Entry entry;
    entry.book = book;
    entry.joined = joined;
    entries.push_back(entry);
    if (entries.size() > static_cast<size_t>(MAX_BOOKS))
        entries.erase(entries.begin(), entries.end() - MAX_BOOKS);
    if (path.empty())
        return false;
    std::string contents;
    for (size_t i = 0; i < entries.size(); i++)
        contents += std::string(entries[i].joined ? JOINED : LINES) + " " + entries[i].book + "\n";
    return util::write_file_atomically(path, contents);
}
