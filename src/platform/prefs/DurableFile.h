#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file helpers for small stores. Failures throw std::system_error naming the step and the path.

// The whole content of a file; nullopt when there is no such file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Replaces a file's content so that a crash leaves either the old or the new content: writes
// "<name>.tmp" beside it (creating the folder if missing), flushes it to disk and renames it over the file.
void ReplaceFileDurably(const std::filesystem::path& file, std::string_view content);

// Renames a file to "<name>.<tag>-N" with the lowest N not taken, never replacing an existing file.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view tag);

}  // namespace platform
