#pragma once

#include <string>

#include "online/QyrPlayerModel.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/room/ReplicatedComponent.h"

// One player's networked object: typed events over its model's changes, setters that write it,
// a class-level announcement on its first frame and its own on destruction.
class QyrPlayer : public platform::room::ReplicatedComponent<QyrPlayerModel> {
 public:
  PlayerCharacter DEBUG_Character = PlayerCharacter::Undefined;
  PlayerColor DEBUG_Color = PlayerColor::Undefined;
  QyrPlayerStateEnum DEBUG_State = QyrPlayerStateEnum::Undefined;
  PlayerRole DEBUG_Role = PlayerRole::Undefined;
  std::string DEBUG_SelectedCar;

  platform::Event<PlayerColor> OnColorUpdateEvent;
  platform::Event<PlayerCharacter> OnCharacterUpdateEvent;
  platform::Event<QyrPlayerStateEnum> OnStateUpdateEvent;
  platform::Event<PlayerRole> OnRoleUpdateEvent;
  platform::Event<> OnDisconnectEvent;
  platform::Event<> OnDivorceRequestEvent;
  platform::Event<> OnDivorceRequestAckEvent;
  platform::Event<const std::string&> OnSelectedCarUpdateEvent;

  // Raised on every device when a player object runs its first frame.
  static platform::Event<platform::Ref<QyrPlayer>>& OnNewPlayerInstanciatedEvent();

  // Read from the model; without one: empty id and car, Undefined enums, tutorial played.
  std::string PlayFabId() const;
  PlayerRole Role() const;
  PlayerColor Color() const;
  PlayerCharacter Character() const;
  QyrPlayerStateEnum State() const;
  bool HasPlayedTutorial() const;
  std::string SelectedCar() const;
  // Room time of the chosen car's pick; 0 without a model.
  double SelectedCarTime() const;

  // Each writes the model; without one it logs an error and does nothing.
  void SetPlayFabId(const std::string& id);
  void SetRole(PlayerRole role);
  void SetState(QyrPlayerStateEnum state);
  void SetHasPlayedTutorial();
  void SetCharacter(PlayerCharacter character);
  void SetColor(PlayerColor color);
  void SendDivorceRequest();
  void SendDivorceRequestAcknowledge();
  // The car with the room time of its pick.
  void SetSelectedCar(const std::string& car, double pickTime);

  void Start() override;
  void OnDestroy() override;

 protected:
  void OnModelReplaced(QyrPlayerModel* previous, QyrPlayerModel* current) override;

 private:
  void OnPlayfabIdChanged(QyrPlayerModel& model, std::string value);
  void OnColorChanged(QyrPlayerModel& model, PlayerColor value);
  void OnCharacterChanged(QyrPlayerModel& model, PlayerCharacter value);
  void OnStateChanged(QyrPlayerModel& model, QyrPlayerStateEnum value);
  void OnRoleChanged(QyrPlayerModel& model, PlayerRole value);
  void OnRequestDivorceChanged(QyrPlayerModel& model, bool value);
  void OnRequestDivorceAckChanged(QyrPlayerModel& model, bool value);
  void OnSelectedCarChanged(QyrPlayerModel& model, std::string value);

  static inline platform::DeviceLocal<platform::Event<platform::Ref<QyrPlayer>>> newPlayerEvent_;
};
