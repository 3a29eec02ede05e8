// A language file from any bytes: read with its placeholders replaced, every text decoded as the
// screens decode it.
#include "FuzzSupport.h"
#include "data/Translation.h"
#include "graphics/Unicode.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::enter_scratch_folder();
    fuzz_support::write_file("lang/.keep", "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_support::write_file("lang/Fuzz.lang", data, size);
    Translation::set_lang("Fuzz");
    for (int id = 0; id < TR_COUNT; id++) {
        const char* text = Translation::get(id);
        fuzz_support::require(text != nullptr && std::strlen(text) <= 255, "a text holds at most 255 bytes");
        const char* p = text;
        while (*p)
            util::utf8_next(p);
    }
    return 0;
}
