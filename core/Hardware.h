#pragma once

namespace util {
// Asks for a processor clock in MHz; the clock is set before start-up by clockrun instead.
void hw_set_cpu(int mhz);
}
