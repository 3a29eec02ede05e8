#pragma once

#include <stddef.h>

// What one line of a book looks like as a heading, on its own, before its neighbours are looked at.
struct HeadingLine {
    enum Form {
        NONE,     // an ordinary line
        KEYWORD,  // "CHAPTER I", "Kapitel 3.", "Erster Teil", "PROLOGUE", "Book the First"
        TITLED,   // a keyword heading with its title: "Chapter 2. The Storm"
        NUMERAL,  // a Roman numeral or a number alone: "XIV", "12."
        CAPITALS, // a short line in capitals: "THE STORM"
        ENTRY     // a chapter's entry in a table of contents: "CHAPTER IV OF WHAT HAPPENED TO OUR"
    };

    // Longer lines are never headings (blanks around them left out): a heading with its title fills
    // a wrapped line at most, and an accented letter in UTF-8 takes two bytes.
    static const size_t LONGEST_HEADING = 100;
    static const size_t LONGEST_CAPITALS = 48;

    Form form;
    // A heading of what holds chapters: "Part II", "Zweiter Teil", "Book the First".
    bool part;
    // A chapter with a number: "Chapter 3", "Capítulo primero", "XII".
    bool numbered;
    // A heading with no words but its heading word and number, or the number alone: its title may
    // follow on the next line.
    bool bare;

    // The shape of text[0, length), a line without its line end and surrounding blanks; its bytes
    // are UTF-8 when `utf8` is set, else ISO 8859-1. With `keyword_only`, only a heading word
    // (KEYWORD or ENTRY) is looked for: right after a line of text nothing else can be a heading.
    static HeadingLine of(const unsigned char* text, size_t length, bool utf8, bool keyword_only = false);
    // Whether the line holds no small letter: capitals, digits, blanks and the punctuation of a
    // title, at most `longest` bytes.
    static bool in_capitals(const unsigned char* text, size_t length, bool utf8, size_t longest);
};
