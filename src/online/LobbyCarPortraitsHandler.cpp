/*
 * Turns a press on the screen into a touch on one of two portraits and passes their events on as
 * its own, so that listeners need not know which seat was touched. RefreshDisplay gives each seat
 * its record according to who drives, and Update casts a ray from the camera and offers the hit
 * object to both portraits.
 */
#include "online/LobbyCarPortraitsHandler.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

using platform::input::Input;

void LobbyCarPortraitsHandler::Awake() {
  for (auto* portrait : {&_driver, &_shooter}) {
    if (!*portrait) continue;
    (*portrait)->OnKickTouchedEvent.Subscribe(this, &LobbyCarPortraitsHandler::RaiseKick);
    (*portrait)->OnInviteTouchedEvent.Subscribe(this, &LobbyCarPortraitsHandler::RaiseInvite);
  }
}

void LobbyCarPortraitsHandler::OnDestroy() {
  for (auto* portrait : {&_driver, &_shooter}) {
    if (!portrait->Get()) continue;
    (*portrait)->OnKickTouchedEvent.Unsubscribe(this, &LobbyCarPortraitsHandler::RaiseKick);
    (*portrait)->OnInviteTouchedEvent.Unsubscribe(this, &LobbyCarPortraitsHandler::RaiseInvite);
  }
}

void LobbyCarPortraitsHandler::Start() {
  // A camera given before Start is kept; the main camera is only the fallback.
  SetCamera(_camera ? _camera : platform::render::Camera::Main());
}

void LobbyCarPortraitsHandler::SetCamera(const platform::Ref<platform::render::Camera>& cam) {
  _camera = cam;
  if (_driver) _driver->SetCamera(cam);
  if (_shooter) _shooter->SetCamera(cam);
}

void LobbyCarPortraitsHandler::SetPortraitActive(bool active) {
  if (_driver) _driver->GetSceneObject().SetActive(active);
  if (_shooter) _shooter->GetSceneObject().SetActive(active);
}

void LobbyCarPortraitsHandler::Update() {
  // Reacts on the frame of the press, not while the button is held, and needs a camera to build
  // the ray.
  if (!Input::GetMouseButtonDown(0) || !_camera) return;
  auto pointer = Input::MousePosition();
  auto hit = platform::physics::Physics::Raycast(_camera->ScreenPointToRay(pointer),
                                                 platform::physics::Physics::INFINITE_DISTANCE, _mask);
  // A press that hits nothing closes both kick panels. Hitting some unrelated object leaves them
  // as they are, since TryTouch then returns without a change.
  if (!hit) {
    if (_driver) _driver->HideKickPanel();
    if (_shooter) _shooter->HideKickPanel();
    return;
  }
  auto hitObject = hit->Object();
  if (_driver) _driver->TryTouch(hitObject);
  if (_shooter) _shooter->TryTouch(hitObject);
}

void LobbyCarPortraitsHandler::RefreshDisplay(bool isLocalPlayerDriver,
                                              const LobbyPlayerDisplayParams& localPlayerDisplayParams,
                                              const std::optional<LobbyPlayerDisplayParams>& matePlayerDisplayParams) {
  if (_driver) {
    // When the local player drives, this seat gets the local record and isMate is false; otherwise
    // it gets the mate's record, which may be empty, and isMate is true.
    Show(*_driver, isLocalPlayerDriver ? std::optional(localPlayerDisplayParams) : matePlayerDisplayParams,
         !isLocalPlayerDriver);
  }
  if (_shooter) {
    Show(*_shooter, isLocalPlayerDriver ? matePlayerDisplayParams : std::optional(localPlayerDisplayParams),
         isLocalPlayerDriver);
  }
}

void LobbyCarPortraitsHandler::Show(LobbyCarPortrait& portrait, const std::optional<LobbyPlayerDisplayParams>& params,
                                    bool isMate) {
  // SetInviteMode makes the portrait touchable by itself, so isMate matters only when there is a
  // record.
  if (!params) {
    portrait.SetInviteMode();
    return;
  }
  portrait.SetClickable(isMate);
  portrait.RefreshDisplay(params);
}
