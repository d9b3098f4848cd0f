/*
 * Gives the run's code a null-tolerant way to read and write the room's shared model, and turns
 * changes of that model into events. Setters and getters fetch the model through ModelFor, which
 * logs when there is none, then pass it to small helpers that take a pointer to the property
 * concerned. In the other direction, OnModelReplaced hooks the handlers at the end onto the
 * current model, and each handler raises one event. Coins and the results flag have one slot per
 * player, chosen by whether this device owns the room; score and kill counts have a single slot
 * for both.
 */
#include "run/GameplayRealtimeData.h"

#include <string>
#include <type_traits>

#include "online/PlayersManager.h"
#include "platform/engine/Logger.h"

namespace {

// A pointer to one of the model's properties of value type T. It lets the helpers below be written
// once and told which slot to touch, instead of repeating the null check in every accessor.
template <class T>
using Member = platform::room::Property<GameplayRealtimeModel, T> GameplayRealtimeModel::*;

// Does nothing without a model, so the value is lost, not queued for later. The type_identity_t
// keeps value out of template deduction: T comes from the member alone, so a plain int or a
// literal 0 converts to the property's type instead of causing a deduction conflict.
template <class T>
void Write(GameplayRealtimeModel* model, Member<T> member, const std::type_identity_t<T>& value) {
  if (model) (model->*member) = value;
}

// Without a model the result is T's zero value: 0, 0.0f, false, or the enum's value 0. A caller
// can't tell that from a stored zero, except by the error ModelFor logs.
template <class T>
T Read(const GameplayRealtimeModel* model, Member<T> member) {
  return model ? (model->*member).Get() : T{};
}

// A read-modify-write of the local copy: safe only for a counter that one device alone writes.
void Add(GameplayRealtimeModel* model, Member<std::int32_t> member, int amount) {
  // The check can't be left to Write, because the argument itself dereferences the model before
  // Write runs.
  if (model) Write(model, member, (model->*member).Get() + amount);
}

// Flips a flag used as a signal: what counts is that it changed, not the value it ends with. A
// first raise may take it from false to true and the next from true to false, and both are
// changes, so nobody has to reset the flag between raises.
void Toggle(GameplayRealtimeModel* model, Member<bool> member) {
  if (model) Write(model, member, !(model->*member).Get());
}

// This device's coin counter: the room owner's or the guest's.
Member<std::int32_t> OwnCoins() {
  return PlayersManager::Instance().IsLocalPlayerRoomOwner() ? &GameplayRealtimeModel::roomOwnerGameCoins
                                                             : &GameplayRealtimeModel::roomGuestGameCoins;
}

// Like the coins, the results flag has one slot per player, and the role is looked up at each call
// instead of being cached.
Member<bool> OwnResultsWritten() {
  return PlayersManager::Instance().IsLocalPlayerRoomOwner() ? &GameplayRealtimeModel::roomOwnerResultsWritten
                                                             : &GameplayRealtimeModel::roomGuestResultsWritten;
}

// The duo's total: 7 coins in the owner's slot and 5 in the guest's give 12.
std::int32_t CoinSum(const GameplayRealtimeModel& model) {
  return model.roomOwnerGameCoins.Get() + model.roomGuestGameCoins.Get();
}

}  // namespace

// Names the calling operation in the error so that a call made without a model can be traced. It
// still returns the null, so callers must cope with it, as the helpers above do.
GameplayRealtimeModel* GameplayRealtimeData::ModelFor(const char* operation) const {
  GameplayRealtimeModel* model = Model();
  if (!model) platform::LogError(std::string("GameplayRealtimeData::") + operation + " : realtime model is null");
  return model;
}

void GameplayRealtimeData::SetRoomOwnerPauseState(PauseStateEnum state) {
  Write(ModelFor("SetRoomOwnerPauseState"), &GameplayRealtimeModel::roomOwnerPauseState, state);
}

void GameplayRealtimeData::SetRoomGuestPauseState(PauseStateEnum state) {
  Write(ModelFor("SetRoomGuestPauseState"), &GameplayRealtimeModel::roomGuestPauseState, state);
}

GameplayRealtimeData::PauseStateEnum GameplayRealtimeData::GetRoomOwnerPauseState() const {
  return Read(ModelFor("GetRoomOwnerPauseState"), &GameplayRealtimeModel::roomOwnerPauseState);
}

GameplayRealtimeData::PauseStateEnum GameplayRealtimeData::GetRoomGuestPauseState() const {
  return Read(ModelFor("GetRoomGuestPauseState"), &GameplayRealtimeModel::roomGuestPauseState);
}

void GameplayRealtimeData::RaiseLeaveGameFlag() {
  Toggle(ModelFor("RaiseLeaveGameFlag"), &GameplayRealtimeModel::onLeaveGameEvent);
}

void GameplayRealtimeData::RaiseTutoRestartFlag() {
  Toggle(ModelFor("RaiseTutoRestartFlag"), &GameplayRealtimeModel::tutoRestartFlag);
}

void GameplayRealtimeData::AddCurrentGameCoin(int amount) {
  Add(ModelFor("AddCurrentGameCoin"), OwnCoins(), amount);
}

// Only this device's counter: clearing the mate's could erase a coin it already counted in the new run.
void GameplayRealtimeData::ResetCurrentGameCoins() {
  Write(ModelFor("ResetCurrentGameCoins"), OwnCoins(), 0);
}

// Returns the duo's sum, while the add and reset methods touch one slot. With 7 and 5 stored, a
// reset on the owner's device brings this to 5, and it reaches 0 once the guest has reset too.
int GameplayRealtimeData::GetCurrentGameCoins() const {
  auto* model = ModelFor("GetCurrentGameCoins");
  return model ? CoinSum(*model) : 0;
}

// Takes the new total and overwrites the old one, unlike the kill counters, whose Add methods take
// an increment.
void GameplayRealtimeData::SetCurrentGameScore(int value) {
  Write(ModelFor("SetCurrentGameScore"), &GameplayRealtimeModel::currentGameScore, value);
}

int GameplayRealtimeData::GetCurrentGameScore() const {
  return Read(ModelFor("GetCurrentGameScore"), &GameplayRealtimeModel::currentGameScore);
}

void GameplayRealtimeData::AddCurrentGameRobotKillCount(int value) {
  Add(ModelFor("AddCurrentGameRobotKillCount"), &GameplayRealtimeModel::currentGameRobotKillCount, value);
}

// The kill counters have one slot for the duo, so this clears the count for both players, unlike
// the coin reset.
void GameplayRealtimeData::ResetCurrentGameRobotKillCount() {
  Write(ModelFor("ResetCurrentGameRobotKillCount"), &GameplayRealtimeModel::currentGameRobotKillCount, 0);
}

int GameplayRealtimeData::GetCurrentGameRobotKillCount() const {
  return Read(ModelFor("GetCurrentGameRobotKillCount"), &GameplayRealtimeModel::currentGameRobotKillCount);
}

void GameplayRealtimeData::AddCurrentGameBossKillCount(int value) {
  Add(ModelFor("AddCurrentGameBossKillCount"), &GameplayRealtimeModel::currentGameBossKillCount, value);
}

void GameplayRealtimeData::ResetCurrentGameBossKillCount() {
  Write(ModelFor("ResetCurrentGameBossKillCount"), &GameplayRealtimeModel::currentGameBossKillCount, 0);
}

int GameplayRealtimeData::GetCurrentGameBossKillCount() const {
  return Read(ModelFor("GetCurrentGameBossKillCount"), &GameplayRealtimeModel::currentGameBossKillCount);
}

void GameplayRealtimeData::AddCurrentGamePinataKillCount(int value) {
  Add(ModelFor("AddCurrentGamePinataKillCount"), &GameplayRealtimeModel::currentGamePinataKillCount, value);
}

void GameplayRealtimeData::ResetCurrentGamePinataKillCount() {
  Write(ModelFor("ResetCurrentGamePinataKillCount"), &GameplayRealtimeModel::currentGamePinataKillCount, 0);
}

int GameplayRealtimeData::GetCurrentGamePinataKillCount() const {
  return Read(ModelFor("GetCurrentGamePinataKillCount"), &GameplayRealtimeModel::currentGamePinataKillCount);
}

void GameplayRealtimeData::SetScreenShakeImpulsed(ScreenShakesTypesEnum type) {
  Write(ModelFor("SetScreenShakeImpulsed"), &GameplayRealtimeModel::currentScreenShakesImpulsed, type);
}

void GameplayRealtimeData::SetIsShooting(bool value) {
  Write(ModelFor("SetIsShooting"), &GameplayRealtimeModel::isShooting, value);
}

// OnModelReplaced subscribes to no change of this property, so no event announces it and readers
// have to ask for it through the getter.
void GameplayRealtimeData::SetDistanceTraveledInTuto(float coordinate) {
  Write(ModelFor("SetDistanceTraveledInTuto"), &GameplayRealtimeModel::distanceTraveledInTuto, coordinate);
}

float GameplayRealtimeData::GetDistanceTraveledInTuto() const {
  return Read(ModelFor("GetDistanceTraveledInTuto"), &GameplayRealtimeModel::distanceTraveledInTuto);
}

void GameplayRealtimeData::SetResultsWritten(bool written) {
  Write(ModelFor("SetResultsWritten"), OwnResultsWritten(), written);
}

// Tells whether this device's own results are marked as written, not the mate's. Without a model
// it returns false, the same answer as for results not yet written.
bool GameplayRealtimeData::GetResultsWritten() const {
  return Read(ModelFor("GetResultsWritten"), OwnResultsWritten());
}

// Moves the subscriptions from the old model to the new one; no values are copied across. The two
// lists must stay matched: a handler missing from the first would still be called by the old
// model, and one missing from the second would leave its event silent.
void GameplayRealtimeData::OnModelReplaced(GameplayRealtimeModel* previous, GameplayRealtimeModel* current) {
  if (previous) {
    previous->roomOwnerPauseStateDidChange.Unsubscribe(this, &GameplayRealtimeData::OnRoomOwnerPauseStateDidChange);
    previous->roomGuestPauseStateDidChange.Unsubscribe(this, &GameplayRealtimeData::OnRoomGuestPauseStateDidChange);
    previous->onLeaveGameEventDidChange.Unsubscribe(this, &GameplayRealtimeData::OnLeaveGameEventDidChange);
    previous->roomOwnerGameCoinsDidChange.Unsubscribe(this, &GameplayRealtimeData::OnGameCoinsDidChange);
    previous->roomGuestGameCoinsDidChange.Unsubscribe(this, &GameplayRealtimeData::OnGameCoinsDidChange);
    previous->currentGameScoreDidChange.Unsubscribe(this, &GameplayRealtimeData::OnCurrentGameScoreDidChange);
    previous->currentGameRobotKillCountDidChange.Unsubscribe(
        this, &GameplayRealtimeData::OnCurrentGameRobotKillCountDidChange);
    previous->currentGameBossKillCountDidChange.Unsubscribe(this,
                                                            &GameplayRealtimeData::OnCurrentGameBossKillCountDidChange);
    previous->currentGamePinataKillCountDidChange.Unsubscribe(
        this, &GameplayRealtimeData::OnCurrentGamePinataKillCountDidChange);
    previous->tutoRestartFlagDidChange.Unsubscribe(this, &GameplayRealtimeData::OnTutoRestartFlagDidChange);
    previous->currentScreenShakesImpulsedDidChange.Unsubscribe(
        this, &GameplayRealtimeData::OnCurrentScreenShakesImpulsedDidChange);
    previous->isShootingDidChange.Unsubscribe(this, &GameplayRealtimeData::OnIsShootingDidChange);
  }
  // Reached with the old subscriptions already removed, so a null replacement leaves this object
  // listening to nothing.
  if (!current) return;
  current->roomOwnerPauseStateDidChange.Subscribe(this, &GameplayRealtimeData::OnRoomOwnerPauseStateDidChange);
  current->roomGuestPauseStateDidChange.Subscribe(this, &GameplayRealtimeData::OnRoomGuestPauseStateDidChange);
  current->onLeaveGameEventDidChange.Subscribe(this, &GameplayRealtimeData::OnLeaveGameEventDidChange);
  current->roomOwnerGameCoinsDidChange.Subscribe(this, &GameplayRealtimeData::OnGameCoinsDidChange);
  current->roomGuestGameCoinsDidChange.Subscribe(this, &GameplayRealtimeData::OnGameCoinsDidChange);
  current->currentGameScoreDidChange.Subscribe(this, &GameplayRealtimeData::OnCurrentGameScoreDidChange);
  current->currentGameRobotKillCountDidChange.Subscribe(this,
                                                        &GameplayRealtimeData::OnCurrentGameRobotKillCountDidChange);
  current->currentGameBossKillCountDidChange.Subscribe(this,
                                                       &GameplayRealtimeData::OnCurrentGameBossKillCountDidChange);
  current->currentGamePinataKillCountDidChange.Subscribe(this,
                                                         &GameplayRealtimeData::OnCurrentGamePinataKillCountDidChange);
  current->tutoRestartFlagDidChange.Subscribe(this, &GameplayRealtimeData::OnTutoRestartFlagDidChange);
  current->currentScreenShakesImpulsedDidChange.Subscribe(
      this, &GameplayRealtimeData::OnCurrentScreenShakesImpulsedDidChange);
  current->isShootingDidChange.Subscribe(this, &GameplayRealtimeData::OnIsShootingDidChange);
}

// The event's first argument says whose slot changed, true for the room owner and false for the
// guest, so one event serves both slots.
void GameplayRealtimeData::OnRoomOwnerPauseStateDidChange(GameplayRealtimeModel&, PauseStateEnum state) {
  OnPauseStateChangedEvent.Invoke(true, state);
}

void GameplayRealtimeData::OnRoomGuestPauseStateDidChange(GameplayRealtimeModel&, PauseStateEnum state) {
  OnPauseStateChangedEvent.Invoke(false, state);
}

// The flag's new value is dropped because it merely alternates from one raise to the next.
void GameplayRealtimeData::OnLeaveGameEventDidChange(GameplayRealtimeModel&, bool) {
  OnLeaveGameEvent.Invoke();
}

// Serves both coin slots. The incoming value is one player's count, so it is ignored and the total
// is recomputed from the model: if the guest goes from 5 to 6 while the owner has 7, listeners
// receive 13.
void GameplayRealtimeData::OnGameCoinsDidChange(GameplayRealtimeModel& model, std::int32_t) {
  OnCurrentGameCoinsChangedEvent.Invoke(CoinSum(model));
}

void GameplayRealtimeData::OnCurrentGameScoreDidChange(GameplayRealtimeModel&, std::int32_t value) {
  OnCurrentGameScoreChangedEvent.Invoke(value);
}

void GameplayRealtimeData::OnCurrentGameRobotKillCountDidChange(GameplayRealtimeModel&, std::int32_t value) {
  OnCurrentGameRobotKillCountChangedEvent.Invoke(value);
}

void GameplayRealtimeData::OnCurrentGameBossKillCountDidChange(GameplayRealtimeModel&, std::int32_t value) {
  OnCurrentGameBossKillCountChangedEvent.Invoke(value);
}

void GameplayRealtimeData::OnCurrentGamePinataKillCountDidChange(GameplayRealtimeModel&, std::int32_t value) {
  OnCurrentGamePinataKillCountChangedEvent.Invoke(value);
}

void GameplayRealtimeData::OnTutoRestartFlagDidChange(GameplayRealtimeModel&, bool) {
  OnTutoRestartEvent.Invoke();
}

void GameplayRealtimeData::OnCurrentScreenShakesImpulsedDidChange(GameplayRealtimeModel&, ScreenShakesTypesEnum type) {
  OnImpulseShakeChangedFromNetworkEvent.Invoke(type);
}

void GameplayRealtimeData::OnIsShootingDidChange(GameplayRealtimeModel&, bool value) {
  OnIsShootingChangedEvent.Invoke(value);
}
