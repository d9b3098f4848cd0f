/*
 * Gives EnemyRobot access to its replicated state and turns two of the model's flags into start
 * events. A setter writes to the bound model; when isBlinking or isClosing changes, the model
 * calls back here and the matching event is raised if the new value is true. EnemyRobot subscribes
 * to those events in Start, so lights and animation follow the model rather than a direct call.
 * Every accessor goes through Checked, which logs a missing model.
 */
#include "combat/EnemyRobotRealtimeModelHandler.h"

#include <string>

#include "platform/engine/Logger.h"

// Returns null after logging, so callers still have to test the result before using it.
EnemyRobotRealtimeModel* EnemyRobotRealtimeModelHandler::Checked(const char* accessor) const {
  if (!Model())
    platform::LogError(std::string("EnemyRobotRealtimeModelHandler::") + accessor + " : realtime model is null");
  return Model();
}

// Moves the subscriptions from the old model to the new one. Without the first half a replaced
// model could still start the blinking or closing; either pointer may be null, and that side is
// then skipped.
void EnemyRobotRealtimeModelHandler::OnModelReplaced(EnemyRobotRealtimeModel* previous,
                                                     EnemyRobotRealtimeModel* current) {
  if (previous) {
    previous->isBlinkingDidChange.Unsubscribe(this, &EnemyRobotRealtimeModelHandler::OnIsBlinkingDidChange);
    previous->isClosingDidChange.Unsubscribe(this, &EnemyRobotRealtimeModelHandler::OnIsClosingDidChange);
  }
  if (current) {
    current->isBlinkingDidChange.Subscribe(this, &EnemyRobotRealtimeModelHandler::OnIsBlinkingDidChange);
    current->isClosingDidChange.Subscribe(this, &EnemyRobotRealtimeModelHandler::OnIsClosingDidChange);
  }
}

// A change to false is ignored, as the event only announces a start.
void EnemyRobotRealtimeModelHandler::OnIsBlinkingDidChange(EnemyRobotRealtimeModel&, bool value) {
  if (value) OnRobotStartBlinkingEvent.Invoke();
}

void EnemyRobotRealtimeModelHandler::OnIsClosingDidChange(EnemyRobotRealtimeModel&, bool value) {
  if (value) OnRobotStartClosingEvent.Invoke();
}

float EnemyRobotRealtimeModelHandler::GetCurrentPhaseTime() const {
  auto* model = Checked("GetCurrentPhaseTime");
  return model ? model->currentPhaseTime.Get() : 0;
}
void EnemyRobotRealtimeModelHandler::SetCurrentPhaseTime(float value) {
  if (auto* model = Checked("SetCurrentPhaseTime")) model->currentPhaseTime = value;
}
// The None given without a model is a phase that EnemyRobot treats as over at once, without moving
// the robot.
EnemyRobotBehaviourPhase EnemyRobotRealtimeModelHandler::GetBehaviourPhase() const {
  auto* model = Checked("GetBehaviourPhase");
  return model ? model->behaviourPhase.Get() : EnemyRobotBehaviourPhase::None;
}
void EnemyRobotRealtimeModelHandler::SetBehaviourPhase(EnemyRobotBehaviourPhase value) {
  if (auto* model = Checked("SetBehaviourPhase")) model->behaviourPhase = value;
}
float EnemyRobotRealtimeModelHandler::GetStartApproachOffset() const {
  auto* model = Checked("GetStartApproachOffset");
  return model ? model->startApproachOffset.Get() : 0;
}
void EnemyRobotRealtimeModelHandler::SetStartApproachOffset(float value) {
  if (auto* model = Checked("SetStartApproachOffset")) model->startApproachOffset = value;
}
platform::Vector3 EnemyRobotRealtimeModelHandler::GetCrashPhaseStartPosition() const {
  auto* model = Checked("GetCrashPhaseStartPosition");
  return model ? model->crashPhaseStartPosition.Get() : platform::Vector3{};
}
// EnemyRobot writes this on entering CrashIntoPlayer and reads it back as the fixed start of the
// rush.
void EnemyRobotRealtimeModelHandler::SetCrashPhaseStartPosition(platform::Vector3 value) {
  if (auto* model = Checked("SetCrashPhaseStartPosition")) model->crashPhaseStartPosition = value;
}
// Also false without a model, so the blink phase then tries to set the flag again each time it
// runs.
bool EnemyRobotRealtimeModelHandler::GetIsBlinking() const {
  auto* model = Checked("GetIsBlinking");
  return model && model->isBlinking.Get();
}
void EnemyRobotRealtimeModelHandler::SetIsBlinking(bool value) {
  if (auto* model = Checked("SetIsBlinking")) model->isBlinking = value;
}
bool EnemyRobotRealtimeModelHandler::GetIsClosing() const {
  auto* model = Checked("GetIsClosing");
  return model && model->isClosing.Get();
}
void EnemyRobotRealtimeModelHandler::SetIsClosing(bool value) {
  if (auto* model = Checked("SetIsClosing")) model->isClosing = value;
}
