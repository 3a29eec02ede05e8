#pragma once

// Numbers written in words, as headings write them, in every language of the heading tables:
// "TWENTY-FIRST", "VIG\xC9SIMO TERCERO", "ELFTES", "VINGT ET UN", "VENTITREESIMO".
namespace number_words {

struct Number {
    int value;    // 1 to 100, a larger value for a place with no number ("LAST"); 0 for no number
    bool ordinal; // written as an ordinal: "FIRST", not "ONE"
};

// Reads `text`, words in capitals of ISO 8859-1 parted by single blanks, as one number.
Number read(const unsigned char* text, int length);

}
