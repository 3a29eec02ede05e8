#include "text/HeadingFinder.h"

#include "graphics/Unicode.h"
#include "text/HeadingLine.h"
#include "text/HeadingWords.h"

namespace {

// Headings further apart than this are never one heading.
const uint32_t GROUP_GAP = 200;
// A heading is at most this many lines: "PART ONE", "CHAPTER I" and a title.
const int LONGEST_GROUP = 3;
// Lines naming chapters closer together than this are the entries of a table of contents.
const uint32_t LIST_GAP = 400;
const uint32_t NO_LINE = 0xFFFFFFFFu;
// A heading's title goes on over at most this many more lines, and only from a first line at least
// FULL_TITLE_LINE bytes long when the heading's own line holds a title: a shorter one was not
// wrapped, and the line after it is text.
const int MOST_TITLE_LINES = 3;
const uint32_t FULL_TITLE_LINE = 48;

bool is_blank(unsigned char b)
{
    return b == ' ' || b == '\t' || b == '\r';
}

// Whether a line of text that ends in `last` ended its sentence, so that a keyword heading may follow.
bool closes_sentence(unsigned char last)
{
    switch (last) {
    case '.': case '!': case '?': case ':': case '"': case '\'': case ')':
    case 0xBB: // » in ISO 8859-1 and the last byte of it in UTF-8
    case 0x9D: // the last byte of ” in UTF-8
    case 0x99: // the last byte of ’ in UTF-8
        return true;
    default:
        return false;
    }
}

// Where the text of a line begins: a byte-order mark at the start of the book is no letter of it.
uint32_t text_begin(const unsigned char* bytes, uint32_t begin, uint32_t end)
{
    if (begin == 0 && end >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return 3;
    return begin;
}

}

HeadingFinder::HeadingFinder()
{
    start(false);
}

void HeadingFinder::start(bool utf8)
{
    this->utf8 = utf8;
    previous = PREVIOUS_BLANK;
    blank_run = 0;
    pending = Pending();
    last_bytes = NULL;
    lines_end = 0;
    wants_title = false;
    group_dropped = false;
    group_size = 0;
    group_entries = 0;
    group_has_chapter = false;
    group_last = 0;
    last_chapter_line = NO_LINE;
    numbered_chapters = 0;
    headings.clear();
}

void HeadingFinder::finish()
{
    if (previous == PREVIOUS_PENDING) {
        close_pending(true);
        previous = PREVIOUS_HEADING;
        blank_run = 0;
    }
}

bool HeadingFinder::look_at(const unsigned char* bytes, uint32_t begin, uint32_t end)
{
    last_bytes = bytes;
    // The common lines are told apart here, in few steps: empty lines, and lines of prose, which
    // begin with a small letter or a mark, or with a capital and a small letter and a first word
    // that cannot be a heading's.
    if (previous != PREVIOUS_PENDING && !wants_title) {
        if (begin == end) {
            blank_line();
            return false;
        }
        const unsigned char first = bytes[begin];
        if ((first >= 'a' && first <= 'z') || (first > ' ' && first < '0')) {
            previous = PREVIOUS_SHORT_TEXT;
            return false;
        }
        if (end - begin >= 3 && first >= 'A' && first <= 'Z' && bytes[begin + 1] >= 'a' && bytes[begin + 1] <= 'z'
            && !HEADING_WORDS.may_begin(bytes + begin, end - begin)) {
            previous = PREVIOUS_SHORT_TEXT;
            return false;
        }
    }
    return look_closer(bytes, begin, end);
}

void HeadingFinder::blank_line()
{
    const bool after_text = previous == PREVIOUS_SHORT_TEXT || previous == PREVIOUS_LONG_TEXT;
    blank_run = after_text ? 1 : blank_run + 1;
    if (after_text)
        previous = PREVIOUS_BLANK;
}

bool HeadingFinder::look_closer(const unsigned char* bytes, uint32_t begin, uint32_t end)
{
    uint32_t s = text_begin(bytes, begin, end);
    while (s < end && is_blank(bytes[s]))
        s++;
    uint32_t e = end;
    while (e > s && is_blank(bytes[e - 1]))
        e--;
    const bool blank = s == e;
    if (previous == PREVIOUS_PENDING) {
        if (blank) {
            close_pending(true);
            previous = PREVIOUS_HEADING;
            blank_run = 1;
            return false;
        }
        if (e - s <= LONGEST_LINE && goes_on_title(bytes, s, e)) {
            pending.title_lines++;
            pending.end = e;
            return true;
        }
        // A heading right above another is a heading of several lines, or a list.
        const bool heading_above = pending.accepted() && pending.title_lines == 0;
        close_pending(false);
        previous = heading_above ? PREVIOUS_HEADING : PREVIOUS_SHORT_TEXT;
        blank_run = 0;
    }
    if (blank) {
        blank_line();
        return false;
    }
    const bool after_text = previous == PREVIOUS_SHORT_TEXT || previous == PREVIOUS_LONG_TEXT;

    // Right after a line of text only a keyword heading can follow, and only after a paragraph that
    // ended its sentence, in a book written a paragraph to a line.
    HeadingLine shape = { HeadingLine::NONE, false, false, false };
    if (e - s <= LONGEST_LINE
        && (!after_text || (previous == PREVIOUS_LONG_TEXT && closes_sentence(last_before(bytes, begin)))))
        shape = HeadingLine::of(bytes + s, e - s, utf8, after_text);
    if (wants_title) {
        wants_title = false;
        if (shape.form == HeadingLine::NONE && previous == PREVIOUS_HEADING && e - s <= LONGEST_LINE && !headings.empty())
            set_title(headings.back(), bytes, e);
    }
    if (shape.form == HeadingLine::ENTRY) {
        list_entry(begin);
        previous = PREVIOUS_SHORT_TEXT;
        return false;
    }
    // After a colon comes an example or a list.
    const bool keyword = shape.form == HeadingLine::KEYWORD;
    if (shape.form == HeadingLine::NONE || (!keyword && (after_text || last_before(bytes, begin) == ':'))) {
        previous = PREVIOUS_SHORT_TEXT;
        return false;
    }
    pending.offset = begin;
    pending.line_end = e;
    pending.end = e;
    pending.shape = shape;
    pending.in_group = previous == PREVIOUS_HEADING;
    pending.blanks_before = after_text ? 0 : blank_run;
    pending.title_lines = 0;
    pending.entry = -1;
    if (shape.form == HeadingLine::TITLED)
        pending.continuation = e - s >= FULL_TITLE_LINE ? CONTINUE_ANY : CONTINUE_NONE;
    else if (keyword && (shape.numbered || shape.part))
        pending.continuation = CONTINUE_ANY;
    else
        pending.continuation = CONTINUE_CAPITALS;
    if (keyword)
        pending.entry = accept(pending);
    previous = PREVIOUS_PENDING;
    blank_run = 0;
    return true;
}

bool HeadingFinder::goes_on_title(const unsigned char* bytes, uint32_t s, uint32_t e) const
{
    if (pending.title_lines == MOST_TITLE_LINES)
        return false;
    switch (pending.continuation) {
    case CONTINUE_CAPITALS:
        return HeadingLine::in_capitals(bytes + s, e - s, utf8, LONGEST_LINE);
    case CONTINUE_ANY:
        return HeadingLine::of(bytes + s, e - s, utf8, true).form == HeadingLine::NONE;
    default:
        return false;
    }
}

// Lines of text under a heading word that end a sentence are the chapter's first paragraph, not the
// title: a title in small letters ends without a full stop.
bool HeadingFinder::title_is_paragraph() const
{
    if (pending.continuation != CONTINUE_ANY || !pending.shape.bare || pending.title_lines == 0)
        return false;
    uint32_t at = pending.end;
    while (at > pending.line_end && last_bytes[at - 1] != '\n')
        at--;
    const unsigned char last = last_bytes[pending.end - 1];
    const bool sentence_end = last == '.' || last == '!' || last == '?' || last == '"' || last == 0x9D || last == 0xBB;
    return sentence_end && !HeadingLine::in_capitals(last_bytes + at, pending.end - at, utf8, LONGEST_LINE);
}

void HeadingFinder::close_pending(bool ended)
{
    if (ended && title_is_paragraph()) {
        pending.title_lines = 0;
        pending.end = pending.line_end;
    }
    if (!pending.accepted()) {
        if (ended)
            pending.entry = accept(pending);
        else
            return;
    }
    if (pending.entry < 0 || pending.entry >= static_cast<int>(headings.size()))
        return;
    const uint32_t end = ended ? pending.end : pending.line_end;
    set_title(headings[pending.entry], last_bytes, end);
    lines_end = end;
    wants_title = ended && pending.shape.form == HeadingLine::NUMERAL && pending.title_lines == 0 && headings[pending.entry].offset == pending.offset;
}

int HeadingFinder::accept(const Pending& heading)
{
    const bool chapter_line = heading.names_chapter();
    const bool listed = chapter_line && last_chapter_line != NO_LINE && heading.offset - last_chapter_line < LIST_GAP;
    if (listed)
        drop_list_from(last_chapter_line);
    if (chapter_line)
        last_chapter_line = heading.offset;
    const bool joins_group = heading.in_group && heading.offset - group_last <= GROUP_GAP
        && !(group_dropped && heading.blanks_before >= 2);
    if (joins_group) {
        group_last = heading.offset;
        group_size++;
        if (group_size > LONGEST_GROUP && !group_dropped) {
            for (; group_entries > 0 && !headings.empty(); group_entries--)
                pop_heading();
            group_dropped = true;
        }
        if (group_dropped || listed)
            return -1;
        if (group_entries > 0) {
            // A chapter under the part it opens is an entry of its own; any other line goes on the
            // heading's title.
            if (heading.shape.numbered && headings.back().part && !group_has_chapter) {
                push_heading(heading);
                group_entries++;
                group_has_chapter = true;
            }
            return static_cast<int>(headings.size()) - 1;
        }
    } else {
        group_dropped = false;
        group_size = 1;
        group_entries = 0;
    }
    group_last = heading.offset;
    // Once chapters are numbered, a line in capitals between them is a heading inside a chapter.
    if (listed || (heading.shape.form == HeadingLine::CAPITALS && numbered_chapters >= 2))
        return -1;
    push_heading(heading);
    group_entries = 1;
    group_has_chapter = !heading.shape.part;
    return static_cast<int>(headings.size()) - 1;
}

void HeadingFinder::push_heading(const Pending& heading)
{
    Heading found;
    found.offset = heading.offset;
    found.part = heading.shape.part;
    found.numbered = heading.shape.numbered;
    found.capitals = heading.shape.form == HeadingLine::CAPITALS;
    headings.push_back(found);
    if (found.numbered && ++numbered_chapters == 2)
        drop_capitals_between_chapters();
}

// The lines in capitals found between the first two numbered chapters were headings inside the first.
void HeadingFinder::drop_capitals_between_chapters()
{
    size_t first = 0;
    while (!headings[first].numbered)
        first++;
    size_t kept = first + 1;
    for (size_t i = first + 1; i < headings.size(); i++) {
        if (!headings[i].capitals)
            headings[kept++] = headings[i];
    }
    headings.resize(kept);
}

void HeadingFinder::pop_heading()
{
    if (headings.back().numbered)
        numbered_chapters--;
    headings.pop_back();
}

// Lines naming chapters close together are a table of contents: the headings found from a little
// before its first line on were its title and its entries.
void HeadingFinder::drop_list_from(uint32_t first_line)
{
    while (!headings.empty() && headings.back().offset + LIST_GAP > first_line)
        pop_heading();
    group_entries = 0;
}

void HeadingFinder::list_entry(uint32_t offset)
{
    if (last_chapter_line != NO_LINE && offset - last_chapter_line < LIST_GAP)
        drop_list_from(last_chapter_line);
    last_chapter_line = offset;
}

void HeadingFinder::set_title(Heading& heading, const unsigned char* bytes, uint32_t end) const
{
    std::string& title = heading.title;
    title.clear();
    bool space = false;
    for (uint32_t i = text_begin(bytes, heading.offset, end); i < end && title.size() < Heading::TITLE_BYTES;) {
        int used = 1;
        const unsigned int c = utf8 && bytes[i] >= 0xC0 ? util::utf8_decode_one(bytes + i, static_cast<int>(end - i), &used) : bytes[i];
        i += static_cast<uint32_t>(used);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            space = !title.empty();
        } else if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) {
            if (space)
                title += ' ';
            space = false;
            util::utf8_append(title, c);
        }
    }
}

unsigned char HeadingFinder::last_before(const unsigned char* bytes, uint32_t begin)
{
    uint32_t e = begin;
    while (e > 0 && (is_blank(bytes[e - 1]) || bytes[e - 1] == '\n'))
        e--;
    return e > 0 ? bytes[e - 1] : 0;
}
