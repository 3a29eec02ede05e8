#pragma once

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What every fuzz target shares: a private working folder for the files a reader expects by
// name, SDL with a 320 x 240 x 16 screen on the dummy driver, and a 32-bit surface to draw on.
namespace fuzz_support {

// Creates a fresh folder under the temporary folder, makes it the working folder and removes it
// when the process ends. Safe to call more than once; only the first call does anything.
void enter_scratch_folder();

// SDL with the dummy video driver and the 16-bit screen, brought up once. Never null: a target
// that cannot have its screen aborts at once rather than fuzz nothing.
SDL_Surface* screen();

// A 320 x 240 surface of 32 bits per pixel with an alpha channel, made once.
SDL_Surface* canvas32();

// Writes the bytes to a file relative to the working folder, replacing it. Aborts on failure.
void write_file(const std::string& path, const uint8_t* data, size_t size);
void write_file(const std::string& path, const std::string& contents);

// Writes a 24-bit marker-row font image: a separator column, then for each glyph a run of
// background as wide as the glyph and one separator; below row 0 each glyph is a block of ink.
void write_font_bmp(const std::string& path, const std::vector<int>& widths, int height);

// Writes skins/<name>/ with small working pictures, fonts and colour file.
void write_skin(const std::string& name);

// Stops the process when a property every input must keep does not hold. Under run.sh the
// message itself is not seen (the targets' output is closed); the stack trace names the line.
void require(bool condition, const char* what);

}
