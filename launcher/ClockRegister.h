#pragma once

#include <stdint.h>

// Turns a clock request in MHz into the value of the console's frequency-PLL register.
namespace clockrun {

// Requests in this range give a main divider that fits the register's 8-bit field.
const long MIN_CLOCK_MHZ = 19;
const long MAX_CLOCK_MHZ = 647;

// Reads a decimal request the way atoi does: leading blanks and a sign are allowed,
// reading stops at the first character that is not a digit, and no digits gives 0.
// Values too large for a long saturate instead of overflowing.
long parse_clock_request(const char* text);

bool clock_request_in_range(long mhz);

// The register value for a request: bits 15..8 the main divider minus 8, pre-divider 1, scaler 0.
// Computed in unsigned 32-bit arithmetic; only requests in range give a divider that does not wrap.
uint16_t clock_register_value(uint32_t mhz);

}
