#include "online/FriendsScreen.h"

#include "platform/engine/DateTime.h"
#include "platform/engine/Device.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"
#include "platform/json/Json.h"
#include "platform/prefs/Prefs.h"

namespace {
using PairingHistory = platform::OrderedMap<std::string, platform::DateTime>;

PairingHistory ReadPairingHistory(platform::Prefs& prefs) {
  const std::string text = prefs.GetString(FriendsScreen::PAIRING_HISTORY_KEY);
  if (text.empty()) return {};
  try {
    return platform::FromJsonText<PairingHistory>(text);
  } catch (const platform::JsonError& error) {
    platform::LogWarning(std::string("FriendsScreen : unreadable pairing history, it starts again: ") + error.what());
    return {};
  }
}
}  // namespace

void FriendsScreen::Init(Parameters /*parameters*/) {}

void FriendsScreen::MateConnected() {}

void FriendsScreen::PairingRequestDone(UserDataManager::PairingResultEnum pairingResult, const std::string& shortId) {
  if (pairingResult != UserDataManager::PairingResultEnum::Success) return;
  platform::Device& device = platform::Device::Current();
  PairingHistory history = ReadPairingHistory(platform::Prefs::Current());
  history[shortId] = device.GetTime().UtcNow();
  platform::Prefs::Current().SetString(PAIRING_HISTORY_KEY, platform::ToJsonText(history));
}
