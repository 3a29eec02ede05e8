// vellum.cfg from any bytes: whatever is read back is saved and reads back the same.
#include "FuzzSupport.h"
#include "data/Options.h"

namespace {

bool same(const Options& a, const Options& b)
{
    return a.get_justify() == b.get_justify() && a.get_indent() == b.get_indent()
        && a.get_showstatus() == b.get_showstatus() && a.get_margin() == b.get_margin()
        && a.get_font() == b.get_font() && a.get_lang() == b.get_lang() && a.get_skin() == b.get_skin();
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::enter_scratch_folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_support::write_file("vellum.cfg", data, size);
    Options read;
    read.load();
    fuzz_support::require(!read.has_changed(), "a loaded file holds no change");
    read.save();
    Options again;
    again.load();
    fuzz_support::require(same(read, again), "what was read is saved and read back unchanged");
    return 0;
}
