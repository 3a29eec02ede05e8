#pragma once

#include "graphics/Bitmap.h"
#include "graphics/BitmapFont.h"
#include <SDL.h>
#include <string>

// The current skin's pictures, fonts and selection colour, each loaded from skins/<name>/ when first asked for.
class GuiSkin {
public:
    static void set_skin(const std::string& name);

    static Bitmap* get_background();
    static Bitmap* get_arrow_up();
    static Bitmap* get_arrow_down();
    static Bitmap* get_check_on();
    static Bitmap* get_check_off();
    static Bitmap* get_icon_folder();
    static Bitmap* get_icon_text();
    static Bitmap* get_icon_binary();
    static BitmapFont* get_small_font();
    static BitmapFont* get_big_font();

    static void draw_selection(SDL_Surface* surface, int x, int y, int w, int h);
    // Draws the background picture at (0, 0), clearing the target first when the picture does not
    // cover it (missing, damaged or too small).
    static void draw_background(SDL_Surface* target);

    static SDL_Color get_selected_color() { return selected_color; }
    static const std::string& get_path() { return path; }

private:
    static Bitmap background;
    static BitmapFont small_font;
    static BitmapFont big_font;
    static Bitmap check_on;
    static Bitmap check_off;
    static Bitmap arrow_up;
    static Bitmap arrow_down;
    static Bitmap icon_text;
    static Bitmap icon_binary;
    static Bitmap icon_folder;
    static std::string path;
    static SDL_Color selected_color;
};
