/*
 * Converts UTF-8 to ISO 8859-1 byte by byte: ASCII bytes pass through and each valid two-byte
 * sequence becomes the single byte of its code point; *out is written only on success.
 */
#include "tools/Latin1.h"

namespace latin1 {

bool from_utf8(const std::string& utf8, std::string* out, std::string* error)
{
    std::string result;
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            result += static_cast<char>(lead);
            i++;
            continue;
        }
        // Only two-byte sequences starting C2 or C3 stay within U+0080..U+00FF.
        bool two_bytes = (lead & 0xE0) == 0xC0;
        bool has_next = i + 1 < utf8.size();
        unsigned char next = has_next ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        // A lead byte of C0 or C1 could only spell an ASCII character in two bytes, so it is
        // refused.
        if (!two_bytes || !has_next || (next & 0xC0) != 0x80 || lead < 0xC2) {
            *error = "not UTF-8 text, or a character ISO 8859-1 lacks, at byte " + std::to_string(i);
            return false;
        }
        // For example C3 A9 gives 0xC0 | 0x29 = 0xE9.
        unsigned int code = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
        if (code > 0xFF) {
            *error = "a character ISO 8859-1 lacks at byte " + std::to_string(i);
            return false;
        }
        result += static_cast<char>(code);
        i += 2;
    }
    *out = result;
    return true;
}

}
