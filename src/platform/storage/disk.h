// Whole files in and out. Failures throw std::system_error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorvi {

// None when there is no such file.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Puts new contents in a file's place, so that it is at every moment either the old file or the new one.
// When `durable`, it is also safe from a power cut once this returns.
void replaceFile(const std::filesystem::path& path, std::string_view contents, bool durable);

// A value that changes whenever the file does.
std::string fileStamp(const std::filesystem::path& path);

}  // namespace zorvi
