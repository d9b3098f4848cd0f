#include "DemoFighters.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <sstream>

#include "combat/AutomaticRifle.h"
#include "combat/CarController.h"
#include "combat/CarHealth.h"
#include "combat/Coin.h"
#include "combat/EnemiesController.h"
#include "combat/Enemy.h"
#include "combat/EnemyPinataRealtimeModelHandler.h"
#include "combat/ExplosionsManager.h"
#include "online/PlayersManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/json/EnumNames.h"
#include "platform/physics/Collider.h"
#include "platform/sim/ScriptedPlayer.h"
#include "run/GameplayRealtimeData.h"

namespace {

constexpr float LOOK_AHEAD = 30;  // road units ahead of the car the driver watches
constexpr float ROAD_HALF = 10;   // the lanes the driver picks from, either side of the middle
constexpr float LANE_STEP = 1;    // between two lanes it weighs
constexpr float CAR_HALF_WIDTH = 1.5f;
constexpr float STEER_GAIN = 0.25f;  // tilt per unit of distance to the chosen lane
constexpr float AIM_GAIN = 2;        // turn rate per degree off target
constexpr float AIM_MAX_RATE = 6;
constexpr float FIRE_CONE = 8;  // degrees off target within which the shooter holds the button
const std::string SHOOT_BUTTON = "ShootButton";
const std::string SWITCH_BUTTON = "SwitchButton";
constexpr int ASK_EVERY_FRAMES = 60;

platform::Ref<CarController> FindCar(platform::Device& device) {
  return device.GetEngine().FindObjectOfType<CarController>();
}

// How much a lane is worth: minus a lot for each danger across it ahead, a little for each coin on it,
// minus the distance to get there.
float LaneScore(platform::Device& device, float lane, float carX, float carZ) {
  float score = -std::abs(lane - carX) * 0.2f;
  device.GetEngine().ForEachObject([&](platform::SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    const bool danger = object.CompareTag("Obstacle") || object.CompareTag("BossLaser");
    const bool coin = !danger && object.GetComponent<Coin>();
    if (!danger && !coin) return;
    auto collider = object.GetComponent<platform::physics::Collider>();
    if (!collider || !collider->Enabled()) return;
    const auto bounds = collider->GetBounds();
    const float ahead = bounds.center.z - carZ;
    if (ahead + bounds.extents.z < -1 || ahead - bounds.extents.z > LOOK_AHEAD) return;
    const bool across = std::abs(bounds.center.x - lane) < bounds.extents.x + CAR_HALF_WIDTH;
    if (!across) return;
    score += danger ? -100 : 2;
  });
  return score;
}

}  // namespace

void DemoFighters::Act(int index, platform::Device& device) {
  auto car = FindCar(device);
  if (!car) return;
  platform::sim::ScriptedPlayer player(device);
  if (!PlayersManager::Instance().IsLocalPlayerDriver()) {
    Shoot(index, device);
    return;
  }
  if (holding_[index]) Rest(index, device);
  // The driver's switch button only reacts while the shooter asks.
  if (player.IsInteractable(SWITCH_BUTTON)) player.Tap(SWITCH_BUTTON);
  const auto position = car->GetTransform().Position();
  float best = position.x;
  float bestScore = -std::numeric_limits<float>::infinity();
  for (float lane = -ROAD_HALF; lane <= ROAD_HALF; lane += LANE_STEP) {
    const float score = LaneScore(device, lane, position.x, position.z);
    if (score > bestScore) {
      bestScore = score;
      best = lane;
    }
  }
  player.Tilt({std::clamp((best - position.x) * STEER_GAIN, -1.0f, 1.0f), -1, 0});
}

void DemoFighters::Shoot(int index, platform::Device& device) {
  platform::sim::ScriptedPlayer player(device);
  auto car = FindCar(device);
  auto rifle = car->AutomaticRifleController();
  if (!rifle) return;
  const auto& gun = rifle->GetTransform();
  const platform::Vector3 forward = gun.Forward();
  const PlayerColor colour = PlayersManager::Instance().GetLocalPlayerColor();
  std::optional<float> aim;
  bool hurts = false;
  float nearest = std::numeric_limits<float>::infinity();
  device.GetEngine().ForEachObject([&](platform::SceneObject& object) {
    auto enemy = object.GetComponent<Enemy>();
    if (!enemy || !object.ActiveInHierarchy()) return;
    const platform::Vector3 to = enemy->GetTransform().Position() - gun.Position();
    const bool matches = enemy->CurrentHitColorFilter() == colour;
    const float distance = std::sqrt(to.x * to.x + to.z * to.z);
    // An enemy the shooter's colour hurts comes first; a bounce is better than nothing.
    if ((hurts && !matches) || ((hurts == matches) && distance >= nearest)) return;
    hurts = matches;
    nearest = distance;
    const float cross = forward.z * to.x - forward.x * to.z;
    const float dot = forward.x * to.x + forward.z * to.z;
    aim = std::atan2(cross, dot) * 57.29578f;
  });
  if (!aim) {
    player.Rotate({0, 0, 0});
    if (holding_[index]) Rest(index, device);
    return;
  }
  if (!hurts) {
    // Only the driver's colour hurts what is left: ask to swap roles.
    if (holding_[index]) Rest(index, device);
    if (askWait_[index] > 0) {
      --askWait_[index];
    } else if (player.IsInteractable(SWITCH_BUTTON)) {
      player.Tap(SWITCH_BUTTON);
      askWait_[index] = ASK_EVERY_FRAMES;
    }
    return;
  }
  player.Rotate({0, -std::clamp(*aim * AIM_GAIN, -AIM_MAX_RATE, AIM_MAX_RATE), 0});
  const bool inSights = std::abs(*aim) < FIRE_CONE;
  if (inSights && !holding_[index]) holding_[index] = static_cast<bool>(player.Hold(SHOOT_BUTTON));
  if (!inSights && holding_[index]) Rest(index, device);
}

void DemoFighters::Rest(int index, platform::Device& device) {
  platform::sim::ScriptedPlayer player(device);
  player.Rotate({0, 0, 0});
  player.Tilt({0, -1, 0});
  if (holding_[index]) player.Release();
  holding_[index] = false;
}

std::string DemoFighters::FightLine(platform::Device& device) {
  auto car = FindCar(device);
  if (!car) return "no car";
  auto health = car->GetSceneObject().GetComponent<CarHealth>();
  auto run = device.GetEngine().FindObjectOfType<GameplayRealtimeData>();
  auto explosions = device.GetEngine().FindObjectOfType<ExplosionsManager>();
  platform::sim::ScriptedPlayer player(device);
  const auto camera = player.LiveCamera();
  const auto shake = camera.shake;
  std::ostringstream line;
  line << std::fixed << std::setprecision(1) << "car x " << car->GetTransform().Position().x << ", health "
       << (health && health->Model() ? health->Model()->currentHealth.Get() : 0) << ", camera "
       << (camera.found ? camera.name : "none")
       << (shake.x * shake.x + shake.y * shake.y + shake.z * shake.z > 1e-6f ? " shaking" : "");
  if (run) {
    line << ", kills " << run->GetCurrentGameRobotKillCount() << " robot(s) " << run->GetCurrentGamePinataKillCount()
         << " pinata(s) " << run->GetCurrentGameBossKillCount() << " boss(es), coins " << run->GetCurrentGameCoins();
  }
  line << ", " << (explosions ? explosions->InstantiatedExplosions().size() : 0) << " explosion(s)";
  // Each enemy on screen with the health it has left and the colour that hurts it, so hits show.
  std::string enemies;
  device.GetEngine().ForEachObject([&](platform::SceneObject& object) {
    auto enemy = object.GetComponent<Enemy>();
    if (!enemy || !object.ActiveInHierarchy() || !enemy->HasModel()) return;
    std::string name = object.Name();
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    // A pinata counts the hits it takes instead of losing health.
    const auto pinata = object.GetComponent<EnemyPinataRealtimeModelHandler>();
    const std::string state = pinata && pinata->HasModel()
                                  ? std::to_string(pinata->GetHitsAmount()) + " hit(s), " +
                                        platform::EnumToString(pinata->GetBehaviourPhase())
                                  : std::to_string(enemy->Model()->currentHealth.Get()) + " hp";
    enemies += (enemies.empty() ? "" : ", ") + name + " " + state + " (hurt by " +
               platform::EnumToString(enemy->CurrentHitColorFilter()) + ")";
  });
  if (!enemies.empty()) line << "; " << enemies;
  return line.str();
}
