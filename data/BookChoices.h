#pragma once

#include <string>
#include <vector>

// Choices the reader made for single books, kept in book_choices.cfg: for now whether a book's
// wrapped lines are joined into paragraphs, which overrides the "Paragraphs" setting for that book.
// One line per book, oldest first: "joined" or "lines", a blank and the book's path; the newest
// MAX_BOOKS are kept.
class BookChoices {
public:
    enum Paragraphs {
        PARAGRAPHS_AS_SET, // no choice made for the book: the setting holds
        PARAGRAPHS_LINES,
        PARAGRAPHS_JOINED
    };

    static const int MAX_BOOKS = 500;
    // The program's file of choices, in its working folder.
    static const char* const CHOICES_FILE;

    // `path` is the file the choices are kept in; with an empty path they are kept for the run only.
    explicit BookChoices(const std::string& path);

    // Reads the file once, at the first question; a missing or damaged file gives no choices.
    Paragraphs paragraphs(const std::string& book);
    // Records the choice for the book and writes the file at once (atomically); false when it
    // could not be written, the choice then holding for this run only.
    bool set_paragraphs(const std::string& book, bool joined);

private:
    struct Entry {
        std::string book;
        bool joined;
    };
    void load();
    int find(const std::string& book) const;

    std::string path;
    bool loaded;
    std::vector<Entry> entries;
};
