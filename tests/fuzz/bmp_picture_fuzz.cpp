// A skin picture from any bytes: read, then drawn on the 16-bit screen and a 32-bit surface at
// places that clip it on every side.
#include "FuzzSupport.h"
#include "graphics/Bitmap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::enter_scratch_folder();
    fuzz_support::screen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_support::write_file("picture.bmp", data, size);
    Bitmap picture;
    picture.load_from_file("picture.bmp");
    if (!picture.loaded())
        return 0;
    fuzz_support::require(picture.w() > 0 && picture.h() > 0, "a loaded picture has pixels");
    const int places[][2] = { { 0, 0 }, { -3, -2 }, { 317, 238 }, { 160, -100 }, { -32768, 32767 } };
    for (SDL_Surface* target : { fuzz_support::screen(), fuzz_support::canvas32() }) {
        for (const auto& place : places)
            picture.draw(target, place[0], place[1]);
    }
    return 0;
}
