// A font image from any bytes, cut with both character tables, then measured and drawn in every
// text form on the 16-bit screen and a 32-bit surface, centred and clipped.
#include "FuzzSupport.h"
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"

#include <string>
#include <vector>

namespace {

// Draws every text form of the font at five places, each with centring on and off, then measures
// the same texts.
void draw_everything(BitmapFont& font, const std::wstring& table, SDL_Surface* target)
{
    // Starts at 1 because a 0 byte would end the string early at c_str().
    std::string bytes;
    for (int c = 1; c < 256; c++)
        bytes += static_cast<char>(c);
    std::vector<unsigned short> wide;
    for (wchar_t c : table)
        wide.push_back(static_cast<unsigned short>(c));
    // 0xFFFF lies past the table, and the final 0 ends the wide string.
    wide.push_back(0xFFFF);
    wide.push_back(0);
    const char* utf8 = "A\xC3\xA9\xE2\x80\x94\xEF\xBC\xA1\xE2\x87\xA9\xF0\x9F\x98\x80\xC3";

    // Places include negative, corner and far out-of-range positions, so clipping is exercised on
    // every side.
    const int places[][2] = { { 0, 0 }, { -7, -3 }, { 160, 120 }, { 319, 239 }, { -40000, 40000 } };
    for (const auto& place : places) {
        // The flags are crossed among the three calls, so each form is drawn with centring both on
        // and off.
        for (bool centre : { false, true }) {
            font.draw_text(bytes.c_str(), target, place[0], place[1], centre, centre);
            font.draw_utf8(utf8, target, place[0], place[1], centre, !centre);
            font.draw_unicode(wide.data(), target, place[0], place[1], !centre, centre);
        }
        for (unsigned short c : wide)
            font.draw_unicode(c, target, place[0], place[1]);
        font.draw_char('\xE9', target, place[0], place[1]);
    }
    // Only the byte-string width is checked; the other two measurements just have to complete.
    fuzz_support::require(font.get_width(bytes.c_str()) >= 0, "widths are never negative");
    font.get_width_utf8(utf8);
    font.get_width_unicode(wide.data());
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::enter_scratch_folder();
    fuzz_support::screen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each input replaces font.bmp, and each table loads it into a fresh font.
    fuzz_support::write_file("font.bmp", data, size);
    for (const std::wstring& table : { glyph_table::short_form(), glyph_table::long_form() }) {
        BitmapFont font;
        font.load("font.bmp", table);
        // A failed load ends the input here, so the second table is not tried.
        if (!font.loaded()) {
            fuzz_support::require(font.get_height() == 0 && font.get_width("Ab") == 0, "an empty font has no size");
            return 0;
        }
        for (SDL_Surface* target : { fuzz_support::screen(), fuzz_support::canvas32() })
            draw_everything(font, table, target);
    }
    return 0;
}
