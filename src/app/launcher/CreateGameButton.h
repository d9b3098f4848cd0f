#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Event.h"
#include "platform/ui/Text.h"

// A play button labelled by whether the player already has duos; its clicks go to analytics.
class CreateGameButton : public platform::Component {
 public:
  using OnGroupsChanged = platform::Event<bool>;  // whether the player has duos

  static OnGroupsChanged& groupsChanged() { return *_groupsChanged; }

  platform::Ref<platform::ui::Text> buttonText;

  void OnEnable() override;
  void OnDisable() override;
  void OnClick();

 private:
  void GroupsUpdated(bool hasGroups);

  static inline platform::DeviceLocal<OnGroupsChanged> _groupsChanged;
};
