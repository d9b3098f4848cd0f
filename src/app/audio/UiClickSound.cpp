/*
 * Hooks the button found on waking to a handler that plays the menu table's click sound through
 * AudioManager.
 */
#include "app/audio/UiClickSound.h"

#include "app/audio/AudioManager.h"
#include "app/audio/UIMenusEvents.h"
#include "platform/engine/Logger.h"
#include "platform/ui/Button.h"

void UiClickSound::Awake() {
  platform::Ref<platform::ui::Button> button = GetComponent<platform::ui::Button>();
  if (!button) {
    platform::LogError("UiClickSound::Awake : '" + Name() + "' has no button to listen to");
    return;
  }
  button->onClick.AddListener(this, &UiClickSound::OnClick);
}

void UiClickSound::OnClick() {
  platform::Ref<AudioManager> audio = AudioManager::Instance();
  platform::Ref<UIMenusEvents> sounds = UIMenusEvents::instance();
  // Both are looked up on each click, so a replaced instance is picked up; with either one absent
  // the click stays silent.
  if (!audio || !sounds) return;
  audio->PlayOneShot(sounds->clickUI, platform::Vector3{});
}
