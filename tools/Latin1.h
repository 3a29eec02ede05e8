#pragma once

#include <string>

namespace latin1 {
// Re-encodes UTF-8 text as ISO 8859-1, one byte per character. Fails, with a message naming the
// byte offset, on malformed UTF-8 and on characters that ISO 8859-1 lacks.
bool from_utf8(const std::string& utf8, std::string* out, std::string* error);
}
