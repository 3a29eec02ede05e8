/*
 * Keeps, for each book path, how its paragraphs are formed and an optional encoding, as lines
 * "word[:encoding] path" in a small file. The file is read on the first query. Newest lines win,
 * and at most MAX_BOOKS books are kept. Each setter moves its book to the end as newest and
 * rewrites the whole file atomically. In memory the order is oldest first, the order save writes
 * and parse restores.
 */
#include "data/BookChoices.h"

#include "data/AtomicFile.h"
#include "data/WholeFile.h"
#include "graphics/Encoding.h"

#include <algorithm>
#include <set>

namespace {

const char* const PARAGRAPH_WORDS[] = { "set", "lines", "joined" };
const int PARAGRAPH_WORD_COUNT = 3;
const int ENCODING_COUNT = ENCODING_UTF16BE + 1;

// The longest path the system takes, with its choice words, for every book kept: a larger file
// was never written here and is not read.
const size_t MAX_LINE = 4096 + 32;
const size_t MAX_FILE_SIZE = BookChoices::MAX_BOOKS * MAX_LINE;

int paragraphs_of(const std::string& word)
{
    for (int k = 0; k < PARAGRAPH_WORD_COUNT; k++) {
        if (word == PARAGRAPH_WORDS[k])
            return k;
    }
    return -1;
}

int encoding_of(const std::string& name)
{
    for (int k = 0; k < ENCODING_COUNT; k++) {
        if (name == encoding_name(k))
            return k;
    }
    return BookChoices::NO_ENCODING;
}

}

const int BookChoices::NO_ENCODING;
const int BookChoices::MAX_BOOKS;
const char* const BookChoices::CHOICES_FILE = "book_choices.cfg";

BookChoices::BookChoices(const std::string& path)
    : path(path)
    , loaded(false)
{
}

void BookChoices::load()
{
    // Marked loaded before reading, so a missing or unreadable file leaves an empty list instead
    // of being read again on each query.
    loaded = true;
    entries.clear();
    std::string contents;
    if (!path.empty() && util::read_whole_file(path, MAX_FILE_SIZE, &contents))
        parse(contents);
}

// The lines are read from the last: the first line met for a book is its newest, and reading stops
// once MAX_BOOKS books are held, so that a long file costs one pass over it.
void BookChoices::parse(const std::string& contents)
{
    std::set<std::string> seen;
    size_t end = contents.size();
    while (end > 0 && entries.size() < static_cast<size_t>(MAX_BOOKS)) {
        // Searches back from end-2 so that the line's own trailing newline is not taken as its
        // start; for "a\nb\n" (size 4), end 4 finds the feed at 1 and gives "b", then end 2 finds
        // none and gives "a".
        const size_t feed = end > 1 ? contents.rfind('\n', end - 2) : std::string::npos;
        const size_t begin = feed == std::string::npos ? 0 : feed + 1;
        size_t line_end = end;
        if (line_end > begin && contents[line_end - 1] == '\n')
            line_end--;
        Entry entry;
        // seen keeps only the first line met, the newest, for each book; older duplicates and
        // unreadable lines are dropped and do not count toward MAX_BOOKS.
        if (parse_line(contents.substr(begin, line_end - begin), &entry) && seen.insert(entry.book).second)
            entries.push_back(entry);
        end = begin;
    }
    // Entries were gathered newest first; reversing restores the oldest-first order that
    // newest_entry and save rely on.
    std::reverse(entries.begin(), entries.end());
}

bool BookChoices::parse_line(const std::string& line, Entry* entry)
{
    const std::string::size_type blank = line.find(' ');
    // A line needs a choice word, a space and a non-empty path; only the first space splits, so
    // the path may hold spaces.
    if (blank == std::string::npos || blank + 1 == line.size())
        return false;
    const std::string choice = line.substr(0, blank);
    const std::string::size_type colon = choice.find(':');
    const int paragraphs = paragraphs_of(choice.substr(0, colon));
    // No colon means no encoding was chosen; with a colon, the text after it must name an encoding
    // or the line is rejected.
    const int encoding = colon == std::string::npos ? NO_ENCODING : encoding_of(choice.substr(colon + 1));
    if (paragraphs < 0 || (colon != std::string::npos && encoding == NO_ENCODING))
        return false;
    entry->book = line.substr(blank + 1);
    entry->paragraphs = static_cast<Paragraphs>(paragraphs);
    entry->encoding = encoding;
    return true;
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
    return k < 0 ? PARAGRAPHS_AS_SET : entries[static_cast<size_t>(k)].paragraphs;
}

int BookChoices::encoding(const std::string& book)
{
    if (!loaded)
        load();
    const int k = find(book);
    return k < 0 ? NO_ENCODING : entries[static_cast<size_t>(k)].encoding;
}

BookChoices::Entry* BookChoices::newest_entry(const std::string& book)
{
    if (!loaded)
        load();
    // A name with a line end in it could not be read back as one line.
    if (book.empty() || book.find('\n') != std::string::npos)
        return NULL;
    Entry entry = { book, PARAGRAPHS_AS_SET, NO_ENCODING };
    const int k = find(book);
    if (k >= 0) {
        // A known book keeps its other choice as it moves to the end, so setting one choice does
        // not reset the other.
        entry = entries[static_cast<size_t>(k)];
        entries.erase(entries.begin() + k);
    }
    entries.push_back(entry);
    if (entries.size() > static_cast<size_t>(MAX_BOOKS))
        entries.erase(entries.begin(), entries.end() - MAX_BOOKS);
    return &entries.back();
}

bool BookChoices::set_paragraphs(const std::string& book, bool joined)
{
    Entry* entry = newest_entry(book);
    if (!entry)
        return false;
    entry->paragraphs = joined ? PARAGRAPHS_JOINED : PARAGRAPHS_LINES;
    return save();
}

bool BookChoices::set_encoding(const std::string& book, int encoding)
{
    Entry* entry = newest_entry(book);
    // Encodings outside 0 to ENCODING_UTF16BE are refused, and nothing is saved.
    if (!entry || encoding < 0 || encoding >= ENCODING_COUNT)
        return false;
    entry->encoding = encoding;
    return save();
}

bool BookChoices::save() const
{
    if (path.empty())
        return false;
    std::string contents;
    for (size_t i = 0; i < entries.size(); i++) {
        // The stored value indexes the same word table that parse_line maps words back to, so a
        // line written here reads back to the same choice.
        contents += PARAGRAPH_WORDS[entries[i].paragraphs];
        if (entries[i].encoding != NO_ENCODING)
            contents += std::string(":") + encoding_name(entries[i].encoding);
        contents += " " + entries[i].book + "\n";
    }
    return util::write_file_atomically(path, contents);
}
