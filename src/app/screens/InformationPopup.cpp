/*
 * Routes the text through one class-level instance, claimed in Awake, so static callers need no
 * reference. Until a popup has woken, setting a text only logs an error.
 */
#include "app/screens/InformationPopup.h"

#include "platform/engine/Logger.h"

void InformationPopup::Awake() {
  if (*_instance) return;
  *_instance = platform::Ref<InformationPopup>::FromThis(this);
  if (!_button) {
    platform::LogError("InformationPopup::Awake : no button set");
    return;
  }
  // Looks the instance up at click time instead of capturing this, so a press with no instance
  // does nothing.
  _button->onClick.AddListener([] {
    if (auto instance = *_instance) instance->SetContentActive(false);
  });
}

void InformationPopup::SetInstanceText(const std::string& text, const char* where) {
  auto instance = *_instance;
  if (!instance) {
    platform::LogError(std::string("InformationPopup::") + where + " : Instance is null");
    return;
  }
  if (instance->_mainText) instance->_mainText->SetText(text);
}

void InformationPopup::Init(std::string popupText) {
  SetInstanceText(popupText, "Init");
}

void InformationPopup::ShowOld(const std::string& text) {
  SetInstanceText(text, "ShowOld");
  if (auto instance = *_instance) instance->SetContentActive(true);
}
