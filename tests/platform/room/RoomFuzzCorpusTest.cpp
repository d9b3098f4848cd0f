/*
 * Replays stored inputs through the server and client fuzz entry points; a run passes when it
 * returns without a crash or an exception.
 */
#include <gtest/gtest.h>

#include "../../../fuzz/RoomFuzzInputs.h"
#include "platform/FuzzCorpus.h"

namespace platform::room {
namespace {

using platform::testing::FuzzCorpusFiles;
using platform::testing::ReadFuzzInput;

// The fuzz targets' seed corpus and every crash they found, replayed without libFuzzer.
TEST(RoomFuzzCorpusTest, TheServerSurvivesEveryCorpusInput) {
  const auto files = FuzzCorpusFiles("server");
  // An empty file list would skip the loop and pass without running an input, so a corpus that
  // isn't found has to fail here.
  ASSERT_FALSE(files.empty());
  for (auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const auto bytes = ReadFuzzInput(file);
    fuzz::RunServerInput(bytes.data(), bytes.size());
  }
}

TEST(RoomFuzzCorpusTest, TheClientSurvivesEveryCorpusInput) {
  const auto files = FuzzCorpusFiles("client");
  ASSERT_FALSE(files.empty());
  for (auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const auto bytes = ReadFuzzInput(file);
    fuzz::RunClientInput(bytes.data(), bytes.size());
  }
}

}  // namespace
}  // namespace platform::room
