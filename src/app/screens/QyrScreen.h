#pragma once

#include "app/screens/IInitializable.h"
#include "app/screens/IQyrScreen.h"
#include "platform/engine/Component.h"
#include "platform/engine/Logger.h"
#include "platform/ui/RectTransform.h"

// Base of every registered screen: one content object holding all it displays, a typed Init taking the
// screen's parameters, then Show and Hide. Screens that need more replace the virtual operations; the
// registry reaches them through IQyrScreen, so the replacements run there too.
template <class T>
class QyrScreen : public platform::Component, public IQyrScreen, public IInitializable<T> {
 public:
  // Editor: the object that holds everything the screen displays.
  platform::Ref<platform::ui::RectTransform> _content;

  void Init(T parameters) override = 0;

  void Show() override { SetContentActive(true); }
  void Hide() override { SetContentActive(false); }
  // The content object's own active flag, whatever its parents are.
  bool IsShown() const override { return _content && _content->GetSceneObject().ActiveSelf(); }

 protected:
  void SetContentActive(bool active) {
    if (!_content) {
      platform::LogError(TypeName() + "::SetContentActive : no content object set");
      return;
    }
    _content->GetSceneObject().SetActive(active);
  }
};
