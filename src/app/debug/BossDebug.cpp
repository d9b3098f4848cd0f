/*
 * Writes each value it is given to its own text as a label and a number, all through one shared
 * formatter. The latest panel to wake takes the per-device slot that Instance reads. Texts left
 * unassigned are skipped, so a panel may show just some of the values.
 */
#include "app/debug/BossDebug.h"

#include <algorithm>
#include <string>

#include "platform/engine/DeviceLocal.h"
#include "platform/localisation/Culture.h"

namespace {
platform::DeviceLocal<platform::Ref<BossDebug>> instance_;

// A number as the player's culture writes it: the shortest form, with the culture's separator.
std::string NumberText(float value) {
  std::string text = platform::Culture::InvariantText(value);
  // The invariant text uses a point, so 12.5 becomes "12,5" where the culture's separator is a
  // comma.
  std::replace(text.begin(), text.end(), '.', platform::Culture::Current().decimalSeparator);
  return text;
}

void Show(const platform::Ref<platform::ui::Text>& text, const std::string& label, float value) {
  if (text) text->SetText(label + ": " + NumberText(value));
}
}  // namespace

platform::Ref<BossDebug> BossDebug::Instance() {
  return *instance_;
}

void BossDebug::Awake() {
  *instance_ = platform::Ref<BossDebug>::FromThis(this);
}

void BossDebug::OnDestroy() {
  // A later panel may have taken the slot; destroying the older one must not clear it.
  if (instance_->Get() == this) instance_->Reset();
}

void BossDebug::SetBossSpeed(float num) {
  Show(bossSpeed, "BossSpeed", num);
}
void BossDebug::SetBossZ(platform::Vector3 position) {
  Show(bossZ, "BossZ", position.z);
}
void BossDebug::SetDriverZ(platform::Vector3 position) {
  Show(driverZ, "DriverZ", position.z);
}
void BossDebug::SetOnlineZ(platform::Vector3 position) {
  Show(onlineZ, "OnlineZ", position.z);
}
void BossDebug::SetBossOnlineZ(platform::Vector3 position) {
  Show(bossOnlineZ, "BossOnlineZ", position.z);
}
