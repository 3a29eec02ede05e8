#pragma once

// The most characters a laid-out line holds. Characters that take no room (control bytes, codes the
// font lacks) never fill a line, so a run of them is cut here: drawing a line then needs room for a
// bounded number of characters, however the book is made.
const int MAX_LINE_CHARS = 4096;
