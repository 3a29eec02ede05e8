// clockrun's clock request from any text: parsed, checked and turned into a register value.
#include "FuzzSupport.h"
#include "launcher/ClockRegister.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const long request = clockrun::parse_clock_request(text.c_str());
    if (clockrun::clock_request_in_range(request)) {
        const uint16_t value = clockrun::clock_register_value(static_cast<uint32_t>(request));
        fuzz_support::require((value & 0xFF) == 0x04, "pre-divider 1 and scaler 0");
        fuzz_support::require((value >> 8) <= 255, "the divider fits its field");
    }
    return 0;
}
