/*
 * Turns file-system names into wide strings and cuts them to a pixel width before drawing.
 * to_unicode decodes the bytes; fit_middle keeps both ends around an ellipsis, and fit_path keeps
 * the end of a path, handing its last name to fit_middle when even that is too wide. Each fit
 * returns a fresh new[] string built by joined, which draw frees together with the decoded text.
 */
#include "graphics/NameText.h"

#include "graphics/BitmapFont.h"
#include "graphics/EncodingGuess.h"
#include "graphics/Unicode.h"

#include <string.h>

namespace name_text {

namespace {

const unsigned short ELLIPSIS = 0x2026;
const unsigned short SLASH = '/';

size_t length_of(const unsigned short* text)
{
    size_t n = 0;
    while (text[n])
        n++;
    return n;
}

// A new string of text[0, head), the ellipsis and text[length - tail, length).
unsigned short* joined(const unsigned short* text, size_t length, size_t head, size_t tail, bool ellipsis)
{
    // Room for head, tail, the ellipsis and the terminator, so the count holds whether or not an
    // ellipsis is written.
    unsigned short* out = new unsigned short[head + tail + 2];
    size_t o = 0;
    for (size_t i = 0; i < head; i++)
        out[o++] = text[i];
    if (ellipsis)
        out[o++] = ELLIPSIS;
    for (size_t i = length - tail; i < length; i++)
        out[o++] = text[i];
    out[o] = 0;
    return out;
}

int width_of(const unsigned short* text, size_t from, size_t to, const BitmapFont& font)
{
    int w = 0;
    for (size_t i = from; i < to; i++)
        w += font.get_width_unicode(text[i]);
    return w;
}

}

unsigned short* to_unicode(const char* name)
{
    const size_t size = strlen(name);
    // Bytes that are not valid UTF-8 are read one for one as ISO 8859-1 codes.
    if (encoding_guess::is_utf8(reinterpret_cast<const unsigned char*>(name), size, false, NULL))
        return util::utf8_to_unicode(name);
    return util::latin1_to_unicode(name, 0, static_cast<int>(size));
}

// Characters are taken from the two ends in turn, the end with fewer pixels so far first, until
// the next one of either end no longer fits.
unsigned short* fit_middle(const unsigned short* text, const BitmapFont& font, int room)
{
    const size_t length = length_of(text);
    if (width_of(text, 0, length, font) <= room)
        return joined(text, length, length, 0, false);
    // Pixels still free once the ellipsis is set aside.
    int left = room - font.get_width_unicode(ELLIPSIS);
    if (left < 0)
        return joined(text, 0, 0, 0, false);
    size_t head = 0;
    size_t tail = 0;
    int head_width = 0;
    int tail_width = 0;
    bool head_full = false;
    bool tail_full = false;
    while (head + tail < length && !(head_full && tail_full)) {
        // On equal widths the head is taken; once one end is full the other goes on alone.
        // Example: "abcdef", every glyph and the ellipsis 5 px wide, room 25: left is 20, taken in
        // turn a, f, b, e, giving "ab…ef".
        const bool from_head = !head_full && (tail_full || head_width <= tail_width);
        const unsigned short c = from_head ? text[head] : text[length - 1 - tail];
        const int w = font.get_width_unicode(c);
        if (w > left) {
            if (from_head)
                head_full = true;
            else
                tail_full = true;
            // The character is not taken; the loop ends once both ends are full.
            continue;
        }
        left -= w;
        if (from_head) {
            head++;
            head_width += w;
        } else {
            tail++;
            tail_width += w;
        }
    }
    return joined(text, length, head, tail, true);
}

unsigned short* fit_path(const unsigned short* text, const BitmapFont& font, int room)
{
    const size_t length = length_of(text);
    if (width_of(text, 0, length, font) <= room)
        return joined(text, length, length, 0, false);
    size_t name_start = length;
    // name_start stops just after the last slash, or at 0 when there is none.
    while (name_start > 0 && text[name_start - 1] != SLASH)
        name_start--;
    int left = room - font.get_width_unicode(ELLIPSIS);
    // fit_middle gets the whole room, as it sets aside its own ellipsis.
    if (left < width_of(text, name_start, length, font))
        return fit_middle(text + name_start, font, room);
    size_t tail = 0;
    // Since the last name fits in left, this keeps at least all of it.
    while (tail < length) {
        const int w = font.get_width_unicode(text[length - 1 - tail]);
        if (w > left)
            break;
        left -= w;
        tail++;
    }
    return joined(text, length, 0, tail, true);
}

int draw(BitmapFont& font, const char* name, SDL_Surface* target, int x, int y, int room, bool path)
{
    unsigned short* text = to_unicode(name);
    unsigned short* fitted = path ? fit_path(text, font, room) : fit_middle(text, font, room);
    const int w = font.draw_unicode(fitted, target, x, y, false, false);
    delete[] fitted;
    delete[] text;
    return w;
}

}
