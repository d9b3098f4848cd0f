/*
 * Checks that a config asset serialises to compact JSON, and that copying it puts that same string
 * on the current device's clipboard and, after a line naming the type, in its log.
 */
#include <gtest/gtest.h>

#include "app/common/JsonConfigAsset.h"
#include "platform/engine/Device.h"
#include "platform/json/Json.h"

namespace {

class BracketConfig : public JsonConfigAsset {
 public:
  std::string FullTypeName() const override { return "BracketConfig"; }
  platform::Json ToJsonValue() const override {
    // The text is expected to read 0.1; a float 0.1f widened to double is about 0.10000000149.
    return {{"name", "Top"}, {"sizes", {10, 50}}, {"ratio", platform::ToJson(0.1f)}};
  }
};

TEST(JsonConfigAssetTest, CopiesCompactJsonToTheClipboardAndTheLog) {
  platform::Device device(platform::DeviceConfig{});
  platform::Device::Scope scope(device);
  BracketConfig config;
  const std::string expected = R"({"name":"Top","sizes":[10,50],"ratio":0.1})";
  EXPECT_EQ(config.ToJson(), expected);
  config.CopyJsonToClipboard();
  EXPECT_EQ(device.GetApplication().Clipboard(), expected);
  EXPECT_TRUE(device.GetLog().Contains(platform::LogType::Log, "BracketConfig JSON copied to clipboard.\n" + expected));
}

}  // namespace
