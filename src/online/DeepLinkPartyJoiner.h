#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

class DeepLinkManager;

// Feeds a held invite code into a join field and clicks its button, once per component.
class DeepLinkPartyJoiner : public platform::Component {
 public:
  platform::Ref<platform::ui::InputField> input;
  platform::Ref<platform::ui::Button> joinCodeButton;

  static platform::Ref<DeepLinkPartyJoiner> Instance() { return *instance_; }

  void Start() override;
  void Update() override;

 private:
  // The link manager, taken from its instance on first use.
  platform::Ref<DeepLinkManager> DlmInstance();

  bool _joined = false;
  platform::Ref<DeepLinkManager> _dlmInstance;
  static inline platform::DeviceLocal<platform::Ref<DeepLinkPartyJoiner>> instance_;
};
