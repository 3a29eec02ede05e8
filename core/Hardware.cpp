/*
 * Accepts a clock in MHz and leaves the processor clock as it is.
 */
#include "core/Hardware.h"

namespace util {
void hw_set_cpu(int)
{
}
}
