#pragma once

#include <optional>

#include "online/LobbyCarPortrait.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"

// The two portraits over the lobby car (driver's seat and turret) and the touches on them.
class LobbyCarPortraitsHandler : public platform::Component {
 public:
  platform::Ref<LobbyCarPortrait> _shooter;
  platform::Ref<LobbyCarPortrait> _driver;
  platform::Ref<platform::render::Camera> _camera;
  platform::physics::LayerMask _mask = platform::physics::LayerMask::DefaultRaycastLayers();

  platform::Event<> OnInviteClickEvent;
  platform::Event<> OnKickTouchedEvent;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The local player's portrait is never touchable; a seat without a record invites a mate.
  void RefreshDisplay(bool isLocalPlayerDriver, const LobbyPlayerDisplayParams& localPlayerDisplayParams,
                      const std::optional<LobbyPlayerDisplayParams>& matePlayerDisplayParams);
  void SetCamera(const platform::Ref<platform::render::Camera>& cam);
  void Initialize(const platform::Ref<platform::render::Camera>& cam) { SetCamera(cam); }
  void SetPortraitActive(bool active);

 private:
  void RaiseKick() { OnKickTouchedEvent.Invoke(); }
  void RaiseInvite() { OnInviteClickEvent.Invoke(); }
  static void Show(LobbyCarPortrait& portrait, const std::optional<LobbyPlayerDisplayParams>& params, bool isMate);
};
