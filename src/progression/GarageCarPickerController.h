#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/PlayerColor.h"
#include "online/LobbyScreenType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/ui/PointerEvents.h"
#include "progression/GarageCar.h"
#include "progression/GarageCarConfigs.h"
#include "progression/GarageCarView.h"

// The garage's carousel: one slot per car side by side on a slider that a finger drags; the slot nearest
// the middle is the current car, drawn larger, and the slider settles on it when the finger lifts.
// Presses on the pan collider (a child of this object) reach it through the pointer routing.
class GarageCarPickerController : public platform::Component,
                                  public platform::ui::IPointerDownHandler,
                                  public platform::ui::IPointerUpHandler {
 public:
  platform::Ref<platform::physics::Collider> _panInputCollider;
  platform::Ref<platform::SceneObject> _carPickerSliderTransform;
  std::string _carSlotTemplate;
  float _spacing = 7.5f;
  // Units per screen pixel of drag.
  float _panMultiplier = 0.01f;
  float _timeToLerpToCenter = 0.33f;
  float _scalingRangeMultiplier = 0.5f;
  platform::Vector3 _unselectedCarScale{1, 1, 1};
  platform::Vector3 _selectedCarScale{1.25f, 1.25f, 1.25f};
  float _adjacentCarThreshold = 0.1f;
  float _clickProgressionSpeed = 1;

  platform::Event<const std::string&> OnUpdateGarageCarViewedEvent;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnPointerDown(platform::ui::PointerEventData& eventData) override;
  void OnPointerUp(platform::ui::PointerEventData& eventData) override;

  // Keeps the cars, builds the carousel at once and again after every inventory update.
  void Init(std::shared_ptr<const GarageCarConfigs> carConfigs);
  void RefreshCars();
  // An unknown name is logged and changes nothing.
  void SelectCarByName(const std::string& carName);
  // The current car's record; none, with an error log, when there is none.
  GarageCar* GetSelectedCarModel();
  // Shows the named slot in that state; an unknown name is logged and changes nothing.
  void RefreshCarState(const std::string& carName, GarageCarState state);
  // Recolours every slot; a rebuild recolours with the flag and colour given last.
  void UpdateGarageCarColors(bool isLocalPlayerDriver, PlayerColor localPlayerColor);
  void UpdateSpacing(bool forced);
  void EnterWaitingForPurchaseMode() { _lockScrolling = true; }
  void ExitWaitingForPurchaseMode() { _lockScrolling = false; }
  void PreviousCar() { NavigateToAdjacentCar(false); }
  void NextCar() { NavigateToAdjacentCar(true); }

  const std::vector<platform::Ref<GarageCarView>>& GarageCarViews() const { return _garageCarViews; }
  const platform::Ref<GarageCarView>& CurrentCarView() const { return _currentCarView; }

 private:
  void OnLobbyScreenChanged(LobbyScreenType tab);
  void SetCurrentCarView(const platform::Ref<GarageCarView>& view);
  // The first slot with that name; none, with an error log, when none has it.
  platform::Ref<GarageCarView> FindCarByName(const std::string& carName) const;
  platform::Ref<GarageCarView> FindCar(const std::string& carName) const;
  void DragStep(float pointerX);
  void PanPicker(float delta);
  bool HasEnoughInertiaToReachNextCar(float inertia) const;
  void UpdateCurrentCarView();
  void CenterOnCurrentCarView();
  void ScaleCarView(GarageCarView& view);
  void ScaleAllCarViews();
  void NavigateToAdjacentCar(bool next);
  float SliderX() const;
  void SetSliderX(float x);
  static float WorldX(const GarageCarView& view);
  float DeltaTime() const;

  std::map<std::string, GarageCar> _garageCars;
  std::vector<platform::Ref<GarageCarView>> _garageCarViews;
  platform::Ref<GarageCarView> _currentCarView;
  float _appliedSpacing = 0;
  float _mouseXReference = 0;
  float _spacingOffset = 7.5f / 3;
  bool _isMoving = false;
  float _lerpTimer = 0.33f;
  // Share of the inertia kept per frame.
  float _dragMultiplier = 0.9f;
  float _lerpEndXPosition = 0;
  platform::Vector3 _currentInertia;
  float _inertiaThreshold = 0.1f;
  bool _lockScrolling = false;
  platform::Ref<GarageCarView> _carViewOnMouseDown;
  // 0 to 1: how long the drag has lasted.
  float _clickProgression = 0;
  std::shared_ptr<const GarageCarConfigs> _garageCarConfigs;

  // A finger went down on the pan collider and has not lifted.
  bool _pressed = false;
  int _pointerId = 0;
  std::optional<std::pair<bool, PlayerColor>> _colors;
  bool _subscribed = false;
};
