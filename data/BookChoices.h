#pragma once

#include <string>
#include <vector>

// Choices the reader made for single books, kept in book_choices.cfg: whether a book's wrapped
// lines are joined into paragraphs, which overrides the "Paragraphs" setting for that book, and the
// encoding it is read in, chosen by hand, which wins over the one found from the file.
// One line per book, oldest first: the paragraphs choice ("joined", "lines", or "set" for none),
// then a colon and the encoding's name when one was chosen, a blank and the book's path. The
// newest MAX_BOOKS are kept.
class BookChoices {
public:
    enum Paragraphs {
        PARAGRAPHS_AS_SET, // no choice made for the book: the setting holds
        PARAGRAPHS_LINES,
        PARAGRAPHS_JOINED
    };
    // No encoding chosen for the book.
    static const int NO_ENCODING = -1;

    static const int MAX_BOOKS = 500;
    // The program's file of choices, in its working folder.
    static const char* const CHOICES_FILE;

    // `path` is the file the choices are kept in; with an empty path they are kept for the run only.
    explicit BookChoices(const std::string& path);

    // Reads the file once, at the first question; a missing or damaged file gives no choices.
    Paragraphs paragraphs(const std::string& book);
    int encoding(const std::string& book);
    // Record the choice for the book and write the file at once (atomically); false when it could
    // not be written, the choice then holding for this run only.
    bool set_paragraphs(const std::string& book, bool joined);
    bool set_encoding(const std::string& book, int encoding);

private:
    struct Entry {
        std::string book;
        Paragraphs paragraphs;
        int encoding;
    };

    void load();
    void parse(const std::string& contents);
    static bool parse_line(const std::string& line, Entry* entry);
    int find(const std::string& book) const;
    // The book's entry, made the newest; null for a name that cannot be written as one line.
    Entry* newest_entry(const std::string& book);
    bool save() const;

    std::string path;
    bool loaded;
    // Oldest first.
    std::vector<Entry> entries;
};
