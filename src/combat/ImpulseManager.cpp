/*
 * Between enabling and disabling this listens to two game events and answers each with one impulse
 * from a shared source. Each shake rewrites that source's definition, so the last shake's settings
 * stay on it.
 */
#include "combat/ImpulseManager.h"

#include "platform/engine/Logger.h"

void ImpulseManager::OnEnable() {
  if (SmallImpulseEvent) SmallImpulseEvent->AddListener(*this);
  if (BigImpulseEvent) BigImpulseEvent->AddListener(*this);
}

void ImpulseManager::OnDisable() {
  if (SmallImpulseEvent) SmallImpulseEvent->RemoveListener(*this);
  if (BigImpulseEvent) BigImpulseEvent->RemoveListener(*this);
}

void ImpulseManager::OnEventRaised(platform::gameevents::GameEvent& gameEvent) {
  // Two separate tests: if both fields name the same event, one raise plays the small shake and
  // then the big one.
  if (&gameEvent == SmallImpulseEvent) PlayScreenShake(SmallImpulseData);
  if (&gameEvent == BigImpulseEvent) PlayScreenShake(BigImpulseData);
}

void ImpulseManager::PlayScreenShake(const ScreenShakeData& data) {
  if (!impulseSource) {
    platform::LogError("ImpulseManager : no impulse source to shake with");
    return;
  }
  platform::camerarig::ImpulseDefinition definition = impulseSource->Definition();
  // The asset's duration is the decay; the full part before it stays the source's own.
  const float sustain = definition.impulseDuration - definition.decayTime;
  definition.amplitudeGain = data.amplitude;
  definition.frequencyGain = data.frequency;
  definition.decayTime = data.duration;
  // With a duration of 0.7 and a decay of 0.5 the sustain is 0.2; an asset duration of 1 then
  // gives 1.2, and the next shake again reads 1.2 - 1 = 0.2.
  definition.impulseDuration = sustain + data.duration;
  definition.defaultVelocity = shakeVelocity;
  impulseSource->SetDefinition(definition);
  impulseSource->GenerateImpulse();
}
