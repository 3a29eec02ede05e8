#pragma once

// What a character counts as when the book is searched: letters without case or accent (Á and a are
// "a", ß is "ss", Æ is "ae"), curly quotes and dashes as the keyboard's straight ones, and every
// blank, tab and line end as one space.
namespace search_fold {

// What every blank folds to.
const unsigned short BLANK = 0x20;

// Writes what `code` folds to, one or two codes, into `out`; returns how many.
int fold(unsigned long code, unsigned short out[2]);
// Whether some code in [from, to), below 0x10000, folds to `first` first.
bool any_folds_to(unsigned long from, unsigned long to, unsigned short first);

}
