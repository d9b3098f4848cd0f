/*
 * Registers a template whose builder adds a single component to the root it is given, and puts
 * four online components on an object of the caller's, in the order in which they are written.
 */
#include "scenes/OnlineTemplates.h"

#include "online/DeepLinkManager.h"
#include "online/PlayFabLogin.h"
#include "online/PushNotificationsManager.h"
#include "online/QyrPlayer.h"
#include "online/QyrRealtime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

void RegisterOnlineTemplates(platform::Engine& engine) {
  engine.RegisterTemplate(PLAYER_PREFAB, [](platform::SceneObject& root) { root.AddComponent<QyrPlayer>(); });
}

void AddOnlineComponents(platform::SceneObject& appRoot) {
  appRoot.AddComponent<QyrRealtime>();
  appRoot.AddComponent<PlayFabLogin>();
  appRoot.AddComponent<DeepLinkManager>();
  appRoot.AddComponent<PushNotificationsManager>();
}
