#include "graphics/BitmapFont.h"

#include "graphics/BmpReader.h"
#include "graphics/CharacterReaders.h"
#include "graphics/LookAlikes.h"
#include "graphics/Pixels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

BitmapFont::BitmapFont()
    : image(NULL)
    , width_table(NULL)
    , placeholder('?')
{
    const SDL_Color black = { 0, 0, 0, 0 };
    bg_color = black;
}

BitmapFont::~BitmapFont()
{
    close();
}

void BitmapFont::load(const std::string& file, const std::wstring& characters)
{
    close();
    image = util::load_bmp_checked(file.c_str());
    if (!image) {
        std::fprintf(stderr, "Couldn't load font %s: %s\n", file.c_str(), SDL_GetError());
        return;
    }
    cut_glyphs(characters);
    loaded_file = file;
    loaded_characters = characters;
}

void BitmapFont::load_from_memory(const unsigned char* bytes, size_t size, const std::wstring& characters)
{
    close();
    image = util::load_bmp_checked_memory(bytes, size);
    if (!image) {
        std::fprintf(stderr, "Couldn't load a font held in memory: %s\n", SDL_GetError());
        return;
    }
    cut_glyphs(characters);
}

void BitmapFont::cut_glyphs(const std::wstring& characters)
{
    read_marker_row(characters);
    index.build(characters, glyphs);
    fill_width_table(characters);
    // Text goes on the screen: have the image in its format before the first page is drawn.
    if (SDL_Surface* screen = SDL_GetVideoSurface())
        screen_copy.make(image, screen->format);
}

// Row 0 marks the glyphs: its first pixel is the separator colour, the first other colour is
// the background, and each run of background between two separators is one glyph, named by
// the next character of the table. Runs past the end of the table are ignored; a run still
// open at the right edge leaves its glyph with no size.
void BitmapFont::read_marker_row(const std::wstring& characters)
{
    const SDL_Color separator = get_pixel(image, 0, 0);
    bg_color = separator;
    SDL_Color prev = separator;
    // Whether the span of the last glyph is still open.
    bool open = false;
    for (int x = 0; x < image->w; x++) {
        const SDL_Color cur = get_pixel(image, x, 0);
        if (compare_colors(bg_color, separator) && !compare_colors(cur, separator)) {
            bg_color = cur;
            pixels::key_out(image, bg_color);
        }
        if (!compare_colors(bg_color, separator)) {
            if (compare_colors(prev, separator) && compare_colors(cur, bg_color)) {
                open = glyphs.size() < characters.size();
                if (open) {
                    const SDL_Rect at_x = { static_cast<Sint16>(x), 0, 0, 0 };
                    glyphs.push_back(at_x);
                }
            } else if (compare_colors(prev, bg_color) && compare_colors(cur, separator) && open) {
                SDL_Rect& glyph = glyphs.back();
                glyph.w = static_cast<Uint16>(x - glyph.x);
                glyph.h = static_cast<Uint16>(image->h);
                open = false;
            }
        }
        prev = cur;
    }
}

namespace {

// The characters Windows-1252 puts at 0x80 to 0x9F, where ISO 8859-1 has control codes; 0 where it
// has none.
const unsigned short WINDOWS_1252[32] = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
    0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

const unsigned short REPLACEMENT = 0xFFFD;

// The codes that draw nothing and take no room: control codes, the soft hyphen, combining marks,
// zero-width and direction marks, variation selectors and the byte-order mark.
struct CodeRange {
    unsigned short first;
    unsigned short last;
};
const CodeRange INVISIBLE[] = { { 0x0000, 0x001F }, { 0x007F, 0x009F }, { 0x00AD, 0x00AD }, { 0x0300, 0x036F },
    { 0x200B, 0x200F }, { 0x2028, 0x202E }, { 0x2060, 0x206F }, { 0xFE00, 0xFE0F }, { 0xFEFF, 0xFEFF } };

unsigned short windows_1252(unsigned short c)
{
    return c >= 0x80 && c <= 0x9F ? WINDOWS_1252[c - 0x80] : 0;
}

}

// Every code starts at the placeholder's width, the invisible ones at 0; then come the font's own
// glyphs, the Windows-1252 characters it has, and the look-alikes it has all of. Drawing goes by
// these widths too, so text is measured as it is drawn.
void BitmapFont::fill_width_table(const std::wstring& characters)
{
    width_table = new unsigned short[65536];
    placeholder = index.find(REPLACEMENT) ? REPLACEMENT : static_cast<unsigned short>('?');
    const SDL_Rect* placeholder_glyph = index.find(placeholder);
    std::fill(width_table, width_table + 65536, placeholder_glyph ? placeholder_glyph->w : 0);
    for (size_t k = 0; k < sizeof INVISIBLE / sizeof INVISIBLE[0]; k++)
        std::fill(width_table + INVISIBLE[k].first, width_table + INVISIBLE[k].last + 1, 0);
    for (size_t k = 0; k < glyphs.size(); k++) {
        // wchar_t is signed on some machines and unsigned on others (ARM): one unsigned test covers both.
        if (static_cast<unsigned long>(characters[k]) < 65536)
            width_table[characters[k]] = glyphs[k].w;
    }
    for (unsigned short c = 0x80; c <= 0x9F; c++) {
        const SDL_Rect* glyph = index.find(windows_1252(c));
        if (glyph && !index.find(c))
            width_table[c] = glyph->w;
    }
    const std::vector<LookAlike>& table = look_alikes::table();
    for (std::vector<LookAlike>::const_iterator look_alike = table.begin(); look_alike != table.end(); ++look_alike) {
        const unsigned short c = look_alike->code;
        if (index.find(c) || index.find(windows_1252(c)))
            continue;
        int w = 0;
        bool complete = true;
        for (const unsigned short* p = look_alike->with; *p; p++) {
            const SDL_Rect* part = index.find(*p);
            complete = complete && part;
            if (complete)
                w += part->w;
        }
        if (complete)
            width_table[c] = static_cast<unsigned short>(w);
    }
}

const unsigned short* BitmapFont::stand_in(unsigned short c, unsigned short* one) const
{
    if (width_table[c] == 0)
        return NULL;
    one[1] = 0;
    one[0] = windows_1252(c);
    if (one[0] && index.find(one[0]))
        return one;
    const unsigned short* look_alike = look_alikes::find(c);
    bool complete = look_alike != NULL;
    for (const unsigned short* p = look_alike; complete && *p; p++)
        complete = index.find(*p) != NULL;
    if (complete)
        return look_alike;
    one[0] = placeholder;
    return one;
}

void BitmapFont::close()
{
    loaded_file.clear();
    loaded_characters.clear();
    screen_copy.clear();
    ink.clear();
    if (!image)
        return;
    SDL_FreeSurface(image);
    image = NULL;
    index.clear();
    glyphs.clear();
    delete[] width_table;
    width_table = NULL;
}

int BitmapFont::get_height() const
{
    return image ? image->h : 0;
}

template <typename Reader>
int BitmapFont::measure(Reader text) const
{
    int w = 0;
    while (text.more())
        w += get_width_unicode(text.next());
    return w;
}

int BitmapFont::get_width(const char* text) const
{
    const char_readers::ByteReader reader = { text };
    return measure(reader);
}

int BitmapFont::get_width_utf8(const char* text) const
{
    const char_readers::Utf8Reader reader = { text };
    return measure(reader);
}

int BitmapFont::get_width_unicode(const unsigned short* text) const
{
    const char_readers::WideReader reader = { text };
    return measure(reader);
}

bool BitmapFont::start_string(SDL_Surface* target, int w, int x, int y, bool center_x, bool center_y, Pen& pen)
{
    if (!image || !target)
        return false;
    pen.source = screen_copy.source_for(image, target);
    // Centring rounds towards the left and the top: a text 5 pixels wide starts 3 pixels left of x.
    const int dx = center_x ? (-w) >> 1 : 0;
    const int dy = center_y ? (-get_height()) >> 1 : 0;
    pen.rect.x = static_cast<Sint16>(x + dx);
    pen.rect.y = 0;
    pen.rect.w = 0;
    pen.rect.h = 0;
    pen.y = y + dy;
    pen.right_edge = target->clip_rect.x + target->clip_rect.w;
    return true;
}

// Draws one glyph of a string and moves the pen by its full width from where the blit left
// the rectangle: a glyph that begins left of the clip rectangle moves the pen to the clip
// edge first. Returns false once the pen is past the clip rectangle's right edge.
bool BitmapFont::put_glyph(unsigned short c, SDL_Surface* target, Pen& pen) const
{
    const SDL_Rect* glyph = index.find(c);
    if (!glyph)
        return put_look_alike(c, target, pen);
    SDL_Rect source = *glyph;
    pen.rect.y = static_cast<Sint16>(pen.y);
    SDL_UpperBlit(pen.source, &source, target, &pen.rect);
    const int next_x = pen.rect.x + source.w;
    if (next_x >= pen.right_edge)
        return false;
    pen.rect.x = static_cast<Sint16>(next_x);
    return true;
}

// A character the font lacks is drawn as what stands in for it, when it has been given a width.
bool BitmapFont::put_look_alike(unsigned short c, SDL_Surface* target, Pen& pen) const
{
    unsigned short one[2];
    const unsigned short* codes = stand_in(c, one);
    if (!codes)
        return true;
    for (const unsigned short* p = codes; *p; p++) {
        if (!put_glyph(*p, target, pen))
            return false;
    }
    return true;
}

// Returns the string's full width, however much of it the clip rectangle lets show.
template <typename Reader>
int BitmapFont::draw_string(Reader text, SDL_Surface* target, int x, int y, bool center_x, bool center_y)
{
    const int w = measure(text);
    Pen pen;
    if (!start_string(target, w, x, y, center_x, center_y, pen))
        return w;
    while (text.more()) {
        if (!put_glyph(text.next(), target, pen))
            break;
    }
    return w;
}

int BitmapFont::draw_text(const char* text, SDL_Surface* target, int x, int y, bool center_x, bool center_y)
{
    const char_readers::ByteReader reader = { text };
    return draw_string(reader, target, x, y, center_x, center_y);
}

int BitmapFont::draw_utf8(const char* text, SDL_Surface* target, int x, int y, bool center_x, bool center_y)
{
    const char_readers::Utf8Reader reader = { text };
    return draw_string(reader, target, x, y, center_x, center_y);
}

int BitmapFont::draw_unicode(const unsigned short* text, SDL_Surface* target, int x, int y, bool center_x, bool center_y)
{
    const char_readers::WideReader reader = { text };
    return draw_string(reader, target, x, y, center_x, center_y);
}

int BitmapFont::draw_unicode(unsigned short c, SDL_Surface* target, int x, int y)
{
    if (!image || !target)
        return 0;
    const SDL_Rect* glyph = index.find(c);
    if (!glyph)
        return draw_look_alike(c, target, x, y);
    SDL_Surface* from = screen_copy.source_for(image, target);
    // A page draws its text a glyph at a time: copying each glyph's runs of drawn pixels spares the
    // blit's set-up and its test of every pixel of the cell.
    if (ink.ready_for(from, target, glyphs))
        return ink.draw(static_cast<int>(glyph - &glyphs[0]), *glyph, target, static_cast<Sint16>(x), static_cast<Sint16>(y));
    SDL_Rect source = *glyph;
    SDL_Rect where = { static_cast<Sint16>(x), static_cast<Sint16>(y), source.w, source.h };
    SDL_UpperBlit(from, &source, target, &where);
    return where.w;
}

int BitmapFont::draw_look_alike(unsigned short c, SDL_Surface* target, int x, int y)
{
    unsigned short one[2];
    const unsigned short* codes = stand_in(c, one);
    if (!codes)
        return 0;
    int drawn = 0;
    for (const unsigned short* p = codes; *p; p++) {
        drawn += draw_unicode(*p, target, x, y);
        x += get_width_unicode(*p);
    }
    return drawn;
}

int BitmapFont::draw_char(char c, SDL_Surface* target, int x, int y)
{
    return draw_unicode(static_cast<unsigned char>(c), target, x, y);
}

SDL_Color BitmapFont::get_pixel(SDL_Surface* surface, int x, int y)
{
    return pixels::read_color(surface, x, y);
}

bool BitmapFont::compare_colors(SDL_Color a, SDL_Color b)
{
    return pixels::same_color(a, b);
}
