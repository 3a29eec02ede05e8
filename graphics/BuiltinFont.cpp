#include "graphics/BuiltinFont.h"

#include "graphics/BitmapFont.h"

#include <cstddef>

// The font image, written into a source file by the build.
extern const unsigned char builtin_font_image[];
extern const std::size_t builtin_font_image_size;

namespace builtin_font {

void load(BitmapFont* font, const std::wstring& characters)
{
    font->load_from_memory(builtin_font_image, builtin_font_image_size, characters);
}

}
