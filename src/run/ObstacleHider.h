#pragma once

#include "app/common/PlayerStatusSo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/MeshRenderer.h"

// An obstacle whose mesh only the driver sees; its colliders stay. It looks at the local role on its
// first frame and again whenever the local-role variable says the role changed.
class ObstacleHider : public platform::Component {
 public:
  // The device's local-role variable (scene data).
  PlayerStatusSo* playerStatus = nullptr;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void OnPlayerStatusChanged();

  platform::Ref<platform::render::MeshRenderer> _meshRenderer;
};
