/*
 * Builds the French invitation text from the player's code and the deep link made from that same
 * code, then hands it to the system's share service; without a DeepLinkManager it logs an error
 * and shares nothing.
 */
#include "online/GameCodeSharer.h"

#include "online/DeepLinkManager.h"
#include "platform/engine/Logger.h"
#include "platform/os/OsServices.h"

void GameCodeSharer::ShareCode(const std::string& code) {
  const auto links = DeepLinkManager::Instance();
  if (!links) {
    platform::LogError("GameCodeSharer::ShareCode : no DeepLinkManager to build the invite link");
    return;
  }
  const std::string message = "Voici le code pour me rejoindre sur Vantrel: " + code +
                              "\nOu clique sur ce lien: " + links->GetInviteDeepLink(code);
  platform::LogInfo(message);
  platform::os::OsServices::Current().Share({.title = "Partager le code", .subject = "", .text = message});
}
