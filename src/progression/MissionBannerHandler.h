#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MissionBannerConfig.h"
#include "progression/MissionDefinition.h"
#include "progression/PlayerMissionProgression.h"

// One mission's banner on the missions panel: its wording with the progress, its type icon, its fill and the
// completed look. A setter given nothing to show logs and leaves its element as it was.
class MissionBannerHandler : public platform::Component {
 public:
  platform::Ref<platform::ui::Image> _typeImage;
  platform::Ref<platform::ui::Image> _typeBackgroundImage;
  platform::Ref<platform::ui::Image> _bannerBackgroundImage;
  platform::Ref<platform::ui::Text> _objectiveText;
  platform::Ref<platform::ui::Image> _progressBarFillImage;
  platform::Ref<platform::SceneObject> _checkmarkPanel;
  platform::Ref<platform::SceneObject> _childContainer;

  void UpdateBannerFromPlayerProgression(const PlayerMissionProgression& progression,
                                         const MissionDefinition& definition, const MissionBannerConfig& config);

  void SetMissionTypeImage(const platform::render::SpritePtr& sprite);
  void SetMissionTypeBackground(const platform::render::SpritePtr& sprite);
  void SetBannerBackgroundImage(const platform::render::SpritePtr& sprite);
  void SetObjectiveTextColor(platform::Color color);
  void SetObjectiveText(const std::string& text);
  void SetProgressBarFill(float fill);
  void SetCheckmarkActive(bool active);
  void SetContainerActive(bool active);
};
