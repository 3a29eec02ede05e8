#pragma once

#include "graphics/GlyphIndex.h"
#include "graphics/GlyphInk.h"
#include "graphics/ScreenCopy.h"
#include <SDL.h>
#include <cstddef>
#include <string>
#include <vector>

// A font cut out of a BMP image by its marker row, one glyph per character of a character table,
// named by its place: the glyph of the marker row's k-th span is that of the table's k-th character.
class BitmapFont {
public:
    BitmapFont();
    ~BitmapFont();

    void load(const std::string& file, const std::wstring& characters);
    // As load, from the bytes of a BMP file held in memory.
    void load_from_memory(const unsigned char* bytes, size_t size, const std::wstring& characters);
    void close();
    bool loaded() const { return image != NULL; }
    // Whether the font holds the file `file` read with `characters`, as load() left it.
    bool holds(const std::string& file, const std::wstring& characters) const
    {
        return image && file == loaded_file && characters == loaded_characters;
    }
    int get_height() const;
    SDL_Color get_bg_color() const { return bg_color; }

    int get_width(const char* text) const;
    int get_width_utf8(const char* text) const;
    int get_width_unicode(unsigned short c) const { return width_table ? width_table[c] : 0; }
    int get_width_unicode(const unsigned short* text) const;
    // The width of every one of the 65 536 codes, for measuring many characters; null when not loaded.
    const unsigned short* get_width_table() const { return width_table; }

    int draw_text(const char* text, SDL_Surface* target, int x, int y, bool center_x, bool center_y);
    int draw_utf8(const char* text, SDL_Surface* target, int x, int y, bool center_x, bool center_y);
    int draw_unicode(const unsigned short* text, SDL_Surface* target, int x, int y, bool center_x, bool center_y);
    int draw_unicode(unsigned short c, SDL_Surface* target, int x, int y);
    int draw_char(char c, SDL_Surface* target, int x, int y);

    static SDL_Color get_pixel(SDL_Surface* surface, int x, int y);
    static bool compare_colors(SDL_Color a, SDL_Color b);

private:
    BitmapFont(const BitmapFont&);
    BitmapFont& operator=(const BitmapFont&);

    // Where the next glyph of a string goes, and where drawing can stop.
    struct Pen {
        SDL_Surface* source;
        SDL_Rect rect;
        int y;
        int right_edge;
    };
    template <typename Reader>
    int measure(Reader text) const;
    template <typename Reader>
    int draw_string(Reader text, SDL_Surface* target, int x, int y, bool center_x, bool center_y);
    bool start_string(SDL_Surface* target, int w, int x, int y, bool center_x, bool center_y, Pen& pen);
    bool put_glyph(unsigned short c, SDL_Surface* target, Pen& pen) const;
    bool put_look_alike(unsigned short c, SDL_Surface* target, Pen& pen) const;
    int draw_look_alike(unsigned short c, SDL_Surface* target, int x, int y);
    void cut_glyphs(const std::wstring& characters);
    void read_marker_row(const std::wstring& characters);
    void fill_width_table(const std::wstring& characters);
    // The codes drawn for a character the font lacks, ended by 0: the Windows-1252 character its code
    // stands for in a text read as ISO 8859-1, its look-alike, or the placeholder; null for nothing.
    const unsigned short* stand_in(unsigned short c, unsigned short* one) const;

    SDL_Surface* image;
    // What load() read, empty for a font from memory.
    std::string loaded_file;
    std::wstring loaded_characters;
    // The image in the screen's pixel format (or that of the first surface drawn on whose format
    // differs from the file's), made once, from which drawing there copies pixels.
    ScreenCopy screen_copy;
    // The runs of drawn pixels of every glyph, read from the surface glyphs are drawn from.
    GlyphInk ink;
    // Where each span of the marker row lies in the image, in the order of the spans.
    std::vector<SDL_Rect> glyphs;
    GlyphIndex index;
    SDL_Color bg_color;
    // Glyph widths of all 65 536 codes, filled at load so measuring needs no glyph search; a code
    // the font lacks has the width of its look-alike, or 0.
    unsigned short* width_table;
    // Drawn for a printable character that neither the font nor a look-alike covers: the replacement
    // character where the font has it, else a question mark.
    unsigned short placeholder;
};
