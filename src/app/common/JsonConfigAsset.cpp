/*
 * Serialises an asset through its ToJsonValue override; the copy command builds the text once, so
 * clipboard and log receive the same JSON.
 */
#include "app/common/JsonConfigAsset.h"

#include "platform/engine/Device.h"
#include "platform/json/Json.h"

std::string JsonConfigAsset::ToJson() const {
  return platform::ToJsonText(ToJsonValue());
}

void JsonConfigAsset::CopyJsonToClipboard() const {
  std::string json = ToJson();
  platform::Device::Current().GetApplication().SetClipboard(json);
  platform::LogInfo(FullTypeName() + " JSON copied to clipboard.\n" + json);
}
