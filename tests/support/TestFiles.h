#pragma once

#include <string>

// Whole files read and written byte for byte by tests.
namespace test_files {
// The file's bytes; empty when it cannot be read.
std::string read_file(const std::string& path);
// Creates or truncates the file with exactly these bytes.
void write_file(const std::string& path, const std::string& contents);
}
