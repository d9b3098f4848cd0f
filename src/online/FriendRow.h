#pragma once

#include <functional>

#include "online/FriendInfo.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// One friend of the friends list: name, new-friend badge or duo high score, and a join or quit button.
class FriendRow : public platform::Component {
 public:
  using ButtonAction = std::function<void(const FriendInfo&)>;

  platform::Ref<platform::ui::Text> _friendName;
  platform::Ref<platform::SceneObject> _newFriend;
  platform::Ref<platform::SceneObject> _highScoreContainer;
  platform::Ref<platform::ui::Text> _highScoreText;
  platform::Ref<platform::ui::Button> _rowButton;
  platform::Ref<platform::ui::Text> _rowButtonText;
  platform::render::SpritePtr _pairedButtonSprite;
  platform::render::SpritePtr _notPairedButtonSprite;
  platform::Color _pairedMateTextColor = platform::Color::White();
  platform::Color _notPairedMateTextColor = platform::Color::White();
  FriendInfo _friendInfo;

  void Awake() override;
  void OnDestroy() override;
  // wasPaired: the friend has been paired with before, from this device or in a duo run.
  void Init(FriendInfo friendInfo, ButtonAction onButtonPress, bool wasPaired);
  void SetHighScore(int highScore);

 private:
  void OnButtonClicked();

  ButtonAction onButtonPress_;
};
