/*
 * Reads and writes the pinata's replicated phase, phase time and hit count, sending each access
 * through Checked so that a call made without a bound model is logged under the accessor's name
 * instead of dereferencing null.
 */
#include "combat/EnemyPinataRealtimeModelHandler.h"

#include <string>

#include "platform/engine/Logger.h"

// The log does not stop the caller: null is still returned, so each accessor has to test the
// result.
EnemyPinataRealtimeModel* EnemyPinataRealtimeModelHandler::Checked(const char* accessor) const {
  if (!Model())
    platform::LogError(std::string("EnemyPinataRealtimeModelHandler::") + accessor + " : realtime model is null");
  return Model();
}

float EnemyPinataRealtimeModelHandler::GetCurrentPhaseTime() const {
  auto* model = Checked("GetCurrentPhaseTime");
  return model ? model->currentPhaseTime.Get() : 0;
}
void EnemyPinataRealtimeModelHandler::SetCurrentPhaseTime(float value) {
  if (auto* model = Checked("SetCurrentPhaseTime")) model->currentPhaseTime = value;
}
EnemyPinataBehaviourPhase EnemyPinataRealtimeModelHandler::GetBehaviourPhase() const {
  auto* model = Checked("GetBehaviourPhase");
  return model ? model->behaviourPhase.Get() : EnemyPinataBehaviourPhase::Appearing;
}
void EnemyPinataRealtimeModelHandler::SetBehaviourPhase(EnemyPinataBehaviourPhase value) {
  if (auto* model = Checked("SetBehaviourPhase")) model->behaviourPhase = value;
}
int EnemyPinataRealtimeModelHandler::GetHitsAmount() const {
  auto* model = Checked("GetHitsAmount");
  return model ? model->hitsAmount.Get() : 0;
}
// Reads the count and writes back one more, so 4 becomes 5; without a model the hit is logged as
// an error and not counted.
void EnemyPinataRealtimeModelHandler::AddHit() {
  if (auto* model = Checked("AddHit")) model->hitsAmount = model->hitsAmount.Get() + 1;
}
