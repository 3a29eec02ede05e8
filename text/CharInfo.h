#pragma once

#include <stdint.h>

// One laid-out character: its code and the pixel offset of its left edge in the line.
// Kept to four bytes so that a whole book fits the console's memory; positions never come near
// 32 767, and every interface hands them out as int.
struct CharInfo {
    unsigned short ch;
    int16_t x;
};
