#include "gui/GuiSkin.h"

#include "data/ResourcePlaces.h"
#include "graphics/BuiltinFont.h"
#include "graphics/GlyphTable.h"
#include "gui/SkinFiles.h"

#include <cctype>
#include <cstdio>

Bitmap GuiSkin::background;
BitmapFont GuiSkin::small_font;
BitmapFont GuiSkin::big_font;
Bitmap GuiSkin::check_on;
Bitmap GuiSkin::check_off;
Bitmap GuiSkin::arrow_up;
Bitmap GuiSkin::arrow_down;
Bitmap GuiSkin::icon_text;
Bitmap GuiSkin::icon_binary;
Bitmap GuiSkin::icon_folder;
std::string GuiSkin::path;
SDL_Color GuiSkin::selected_color = { 200, 100, 50, 0 };

namespace {

// Reads one decimal integer (white space, optional sign, digits) and keeps only its low eight bits.
// Digits are summed in unsigned arithmetic, which wraps, so any number of digits gives the same
// low byte as the exact value without overflow. Returns false when no integer can be read.
bool read_low_byte(std::FILE* file, Uint8* out)
{
    int c = std::fgetc(file);
    while (c != EOF && std::isspace(c))
        c = std::fgetc(file);
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = std::fgetc(file);
    }
    if (c == EOF || !std::isdigit(c))
        return false;
    unsigned value = 0;
    while (c != EOF && std::isdigit(c)) {
        value = value * 10u + static_cast<unsigned>(c - '0');
        c = std::fgetc(file);
    }
    if (c != EOF)
        std::ungetc(c, file);
    if (negative)
        value = 0u - value;
    *out = static_cast<Uint8>(value & 0xFFu);
    return true;
}

// The selection colour of a skin. Components the file does not provide keep the initial colour.
SDL_Color read_color_file(const std::string& file_name)
{
    SDL_Color color = { 200, 100, 50, 0 };
    std::FILE* file = std::fopen(file_name.c_str(), "r");
    if (!file)
        return color;
    if (read_low_byte(file, &color.r) && read_low_byte(file, &color.g))
        read_low_byte(file, &color.b);
    std::fclose(file);
    return color;
}

Bitmap* loaded_bitmap(Bitmap& bitmap, const char* file_name)
{
    if (!bitmap.loaded())
        bitmap.load_from_file((GuiSkin::get_path() + file_name).c_str());
    return &bitmap;
}

// A skin font that cannot be loaded is replaced by the built-in font until the skin changes, so
// that menus and help lines can still be read.
BitmapFont* loaded_font(BitmapFont& font, const char* file_name, const std::wstring& characters)
{
    if (!font.loaded())
        font.load(GuiSkin::get_path() + file_name, characters);
    if (!font.loaded())
        builtin_font::load(&font, characters);
    return &font;
}

// Fills the part of (x, y, w, h) that lies inside both the box and the surface's clip rectangle.
// Parts with no width or height, or outside the box, are not painted; the clipping is done here
// so that no size or position handed to SDL is negative or too large for its 16-bit fields.
void fill_part(SDL_Surface* surface, Uint32 pixel, int x, int y, int w, int h, const SDL_Rect& box_clip)
{
    int left = x > box_clip.x ? x : box_clip.x;
    int top = y > box_clip.y ? y : box_clip.y;
    int right = x + w;
    int bottom = y + h;
    int clip_right = box_clip.x + box_clip.w;
    int clip_bottom = box_clip.y + box_clip.h;
    if (right > clip_right)
        right = clip_right;
    if (bottom > clip_bottom)
        bottom = clip_bottom;
    if (w <= 0 || h <= 0 || right <= left || bottom <= top)
        return;
    SDL_Rect rect;
    rect.x = static_cast<Sint16>(left);
    rect.y = static_cast<Sint16>(top);
    rect.w = static_cast<Uint16>(right - left);
    rect.h = static_cast<Uint16>(bottom - top);
    SDL_FillRect(surface, &rect, pixel);
}

}

void GuiSkin::set_skin(const std::string& name)
{
    path = SKIN_PLACE.path_of(name);
    background.unload();
    big_font.close();
    small_font.close();
    check_on.unload();
    check_off.unload();
    arrow_up.unload();
    arrow_down.unload();
    icon_text.unload();
    icon_binary.unload();
    icon_folder.unload();
    selected_color = read_color_file(path + skin_files::COLOR);
}

Bitmap* GuiSkin::get_background() { return loaded_bitmap(background, skin_files::BACKGROUND); }
Bitmap* GuiSkin::get_arrow_up() { return loaded_bitmap(arrow_up, skin_files::ARROW_UP); }
Bitmap* GuiSkin::get_arrow_down() { return loaded_bitmap(arrow_down, skin_files::ARROW_DOWN); }
Bitmap* GuiSkin::get_check_on() { return loaded_bitmap(check_on, skin_files::CHECK_ON); }
Bitmap* GuiSkin::get_check_off() { return loaded_bitmap(check_off, skin_files::CHECK_OFF); }
Bitmap* GuiSkin::get_icon_folder() { return loaded_bitmap(icon_folder, skin_files::ICON_FOLDER); }
Bitmap* GuiSkin::get_icon_text() { return loaded_bitmap(icon_text, skin_files::ICON_TEXT); }
Bitmap* GuiSkin::get_icon_binary() { return loaded_bitmap(icon_binary, skin_files::ICON_BINARY); }

BitmapFont* GuiSkin::get_small_font()
{
    return loaded_font(small_font, skin_files::SMALL_FONT, glyph_table::long_form());
}

BitmapFont* GuiSkin::get_big_font()
{
    return loaded_font(big_font, skin_files::BIG_FONT, glyph_table::long_form());
}

void GuiSkin::draw_background(SDL_Surface* target)
{
    Bitmap* picture = get_background();
    // Without a picture that covers it, the screen is cleared first to the big font's own background
    // colour (black for the built-in font), so that the last screen does not show through.
    if (picture->w() < target->w || picture->h() < target->h) {
        const SDL_Color clear = get_big_font()->get_bg_color();
        SDL_FillRect(target, NULL, SDL_MapRGB(target->format, clear.r, clear.g, clear.b));
    }
    picture->draw(target, 0, 0);
}

void GuiSkin::draw_selection(SDL_Surface* surface, int x, int y, int w, int h)
{
    Uint32 pixel = SDL_MapRGB(surface->format, selected_color.r, selected_color.g, selected_color.b);
    // Everything is painted inside the box and inside the surface's clip rectangle.
    SDL_Rect limit;
    const SDL_Rect& clip = surface->clip_rect;
    int left = x > clip.x ? x : clip.x;
    int top = y > clip.y ? y : clip.y;
    int right = x + w < clip.x + clip.w ? x + w : clip.x + clip.w;
    int bottom = y + h < clip.y + clip.h ? y + h : clip.y + clip.h;
    if (right <= left || bottom <= top)
        return;
    limit.x = static_cast<Sint16>(left);
    limit.y = static_cast<Sint16>(top);
    limit.w = static_cast<Uint16>(right - left);
    limit.h = static_cast<Uint16>(bottom - top);

    fill_part(surface, pixel, x, y + 2, 1, h - 4, limit);
    fill_part(surface, pixel, x + 1, y + 1, 1, h - 2, limit);
    fill_part(surface, pixel, x + 2, y, w - 4, h, limit);
    fill_part(surface, pixel, x + w - 2, y + 1, 1, h - 2, limit);
    fill_part(surface, pixel, x + w - 1, y + 2, 1, h - 4, limit);
}
