#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"

// The short reveal of the friends reward's car; a touch once it has played in sends it away.
class FriendsRewardScreen : public platform::Component, public platform::ui::IPointerDownHandler {
 public:
  platform::Ref<platform::SceneObject> _container;
  platform::Ref<platform::ui::Graphic> _background;
  platform::Ref<platform::ui::Graphic> _rays;
  platform::Ref<platform::ui::Image> _carImage;
  platform::Ref<platform::ui::Graphic> _title;
  platform::Ref<platform::ui::Graphic> _tapToContinue;
  bool _isShowing = false;

  void Awake() override;
  void PlayIn();
  void PlayOut();
  void SetCarSprite(platform::render::SpritePtr carSprite);
  void OnPointerDown(platform::ui::PointerEventData& eventData) override;
};
