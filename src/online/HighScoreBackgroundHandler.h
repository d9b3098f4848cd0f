#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

// The best-score panel's background: one look for a duo, another for a player alone.
class HighScoreBackgroundHandler : public platform::Component {
 public:
  platform::Ref<platform::ui::Image> _highScoreBackground;
  platform::render::SpritePtr _duo;
  platform::render::SpritePtr _solo;

  void RefreshHighScoreBackground(bool isDuo) {
    if (_highScoreBackground) _highScoreBackground->SetSprite(isDuo ? _duo : _solo);
  }
};
