#pragma once

// Reads the fuzz targets' committed corpora (seeds and the crashes they found) for replay without libFuzzer.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform::testing {

// Every file under fuzz/corpus/<target>/, sub-folders included, in path order.
inline std::vector<std::filesystem::path> FuzzCorpusFiles(const char* target) {
  const auto folder = std::filesystem::path(VANTREL_DATA_DIR) / ".." / "fuzz" / "corpus" / target;
  std::vector<std::filesystem::path> files;
  for (auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

inline std::vector<std::uint8_t> ReadFuzzInput(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace platform::testing
