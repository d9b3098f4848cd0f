#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "../../../fuzz/RoomFuzzInputs.h"

namespace platform::room {
namespace {

// The fuzz targets' seed corpus and every crash they found, replayed without libFuzzer.
std::vector<std::filesystem::path> CorpusFiles(const char* target) {
  const auto folder = std::filesystem::path(VANTREL_DATA_DIR) / ".." / "fuzz" / "corpus" / target;
  std::vector<std::filesystem::path> files;
  for (auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RoomFuzzCorpusTest, TheServerSurvivesEveryCorpusInput) {
  const auto files = CorpusFiles("server");
  ASSERT_FALSE(files.empty());
  for (auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const auto bytes = Read(file);
    fuzz::RunServerInput(bytes.data(), bytes.size());
  }
}

TEST(RoomFuzzCorpusTest, TheClientSurvivesEveryCorpusInput) {
  const auto files = CorpusFiles("client");
  ASSERT_FALSE(files.empty());
  for (auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const auto bytes = Read(file);
    fuzz::RunClientInput(bytes.data(), bytes.size());
  }
}

}  // namespace
}  // namespace platform::room
