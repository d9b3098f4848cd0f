/*
 * Runs enemy waves through a replicated model. Starting or stopping a wave only writes an order as
 * text; the model's change event makes the shooter's device parse it and draw a delay, which
 * Update counts down before each spawn. Enemies announce themselves through static events, which
 * lead to their parenting here and to this object's own events for its listeners. On a role switch
 * the new shooter rereads the order from the model and goes on from the shared count.
 */
#include "combat/EnemiesController.h"

#include <algorithm>
#include <limits>

#include "app/common/Utils.h"
#include "combat/Enemy.h"
#include "combat/EnemyPinata.h"
#include "combat/SegmentObjective.h"
#include "online/PlayersManager.h"
#include "online/QyrRealtime.h"
#include "platform/engine/Device.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/json/EnumNames.h"
#include "platform/localisation/Culture.h"

namespace {

std::string Text(float value) {
  return platform::Culture::InvariantText(value);
}

std::string Text(bool value) {
  return value ? "True" : "False";
}

}  // namespace

void EnemiesController::Awake() {
  // DrawDelay and SpawnEnemy dereference the generator, so it has to exist before an order or a
  // role switch is handled.
  _random.emplace(static_cast<std::int32_t>(platform::Device::Current().NextSeed()));
  // These events are static and outlive this component, so each subscription needs its match in
  // OnDestroy.
  Enemy::OnEnemyInstantiatedEvent().Subscribe(this, &EnemiesController::OnEnemyInstantiated);
  Enemy::OnEnemyKilledEvent().Subscribe(this, &EnemiesController::OnEnemyKilled);
  Enemy::OnEnnemyDestroyedEvent().Subscribe(this, &EnemiesController::OnEnemyDestroyed);
  EnemyPinata::OnCoinAddEvent().Subscribe(this, &EnemiesController::OnPinataCoinAdd);
  EnemyPinata::OnBonusExplodedEvent().Subscribe(this, &EnemiesController::OnPinataBonusExploded);
}

void EnemiesController::OnDestroy() {
  Enemy::OnEnemyInstantiatedEvent().Unsubscribe(this, &EnemiesController::OnEnemyInstantiated);
  Enemy::OnEnemyKilledEvent().Unsubscribe(this, &EnemiesController::OnEnemyKilled);
  Enemy::OnEnnemyDestroyedEvent().Unsubscribe(this, &EnemiesController::OnEnemyDestroyed);
  EnemyPinata::OnCoinAddEvent().Unsubscribe(this, &EnemiesController::OnPinataCoinAdd);
  EnemyPinata::OnBonusExplodedEvent().Unsubscribe(this, &EnemiesController::OnPinataBonusExploded);
}

void EnemiesController::OnModelReplaced(EnemiesControllerRealtimeModel* previous,
                                        EnemiesControllerRealtimeModel* current) {
  // Letting go of the old model first keeps its later changes from reaching these handlers.
  if (previous) {
    previous->enemySpawningInfoDidChange.Unsubscribe(this, &EnemiesController::OnEnemySpawningInfoDidChangeDidChange);
    previous->pinataMustLeaveFlagDidChange.Unsubscribe(this, &EnemiesController::OnPinataMustLeaveFlagDidChange);
  }
  if (current) {
    current->enemySpawningInfoDidChange.Subscribe(this, &EnemiesController::OnEnemySpawningInfoDidChangeDidChange);
    current->pinataMustLeaveFlagDidChange.Subscribe(this, &EnemiesController::OnPinataMustLeaveFlagDidChange);
  }
}

std::vector<platform::Ref<Enemy>> EnemiesController::Enemies() const {
  return GetSceneObject().GetComponentsInChildren<Enemy>(true);
}

void EnemiesController::SetPlayerCarTransform(const platform::Ref<platform::SceneObject>& car) {
  _playerCarTransform = car;
  for (const auto& enemy : Enemies()) enemy->OnSwitch(car);
}

void EnemiesController::StartSpawningEnemies(const SegmentObjective& segmentObjective, PlayerColor enemiesColor) {
  const EnemySpawningInfo order(true, segmentObjective.MinSpawnDelay(), segmentObjective.MaxSpawnDelay(),
                                segmentObjective.SpawnOffsetBehindCar(), segmentObjective.EnemyPrefabName(),
                                segmentObjective.MaxSpawnedEnemiesAmount(), enemiesColor,
                                segmentObjective.AlterColorEnemyPrefabNameWithColor());
  platform::LogInfo("SEND MSG: START SPAWN ENEMIES; minSpawnDelay: " + Text(order.MinSpawnDelay()) +
                    "; maxSpawnDelay:" + Text(order.MaxSpawnDelay()) + "; prefab: " + order.CurrentEnemyPrefabName() +
                    "; startingColor:" + platform::EnumToString(order.StartingColor()) +
                    "; alterColorEnemyPrefabNameWithColor:" + Text(order.AlterColorEnemyPrefabNameWithColor()));
  // Nothing is spawned or reset here; that is left to the shooter's device when it sees the
  // change.
  Model()->enemySpawningInfo = order.ToSerializedString();
}

void EnemiesController::OnStopSpawningEnemies() {
  // A default-made order serves as the stop order.
  Model()->enemySpawningInfo = EnemySpawningInfo().ToSerializedString();
}

void EnemiesController::OnPinataMustLeave() {
  Model()->pinataMustLeaveFlag = true;
}

void EnemiesController::OnPinataMustLeaveFlagDidChange(EnemiesControllerRealtimeModel& model, bool value) {
  // The value check ignores the change caused by lowering the flag at the end of this handler.
  if (!_isLocalPlayerShooter || !value) return;
  platform::LogInfo("TELL PINATA TO LEAVE IF ANY");
  // One already leaving (its exit started before a switch) goes on with that exit.
  for (const auto& pinata : GetSceneObject().GetComponentsInChildren<EnemyPinata>(true)) {
    if (pinata->IsLeaving()) continue;
    pinata->StartLeaving();
    break;
  }
  // Lowered even when no pinata was found, so a request does not linger for a later one and the
  // next raise is a change again.
  model.pinataMustLeaveFlag = false;
}

void EnemiesController::OnEnemySpawningInfoDidChangeDidChange(EnemiesControllerRealtimeModel&,
                                                              std::optional<std::string>) {
  if (!_isLocalPlayerShooter) return;
  ReadOrder();
  if (!_currentEnemySpawningInfo || !_currentEnemySpawningInfo->EnemiesSpawnAllowed()) {
    platform::LogInfo("STOP SPAWN ENEMIES");
    return;
  }
  // The count belongs to one wave; left as it was, a wave that had reached its cap would block the
  // next.
  Model()->spawnedEnemiesAmount = 0;
  _nextSpawnDelay = DrawDelay();
  const EnemySpawningInfo& order = *_currentEnemySpawningInfo;
  platform::LogInfo("START SPAWN ENEMIES; _nextSpawnDelay: " + Text(_nextSpawnDelay) +
                    "; minSpawnDelay: " + Text(order.MinSpawnDelay()) +
                    "; maxSpawnDelay:" + Text(order.MaxSpawnDelay()) + "; prefab: " + order.CurrentEnemyPrefabName() +
                    "; startingColor:" + platform::EnumToString(order.StartingColor()) +
                    "; alterColorEnemyPrefabNameWithColor:" + Text(order.AlterColorEnemyPrefabNameWithColor()));
}

void EnemiesController::ReadOrder() {
  const auto& text = Model()->enemySpawningInfo.Get();
  // No text, or text that yields no order, leaves this empty, which the callers treat as no
  // spawning allowed.
  _currentEnemySpawningInfo = text ? EnemySpawningInfo::FromSerializedString(*text) : std::nullopt;
}

float EnemiesController::DrawDelay() {
  if (!_currentEnemySpawningInfo) return 0;
  return Utils::RandomRange(*_random, _currentEnemySpawningInfo->MinSpawnDelay(),
                            _currentEnemySpawningInfo->MaxSpawnDelay());
}

void EnemiesController::OnSwitch() {
  _isLocalPlayerShooter = PlayersManager::Instance().IsLocalPlayerShooter();
  if (!_isLocalPlayerShooter) return;
  // Order changes are ignored while this device is not shooting, so the stored order may be out of
  // date until it is read again here. The count is not reset: with a cap of 10 and 4 already
  // spawned, the new shooter adds at most 6.
  ReadOrder();
  const bool allowed = _currentEnemySpawningInfo && _currentEnemySpawningInfo->EnemiesSpawnAllowed();
  _nextSpawnDelay = allowed ? DrawDelay() : 0;
  for (const auto& enemy : Enemies()) enemy->OnSwitch(_playerCarTransform);
}

void EnemiesController::ResetEnemiesController() {
  // So long a delay holds Update back even while this device still stores an allowed order.
  _nextSpawnDelay = std::numeric_limits<float>::max();
  if (Model()) {
    OnStopSpawningEnemies();
    Model()->spawnedEnemiesAmount = 0;
  }
  if (auto realtime = QyrRealtime::Instance())
    for (const auto& enemy : Enemies()) realtime->Destroy(enemy->GetSceneObjectRef());
}

void EnemiesController::Pause(bool value) {
  _paused = value;
  for (const auto& enemy : Enemies()) enemy->Pause(value);
}

bool EnemiesController::MaxEnemiesAmountReached() const {
  const int cap = _currentEnemySpawningInfo ? _currentEnemySpawningInfo->MaxSpawnedEnemiesAmount() : 0;
  // A cap of 0 or less means no limit. The count covers enemies spawned in the wave, not those
  // alive, so a kill frees no place: with a cap of 3, the third spawn is the last.
  return cap > 0 && Model()->spawnedEnemiesAmount.Get() >= cap;
}

void EnemiesController::Update() {
  if (_paused || !_isLocalPlayerShooter || !_currentEnemySpawningInfo ||
      !_currentEnemySpawningInfo->EnemiesSpawnAllowed() || MaxEnemiesAmountReached())
    return;
  // Overshoot is not carried over: with 0.01 s left and a 0.02 s frame the enemy comes now, and
  // the next delay is drawn in full.
  if (_nextSpawnDelay > 0) _nextSpawnDelay -= platform::Device::Current().GetTime().DeltaTime();
  if (_nextSpawnDelay > 0) return;
  SpawnEnemy();
  // Drawn even when SpawnEnemy created nothing, so a declined attempt waits for another delay
  // instead of repeating every frame.
  _nextSpawnDelay = DrawDelay();
}

void EnemiesController::SpawnEnemy() {
  if (_noEnemiesCheat || (_oneByOneEnemiesCheat && !Enemies().empty())) return;
  // The order is dereferenced unchecked: Update has made sure of it, and any other caller must do
  // the same.
  const EnemySpawningInfo& order = *_currentEnemySpawningInfo;
  std::string name = order.CurrentEnemyPrefabName();
  // The list is searched by the full name, so a prefab "X" ordered in Blue has to be listed as
  // "XBlue".
  if (order.AlterColorEnemyPrefabNameWithColor()) name += platform::EnumToString(order.StartingColor());
  const auto available = std::find_if(_availableEnemies.begin(), _availableEnemies.end(),
                                      [&](const AvailableEnemy& enemy) { return enemy.name == name; });
  // The order may come from the other device: only a listed enemy is ever created.
  if (available == _availableEnemies.end()) {
    platform::LogError("EnemiesController::SpawnEnemy : Cannot find enemy prefab " + name +
                       ", you need to add it in Available Enemies list");
    return;
  }
  const float bound = static_cast<float>(available->roadBoundsOnX);
  // A bound of 4 puts x between -4 and 4, and an offset of 20 behind the car gives z = -20.
  const platform::Vector3 position{Utils::RandomRange(*_random, -bound, bound), available->ySpawnOffset,
                                   -order.SpawnOffsetBehindCar()};
  QyrInstantiateOptions options;
  // The creating client owns the enemy, but another may take it over, and it stays when its owner
  // leaves. This lets a wave's enemies outlast a role switch or a lost player; they go with the
  // last client.
  options.flags.ownedByClient = true;
  options.flags.preventOwnershipTakeover = false;
  options.flags.destroyWhenOwnerLeaves = false;
  options.flags.destroyWhenLastClientLeaves = true;
  auto object = QyrRealtime::Instantiate(name, position, platform::Quaternion::Identity(), options);
  auto enemy = object ? object->GetComponent<Enemy>() : platform::Ref<Enemy>();
  if (enemy) {
    enemy->Init(_playerCarTransform, order.StartingColor());
  } else {
    platform::LogError("EnemiesController::SpawnEnemy : Prefab " + (object ? object->Name() : name) +
                       " do not own Enemy component");
  }
  Model()->spawnedEnemiesAmount = Model()->spawnedEnemiesAmount.Get() + 1;
}

void EnemiesController::OnEnemyInstantiated(platform::Ref<Enemy> enemy) {
  // Enemies() searches this object's children, so parenting is what lets pausing, role switches
  // and the reset reach the enemy.
  enemy->GetSceneObject().SetParent(GetSceneObjectRef(), true);
  // An enemy that arrives before the car is known gets it later from SetPlayerCarTransform.
  if (_playerCarTransform) enemy->OnSwitch(_playerCarTransform);
  // Brings a newcomer in line with the current state; the controller itself starts paused.
  enemy->Pause(_paused);
}

void EnemiesController::OnEnemyKilled(platform::Ref<Enemy> enemy) {
  OnEnemyKilledEvent.Invoke(enemy);
}

void EnemiesController::OnEnemyDestroyed(platform::Vector3 position, const std::string& explosionPrefab) {
  // One destruction raises two events: the bare notice first, then the explosion request with its
  // place and prefab.
  OnEnnemyDestroyedEvent.Invoke();
  OnSpawnExplosionRequestEvent.Invoke(position, explosionPrefab);
}

void EnemiesController::OnPinataCoinAdd(int amount) {
  OnPinataAddCoinsEvent.Invoke(amount);
}

void EnemiesController::OnPinataBonusExploded() {
  OnBonusPinataKilledEvent.Invoke();
}
