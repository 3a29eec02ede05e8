#pragma once

#include <string>

// Writes "The Keeper's Year", a long sample book: a lighthouse keeper's log for every day of a
// year, put together from a few hundred phrases by a fixed sequence of choices, so every build
// writes the same text. Plain ASCII, so it reads the same as ISO 8859-1 or UTF-8.
namespace keeper_log {
std::string text();
}
