/*
 * Parses and range-checks a clock request in MHz and turns it into the clock register's value.
 */
#include "launcher/ClockRegister.h"

#include <cctype>
#include <climits>

namespace clockrun {

// The pre-divider 3 applied to a clock in MHz, and the console's 7.3728 MHz reference clock in Hz.
static const uint32_t PRE_DIVIDED_MHZ = 3000000u;
static const uint32_t REFERENCE_CLOCK_HZ = 7372800u;

long parse_clock_request(const char* text)
{
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    long value = 0;
    while (*p >= '0' && *p <= '9') {
        int digit = *p - '0';
        // Saturates before value * 10 + digit could pass LONG_MAX; once saturated, every later
        // digit keeps it there.
        if (value > (LONG_MAX - digit) / 10)
            value = LONG_MAX;
        else
            value = value * 10 + digit;
        ++p;
    }
    return negative ? -value : value;
}

bool clock_request_in_range(long mhz)
{
    return mhz >= MIN_CLOCK_MHZ && mhz <= MAX_CLOCK_MHZ;
}

// For 200 MHz: n = 201, q = 201 × 3000000 / 7372800 = 81, field 81 − 8 = 73, result 73 × 256 + 4 =
// 0x4904.
uint16_t clock_register_value(uint32_t mhz)
{
    uint32_t n = mhz + 1u;
    uint32_t q = (n * PRE_DIVIDED_MHZ) / REFERENCE_CLOCK_HZ;
    uint32_t divider_field = (q - 8u) & 0xFFu;
    return static_cast<uint16_t>(divider_field * 256u + 4u);
}

}
