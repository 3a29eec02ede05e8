// The UTF-8 and ISO 8859-1 conversions on any bytes.
#include "FuzzSupport.h"
#include "graphics/Unicode.h"

#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The converters take zero-terminated text; the ISO 8859-1 form is given a length and sees
    // the bytes after a zero too.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const char* text = bytes.c_str();
    // strlen stops at the first zero byte, so the UTF-8 checks see only the bytes before it; input
    // "ab\0c" gives a text_length of 2.
    const size_t text_length = std::strlen(text);

    std::vector<unsigned short> stepped;
    // Holds 0 and then the byte offset after each step: where each character begins, and the end.
    std::vector<size_t> boundaries { 0 };
    const char* p = text;
    while (*p) {
        stepped.push_back(util::utf8_next(p));
        fuzz_support::require(p <= text + text_length, "stepping stops at the terminator");
        boundaries.push_back(static_cast<size_t>(p - text));
    }

    // Cutting keeps the most whole characters, as stepping finds them, that fit in the limit.
    for (size_t limit = 0; limit <= text_length && limit <= 64; limit++) {
        // Expected is the largest boundary not above the limit; boundaries 0, 1, 3 with a limit of
        // 2 give 1.
        size_t expected = 0;
        for (size_t boundary : boundaries) {
            if (boundary > limit)
                break;
            expected = boundary;
        }
        fuzz_support::require(util::utf8_cut_length(text, limit) == expected, "a cut falls on the last boundary that fits");
    }
    fuzz_support::require(stepped.size() <= text_length, "UTF-8 never gives more characters than bytes");

    // The result is terminated by a zero after its characters and is freed with delete[].
    unsigned short* utf8 = util::utf8_to_unicode(text);
    for (size_t i = 0; i < stepped.size(); i++)
        fuzz_support::require(utf8[i] == stepped[i], "converting and stepping give the same characters");
    fuzz_support::require(utf8[stepped.size()] == 0, "the converted text ends where the steps end");
    delete[] utf8;

    const unsigned short guard = 0xAAAA;
    // Two slots more than text_length, all set to the guard, so the last slot is changed only by a
    // write past the characters and their terminator.
    std::vector<unsigned short> buffer(text_length + 2, guard);
    util::utf8_to_unicode_buffer(buffer.data(), text, static_cast<int>(text_length));
    fuzz_support::require(buffer[text_length + 1] == guard, "the buffer form stays in its buffer");

    // The length given is size, not text_length, so bytes after an embedded zero are converted
    // too.
    unsigned short* latin1 = util::latin1_to_unicode(bytes.data(), 0, static_cast<int>(size));
    for (size_t i = 0; i < size; i++)
        fuzz_support::require(latin1[i] == data[i], "ISO 8859-1 keeps every byte's value");
    fuzz_support::require(latin1[size] == 0, "the ISO 8859-1 text is terminated");
    delete[] latin1;

    for (size_t at = 0; at < size; at++) {
        int used = 0;
        // Each offset gets only the bytes left from it, so a sequence cut short by the end of the
        // input is tried.
        util::utf8_decode_one(data + at, static_cast<int>(size - at), &used);
        fuzz_support::require(used >= 1 && static_cast<size_t>(used) <= size - at, "a sequence stays in its input");
    }
    return 0;
}
