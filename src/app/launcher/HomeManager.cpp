/*
 * Asks PushNotificationsManager for the iOS registration when the component starts.
 */
#include "app/launcher/HomeManager.h"

#include "online/PushNotificationsManager.h"

void HomeManager::Start() {
  PushNotificationsManager::RegisterIosNotifications();
}
