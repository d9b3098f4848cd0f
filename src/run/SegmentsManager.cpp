/*
 * Lays an endless road block by block ahead of a car that stays at z = 0, and turns the car's
 * progress into segment, enemy and pinata events. On the driver's device an unpaused Update
 * creates blocks, advances the replicated coordinate, places and destroys blocks, then checks for
 * a newly entered segment or block. The segment queue ties this together: its front is the segment
 * the car is in, its back the one whose blocks are being laid. Queue and histories are also
 * written to the replicated model as text, from which OnRolesChange lets another device go on as
 * driver.
 */
#include "run/SegmentsManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "online/PlayersManager.h"
#include "online/QyrRealtime.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/localisation/Culture.h"
#include "run/HistoryText.h"
#include "run/SegmentConfigAny.h"

using platform::Ref;

namespace {

std::string Text(float value) {
  return platform::Culture::InvariantText(value);
}

// Accepts null because the placeholder at the head of a new queue has no segment config, and a
// segment may have no objective.
std::string ObjectiveText(const SegmentConfig* segment) {
  const SegmentObjective* objective = segment ? segment->Objective() : nullptr;
  return objective ? objective->name : "null";
}

std::string SegmentName(const SegmentConfig* segment) {
  return segment ? segment->name : "null";
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void SegmentsManager::Awake() {
  BlockHandler::OnBlockInstantiatedEvent().Subscribe(this, &SegmentsManager::OnBlockInstantiated);
}

void SegmentsManager::OnDestroy() {
  BlockHandler::OnBlockInstantiatedEvent().Unsubscribe(this, &SegmentsManager::OnBlockInstantiated);
}

// Either model may be null. The handlers are taken off the old model before they go on the new
// one, so a replaced model no longer drives this object; a handler added here needs its
// counterpart above.
void SegmentsManager::OnModelReplaced(SegmentsManagerRealtimeModel* previous, SegmentsManagerRealtimeModel* current) {
  if (previous) {
    previous->playerPseudoCoordinateDidChange.Unsubscribe(this, &SegmentsManager::OnPlayerPseudoCoordinateDidChange);
    previous->enemiesKilledOnCurrentObjectiveDidChange.Unsubscribe(
        this, &SegmentsManager::OnEnemiesKilledOnCurrentObjectiveDidChange);
  }
  if (current) {
    current->playerPseudoCoordinateDidChange.Subscribe(this, &SegmentsManager::OnPlayerPseudoCoordinateDidChange);
    current->enemiesKilledOnCurrentObjectiveDidChange.Subscribe(
        this, &SegmentsManager::OnEnemiesKilledOnCurrentObjectiveDidChange);
  }
}

void SegmentsManager::OnPlayerPseudoCoordinateDidChange(SegmentsManagerRealtimeModel&, float value) {
  OnPlayerPseudoCoordinateChangedEvent.Invoke(value);
}

// The shooter stops after storing its role, because the rest rewrites the replicated state and
// destroys the blocks. For the driver the order matters: the reset empties the queue, which makes
// the next call start with the first loop, and the block trigger is then taken from the cleared
// coordinate. With no block yet and the default start of 10, that trigger is 0 + 10 = 10.
void SegmentsManager::StartGameplay(bool isLocalPlayerDriver, bool inTutorialMode) {
  _isLocalPlayerDriver = isLocalPlayerDriver;
  _inTutorialMode = inTutorialMode;
  if (!_isLocalPlayerDriver) return;
  ResetSegmentsManager();
  UpdateSegmentBeingSpawned(_firstSegmentStartPosition);
  UpdateNextBlockCoordinatesTrigger();
}

// OnRolesChange restores the driver's lists; the eased coordinate is then set straight to the
// replicated one, so a joining device does not glide there from 0. Without a model the answer is
// 0.
float SegmentsManager::OnPlayerJoin(bool isLocalPlayerDriver, bool isTutorialMode) {
  _isLocalPlayerDriver = isLocalPlayerDriver;
  _inTutorialMode = isTutorialMode;
  OnRolesChange();
  _previousPlayerPseudoCoordinate = DistanceTraveled();
  return _previousPlayerPseudoCoordinate;
}

void SegmentsManager::OnSwitch(bool isTutorialMode) {
  _isLocalPlayerDriver = PlayersManager::Instance().IsLocalPlayerDriver();
  _inTutorialMode = isTutorialMode;
  OnRolesChange();
}

// The road starts out paused, so Update does nothing until Pause(false). The driver rebuilds its
// block list on both pausing and resuming, which brings the list, its order and its triggers back
// in line with the blocks under this object.
void SegmentsManager::Pause(bool value) {
  _paused = value;
  if (PlayersManager::Instance().IsLocalPlayerDriver()) ClearAndPopulateInstantiatedBlocksList();
}

// Clears the local lists together with their replicated copies, so that a later role change cannot
// restore the former run. An empty queue is also what tells UpdateSegmentBeingSpawned to begin
// with a first segment.
void SegmentsManager::ResetSegmentsManager() {
  auto* model = Model();
  _spawnedSegmentsIdentifiers.clear();
  _loopsHistory.clear();
  _blocksHistory.clear();
  if (model) {
    model->spawnedSegmentsIdentifiers = std::string();
    model->loopsHistory = std::string();
    model->blocksHistory = std::string();
  }
  _currentSegmentIdentifier.reset();
  _nextSegmentIdentifier.reset();
  _previousPlayerPseudoCoordinate = 0;
  if (model) {
    model->beingSpawnedBlockIndex = 0;
    model->playerPseudoCoordinate = 0;
    model->lastEnemiesColor = PlayerColor::Undefined;
    model->beforeLastEnemiesColor = PlayerColor::Undefined;
    model->enemiesKilledOnCurrentObjective = 0;
    model->currentSegmentSerial = 0;
    model->enemiesKilledSegmentSerial = 0;
  }
  for (auto& loop : _loops) loop->ResetLoop();
  if (_tutorialLoop) _tutorialLoop->ResetLoop();
  // Blocks made this frame are listed but not yet under this object.
  auto blocks = GetSceneObject().GetComponentsInChildren<BlockHandler>(true);
  for (const auto& listed : _instantiatedBlocks) {
    if (listed && std::find(blocks.begin(), blocks.end(), listed) == blocks.end()) blocks.push_back(listed);
  }
  for (auto& block : blocks) {
    // Deactivated before destruction, so the block is out of play even if its removal takes effect
    // later.
    block->GetSceneObject().SetActive(false);
    DestroyBlock(block);
  }
  _instantiatedBlocks.clear();
}

void SegmentsManager::UpdateSpeed(float speed) {
  _speed = speed;
}

// Kills are counted on the shooter's device; the driver's device reacts to the replicated count.
void SegmentsManager::OnEnemyKilled() {
  auto* model = Model();
  if (_isLocalPlayerDriver || _inTutorialMode || !model) return;
  // A count left from a segment the car has since left starts over.
  const int serial = model->currentSegmentSerial;
  // With 5 kills stored under serial 3 and the car now in serial 4, counting restarts from 0 and 1
  // is written. The serial is stored before the count because the count's change starts the
  // completion check, which compares the serials.
  const int counted = model->enemiesKilledSegmentSerial == serial ? model->enemiesKilledOnCurrentObjective.Get() : 0;
  model->enemiesKilledSegmentSerial = serial;
  model->enemiesKilledOnCurrentObjective = counted + 1;
}

// The flag is cleared first since block entries order no enemies during the tutorial. The call
// then makes up for the block the car is already in, if that block is the objective's starting
// one.
void SegmentsManager::OnTutorialEnded() {
  _inTutorialMode = false;
  // The shooter's segment record is the one it kept from its last turn as driver: only the driver orders.
  if (_isLocalPlayerDriver) StartSpawnEnemiesIfNeeded();
}

std::optional<std::string> SegmentsManager::CurrentLoopName() const {
  if (!_currentSegmentIdentifier || !_currentSegmentIdentifier->Loop()) return std::nullopt;
  return _currentSegmentIdentifier->Loop()->name;
}

std::optional<std::string> SegmentsManager::CurrentSegmentName() const {
  if (!_currentSegmentIdentifier || !_currentSegmentIdentifier->SegmentConfig()) return std::nullopt;
  return _currentSegmentIdentifier->SegmentConfig()->name;
}

std::optional<std::string> SegmentsManager::CurrentBlockName() const {
  auto block = GetBlockAtPlayerPosition();
  if (!block) return std::nullopt;
  return block->GetSceneObject().Name();
}

float SegmentsManager::DistanceTraveled() const {
  return Model() ? Model()->playerPseudoCoordinate.Get() : 0.0f;
}

// The end bound is exclusive: where two blocks meet exactly at z = 0, the one ahead is chosen.
Ref<BlockHandler> SegmentsManager::GetBlockAtPlayerPosition() const {
  for (const auto& block : _instantiatedBlocks) {
    if (block && block->GetStartBound() <= 0 && block->GetEndBound() > 0) return block;
  }
  return {};
}

void SegmentsManager::Update() {
  auto* model = Model();
  if (_paused || !model) return;
  // The shooter moves the blocks by its own eased coordinate and leaves creation, destruction and
  // entry checks to the driver.
  if (!_isLocalPlayerDriver) {
    SmoothPlayerPosition();
    PlaceBlocks(_previousPlayerPseudoCoordinate);
    return;
  }
  // A block destroyed elsewhere leaves an empty reference in front, which would keep
  // DestroyBlocksTooFar from going further. One such entry is dropped per frame.
  if (!_instantiatedBlocks.empty() && !_instantiatedBlocks.front())
    _instantiatedBlocks.erase(_instantiatedBlocks.begin());
  // Creation comes before the coordinate moves: new blocks and segment starts are measured from
  // the edges of blocks still placed for the present coordinate. Likewise the blocks are placed
  // again before the destroy and entry checks, which read their positions.
  SpawnBlocks();
  model->playerPseudoCoordinate = model->playerPseudoCoordinate + platform::CurrentTime().DeltaTime() * _speed;
  PlaceBlocks(model->playerPseudoCoordinate);
  DestroyBlocksTooFar();
  const float coordinate = model->playerPseudoCoordinate;
  // A segment starts where its first block starts, so both thresholds can be passed in the same
  // frame. Entering the segment already enters its block 0; without the else that block would be
  // counted twice.
  if (_nextSegmentIdentifier && coordinate > _nextSegmentIdentifier->WorldStartPosition()) {
    OnPlayerEnterNextSegment();
  } else if (coordinate > model->nextBlockCoordinates) {
    OnPlayerEnterNextBlock(false);
  }
}

void SegmentsManager::PlaceBlocks(float playerPseudoCoordinate) {
  for (const auto& block : _instantiatedBlocks) {
    if (block) block->UpdatePosition(playerPseudoCoordinate);
  }
}

void SegmentsManager::SmoothPlayerPosition() {
  _previousPlayerPseudoCoordinate = _worldNetworkSmoothingMovementConfig.Ease(
      _previousPlayerPseudoCoordinate, DistanceTraveled(), platform::CurrentTime().DeltaTime());
}

// Lays blocks until the foremost one's centre reaches its trigger. With blocks of size 40, a start
// of 10 and a spawn distance of 100, the trigger is 20 + 100 = 120 and the centres fall at 30, 70,
// 110 and 150, so four blocks are made. When a segment has no more blocks to lay, the loop goes on
// with the next one; a null segment ends it.
void SegmentsManager::SpawnBlocks() {
  const SegmentConfig* segment = GetLastSegmentSpawnedConfig();
  while (segment) {
    if (!_instantiatedBlocks.empty() && _instantiatedBlocks.back() &&
        _instantiatedBlocks.back()->GetTransform().Position().z >= _newestBlockPositionSpawnTrigger)
      return;
    const std::size_t listed = _instantiatedBlocks.size();
    const bool sameSegment = SpawnNextBlock(*segment);
    if (!sameSegment) segment = UpdateSegmentBeingSpawned();
    // A block that could not be made is tried again next frame, not in a loop that cannot end.
    if (_instantiatedBlocks.size() == listed) return;
  }
}

bool SegmentsManager::SpawnNextBlock(const SegmentConfig& segment) {
  auto* model = Model();
  const auto block = GetNextBlockToSpawn(segment);
  const float halfSize = static_cast<float>(block->size) * 0.5f;
  float rearEdge = 0;
  if (_instantiatedBlocks.empty()) {
    rearEdge = _firstSegmentStartPosition;
    // This block is both the rearmost and the foremost. The triggers compare block centres, hence
    // the half size: for size 40 and distance 20 the centre must fall below -40, which puts the
    // front edge 20 behind the car.
    _oldestBlockPositionDestroyTrigger = -(halfSize + _distanceToDestroyBlock);
  } else {
    rearEdge = _instantiatedBlocks.back()->GetEndBound();
  }
  QyrInstantiateOptions options;
  // The creating device owns the block, but ownership may pass on and the block outlasts its
  // owner's departure, since the next driver continues on the same blocks.
  options.flags.ownedByClient = true;
  options.flags.preventOwnershipTakeover = false;
  options.flags.destroyWhenOwnerLeaves = false;
  options.flags.destroyWhenLastClientLeaves = true;
  // Created where it starts, so that the other device, which places it only from its first frame, never has
  // its coins and obstacles on the car in between.
  const float start = rearEdge + halfSize;
  const auto object = QyrRealtime::Instantiate(block->name, {0, 0, start}, platform::Quaternion::Identity(), options);
  if (auto handler = object ? object->GetComponent<BlockHandler>() : Ref<BlockHandler>()) {
    handler->InitBlock(model->playerPseudoCoordinate, start);
    _newestBlockPositionSpawnTrigger = halfSize + _distanceToSpawnBlock;
    // Listed at once, because the next pass of SpawnBlocks measures from back() and the block may
    // not yet be under this object.
    _instantiatedBlocks.push_back(handler);
  } else {
    platform::LogError("SegmentsManager::SpawnNextBlock: prefab " + block->name + " has no BlockHandler component");
  }
  AddBlocksHistoryEntry(block->name);

  // The index counts blocks laid in this pass of the segment, also when blocks are picked at
  // random. With 4 blocks it runs from 0 to 3; after the fourth it returns to 0 and the segment
  // ends, unless it is a kill segment outside the tutorial.
  const int next = model->beingSpawnedBlockIndex + 1;
  if (next < static_cast<int>(segment.Blocks().size())) {
    model->beingSpawnedBlockIndex = next;
    return true;
  }
  model->beingSpawnedBlockIndex = 0;
  // A kill segment lays its blocks again until its objective is complete.
  const SegmentObjective* objective = segment.Objective();
  return !_inTutorialMode && objective && objective->ObjectiveType() == ObjectiveTypeEnum::Kill;
}

// Appends the segment that follows the last queued one and makes it the one being laid. It takes
// the next slot of the same loop, or slot 0 of a newly chosen loop once the slots run out: after
// slot 2 of a 3-slot loop, index 3 starts a new loop. The block index goes back to 0 because a
// kill objective can complete in the middle of a pass.
const SegmentConfig* SegmentsManager::UpdateSegmentBeingSpawned(std::optional<float> forcedStartPosition) {
  auto* model = Model();
  model->beingSpawnedBlockIndex = 0;
  AbstractLoopConfig* loop = nullptr;
  int index = 0;
  std::string lastSegmentName;
  const bool firstSegment = _spawnedSegmentsIdentifiers.empty();
  if (!firstSegment) {
    const auto& last = _spawnedSegmentsIdentifiers.back();
    loop = last.Loop();
    index = last.SegmentIndex() + 1;
    if (index >= loop->SegmentsCount()) {
      loop = GetNextLoopToSpawn();
      AddLoopsHistoryEntry(loop->name);
      index = 0;
    }
    lastSegmentName = last.SegmentConfig()->name;
  } else {
    loop = _inTutorialMode ? _tutorialLoop.get() : _loops.front().get();
    AddLoopsHistoryEntry(loop->name);
  }
  SegmentConfig* segment = GetNextSegmentToSpawn(*loop, index, lastSegmentName);
  const float startPosition = forcedStartPosition ? *forcedStartPosition : FrontEdgeCoordinate();
  // The queue's front stands for where the car is, and before the first segment that is no segment
  // at all. The placeholder fills this place, so the first real segment sits at index 1 and is
  // entered like any later one.
  if (firstSegment) {
    _spawnedSegmentsIdentifiers.emplace_back(nullptr, -1, nullptr, 0.0f);
    WriteSegmentsQueue();
  }
  _spawnedSegmentsIdentifiers.emplace_back(loop, index, segment, startPosition);
  WriteSegmentsQueue();
  platform::LogInfo("New being spawned segment: " + SegmentName(segment) +
                    ", with objective: " + (_inTutorialMode ? std::string("Tuto") : ObjectiveText(segment)) +
                    " will start at coordinates: " + Text(startPosition));
  platform::LogInfo("model.spawnedSegmentsIdentifiers is now : " + model->spawnedSegmentsIdentifiers.Get());
  RefreshNextSegmentIdentifier();
  return segment;
}

// Returns the first forced loop at once, without a draw; otherwise draws among the random ones by
// weight. Weights 30 and 10 with a draw of 0.8 give 0.8 * 40 = 32, which is not below 30 but is
// below 40, so the second loop is taken. The weights need not add up to 100.
AbstractLoopConfig* SegmentsManager::GetNextLoopToSpawn() {
  if (_inTutorialMode) return _tutorialLoop.get();
  std::vector<AbstractLoopConfig*> candidates;
  float sum = 0;
  for (const auto& loop : _loops) {
    switch (loop->CurrentSpawnModifier()) {
      case LoopSpawnModifier::Impossible: break;
      case LoopSpawnModifier::Forced: return loop.get();
      case LoopSpawnModifier::Random:
        candidates.push_back(loop.get());
        sum += loop->SpawnChancePercentage();
        break;
      default:
        throw std::out_of_range("SegmentsManager::GetNextLoopToSpawn : spawn modifier " +
                                std::to_string(static_cast<int>(loop->CurrentSpawnModifier())));
    }
  }
  const float r = DrawValue();
  float total = 0;
  for (auto* candidate : candidates) {
    total += candidate->SpawnChancePercentage();
    if (r * sum < total) return candidate;
  }
  // Reached when no loop is a candidate, when the weights sum to 0, or when the draw is exactly 1,
  // since the comparison is strict.
  platform::LogError(
      "SegmentsManager::GetNextLoopToSpawn : Did not find any random suitable loop, selecting first one by default");
  return _loops.front().get();
}

SegmentConfig* SegmentsManager::GetNextSegmentToSpawn(const AbstractLoopConfig& loop, int index,
                                                      const std::string& lastSegmentName) {
  AbstractSegmentConfig* slot = loop.GetSegmentConfig(index);
  if (auto* segment = dynamic_cast<SegmentConfig*>(slot)) return segment;
  if (auto* any = dynamic_cast<SegmentConfigAny*>(slot)) {
    const auto& choices = any->AnySegmentConfigSelection();
    const int count = static_cast<int>(choices.size());
    // One draw picks where to start, and the walk then wraps around: with 3 choices and a start of
    // 2 the order is 2, 0, 1. The first choice not named like the previous segment wins, so a
    // repeat happens when no other name is on offer. The list must hold at least one choice.
    const int start = DrawRange(0, count);
    for (int i = 0; i < count; ++i) {
      const auto& choice = choices[static_cast<std::size_t>((start + i) % count)];
      if (choice->name != lastSegmentName) return choice.get();
    }
    platform::LogError(
        "SegmentsManager::GetNextSegmentToSpawn : Could not find any random suitable segment config. Returning first "
        "as default");
    return choices.front().get();
  }
  platform::LogError(
      "SegmentsManager::GetNextSegmentToSpawn : selectedSegment is nor SegmentConfig nor SegmentConfigAny. Type was: " +
      (slot ? slot->TypeName() : std::string("null")));
  return nullptr;
}

// A sequential segment follows the block index and ignores the history. Otherwise a random start
// and a wrapping walk find a block whose name is not among the last ones laid. With a history of
// 3, a segment needs at least 4 different names to be sure of avoiding the fallback to its first
// block.
std::shared_ptr<const BlockTemplate> SegmentsManager::GetNextBlockToSpawn(const SegmentConfig& segment) {
  const auto& blocks = segment.Blocks();
  if (segment.Sequential()) return blocks[static_cast<std::size_t>(Model()->beingSpawnedBlockIndex.Get())];
  const int count = static_cast<int>(blocks.size());
  const int start = DrawRange(0, count);
  for (int i = 0; i < count; ++i) {
    const auto& block = blocks[static_cast<std::size_t>((start + i) % count)];
    if (!Contains(_blocksHistory, block->name)) return block;
  }
  platform::LogError(
      "SegmentsManager::GetNextBlockToSpawn : Could not find any random suitable block. Returning first as default");
  return blocks.front();
}

const SegmentConfig* SegmentsManager::GetLastSegmentSpawnedConfig() const {
  if (_spawnedSegmentsIdentifiers.empty()) {
    platform::LogError("SegmentsManager::GetLastSegmentSpawnedConfig : _spawnedSegmentsIdentifiers is empty");
    return nullptr;
  }
  return _spawnedSegmentsIdentifiers.back().SegmentConfig();
}

// The spawn modifiers are recomputed after the entry is added, so the next loop choice takes this
// loop into account. Tutorial loops leave both history and modifiers alone.
void SegmentsManager::AddLoopsHistoryEntry(const std::string& loopName) {
  if (_inTutorialMode) return;
  _loopsHistory.push_back(loopName);
  Model()->loopsHistory = HistoryText::Join(_loopsHistory);
  platform::LogInfo("Loop history is now " + Model()->loopsHistory.Get());
  UpdateLoopsSpawnModifiers();
}

void SegmentsManager::UpdateLoopsSpawnModifiers() {
  for (auto& loop : _loops) loop->UpdateSpawnModifier(_loopsHistory);
}

void SegmentsManager::AddBlocksHistoryEntry(const std::string& blockName) {
  _blocksHistory.push_back(blockName);
  // A negative size counts as 0; cast directly it would become a huge limit. At 0 nothing is
  // remembered and no block is held back.
  const auto limit = static_cast<std::size_t>(std::max(_blockHistorySize, 0));
  while (_blocksHistory.size() > limit) _blocksHistory.erase(_blocksHistory.begin());
  Model()->blocksHistory = HistoryText::Join(_blocksHistory);
}

void SegmentsManager::WriteSegmentsQueue() {
  Model()->spawnedSegmentsIdentifiers = SerializableSegmentIdentifier::ToQueueString(_spawnedSegmentsIdentifiers);
}

// Keeps a copy of the queue's second entry, which stays valid when the vector grows or shrinks.
// Call it after a change to the queue: Update takes the next entry point from this copy, and its
// presence marks a kill segment as already followed.
void SegmentsManager::RefreshNextSegmentIdentifier() {
  if (_spawnedSegmentsIdentifiers.size() < 2) {
    _nextSegmentIdentifier.reset();
    platform::LogInfo("_nextSegmentIdentifier is null");
    return;
  }
  _nextSegmentIdentifier = _spawnedSegmentsIdentifiers[1];
  platform::LogInfo("_nextSegmentIdentifier is (" + SegmentName(_nextSegmentIdentifier->SegmentConfig()) +
                    ", index: " + std::to_string(_nextSegmentIdentifier->SegmentIndex()) + ") at " +
                    Text(_nextSegmentIdentifier->WorldStartPosition()) + "; _nextSegmentIdentifier objective will be " +
                    ObjectiveText(_nextSegmentIdentifier->SegmentConfig()));
}

void SegmentsManager::DestroyBlocksTooFar() {
  if (_instantiatedBlocks.empty()) return;
  const auto& rearmost = _instantiatedBlocks.front();
  if (!rearmost || rearmost->GetTransform().Position().z >= _oldestBlockPositionDestroyTrigger) return;
  // The reference points into the list, so the block is destroyed before its entry is erased. At
  // most one block goes per frame.
  DestroyBlock(rearmost);
  _instantiatedBlocks.erase(_instantiatedBlocks.begin());
  if (_instantiatedBlocks.empty() || !_instantiatedBlocks.front()) {
    platform::LogWarning(
        "SegmentsManager::Update : there was no instantiated block left, maybe you should instantiate blocks "
        "earlier to avoid empty sequences?");
    return;
  }
  _oldestBlockPositionDestroyTrigger = -(_instantiatedBlocks.front()->HalfSize() + _distanceToDestroyBlock);
}

void SegmentsManager::DestroyBlock(const Ref<BlockHandler>& block) {
  if (auto room = QyrRealtime::Instance()) {
    room->Destroy(block->GetSceneObjectRef());
  } else {
    platform::Destroy(block->GetSceneObjectRef());
  }
}

// The driver relies on the order rearmost to foremost, which the order of the children does not
// promise, hence the sort and the new triggers. The shooter just places the blocks and needs
// neither.
void SegmentsManager::ClearAndPopulateInstantiatedBlocksList() {
  _instantiatedBlocks = GetSceneObject().GetComponentsInChildren<BlockHandler>();
  if (!_isLocalPlayerDriver || _instantiatedBlocks.empty()) return;
  std::stable_sort(_instantiatedBlocks.begin(), _instantiatedBlocks.end(), [](const auto& a, const auto& b) {
    return a->GetTransform().Position().z < b->GetTransform().Position().z;
  });
  _oldestBlockPositionDestroyTrigger = -(_instantiatedBlocks.front()->HalfSize() + _distanceToDestroyBlock);
  _newestBlockPositionSpawnTrigger = _instantiatedBlocks.back()->HalfSize() + _distanceToSpawnBlock;
  UpdateNextBlockCoordinatesTrigger();
}

void SegmentsManager::OnBlockInstantiated(Ref<BlockHandler> block) {
  if (!block) return;
  block->GetSceneObject().SetParent(GetSceneObjectRef(), true);
  // Positioned before the list is rebuilt, because the rebuild sorts by position.
  block->UpdatePosition(DistanceTraveled());
  ClearAndPopulateInstantiatedBlocksList();
}

void SegmentsManager::UpdateNextBlockCoordinatesTrigger() {
  auto* model = Model();
  if (!model) return;
  auto block = GetBlockAtPlayerPosition();
  // The end bound is relative to the car: at coordinate 95 with a bound of 15, the next block
  // begins at 110.
  model->nextBlockCoordinates = block ? model->playerPseudoCoordinate + block->GetEndBound()
                                      : model->playerPseudoCoordinate + _firstSegmentStartPosition;
}

float SegmentsManager::FrontEdgeCoordinate() const {
  const float edge = !_instantiatedBlocks.empty() && _instantiatedBlocks.back()
                         ? _instantiatedBlocks.back()->GetEndBound()
                         : _firstSegmentStartPosition;
  return DistanceTraveled() + edge;
}

// The shooter jumps to the replicated coordinate and then eases from there. A new driver takes
// histories and queue from the model and the blocks from the scene. The blocks must be placed
// before the list is rebuilt, and the list must be ready before a fallback segment asks for the
// front edge.
void SegmentsManager::OnRolesChange() {
  auto* model = Model();
  if (!model) return;
  if (!_isLocalPlayerDriver) {
    _previousPlayerPseudoCoordinate = model->playerPseudoCoordinate;
    return;
  }
  _loopsHistory = HistoryText::Split(model->loopsHistory);
  // The tutorial records no loop, so its switches find the history empty as they should.
  if (_loopsHistory.empty() && !_inTutorialMode)
    platform::LogError("SegmentsManager::OnSwitch : _loopsHistory is empty; network model was " +
                       model->loopsHistory.Get());
  UpdateLoopsSpawnModifiers();
  _spawnedSegmentsIdentifiers =
      SerializableSegmentIdentifier::FromQueueString(model->spawnedSegmentsIdentifiers, _loops, _tutorialLoop.get());
  _blocksHistory = HistoryText::Split(model->blocksHistory);
  if (_blocksHistory.empty())
    platform::LogError("SegmentsManager::OnSwitch : _blocksHistory is empty; network model was " +
                       model->blocksHistory.Get());
  // Blocks stand where this device last eased them; the list, the triggers and the queue's fallback are
  // taken from where they stand at the replicated coordinate.
  for (auto& block : GetSceneObject().GetComponentsInChildren<BlockHandler>()) {
    block->UpdatePosition(model->playerPseudoCoordinate);
  }
  ClearAndPopulateInstantiatedBlocksList();
  // A queue text that did not parse would leave nothing to spawn from: go on with a new segment.
  if (_spawnedSegmentsIdentifiers.empty()) UpdateSegmentBeingSpawned(FrontEdgeCoordinate());
  _currentSegmentIdentifier = _spawnedSegmentsIdentifiers.front();
  RefreshNextSegmentIdentifier();
  // Without blocks the list rebuild leaves the next-block coordinate as another road left it.
  UpdateNextBlockCoordinatesTrigger();
  CompleteKillObjectiveIfReached();
}

void SegmentsManager::OnPlayerEnterNextSegment() {
  auto* model = Model();
  _spawnedSegmentsIdentifiers.erase(_spawnedSegmentsIdentifiers.begin());
  WriteSegmentsQueue();
  OnPinataMustLeaveEvent.Invoke();
  if (_spawnedSegmentsIdentifiers.empty()) {
    platform::LogError(
        "SegmentsManager::OnPlayerEnterNextSegment : After entering in new segment, the _spawnedSegmentsIdentifiers is "
        "empty");
    return;
  }
  // The new serial sets old kills apart: a late count still marked with the previous serial is
  // ignored by the completion check.
  model->currentSegmentSerial = model->currentSegmentSerial + 1;
  model->enemiesKilledOnCurrentObjective = 0;
  _currentSegmentIdentifier = _spawnedSegmentsIdentifiers.front();
  const SegmentConfig* segment = _currentSegmentIdentifier->SegmentConfig();
  if (segment && segment->ShakeOnSpawn() != ScreenShakesManager::ScreenShakesTypesEnum::None)
    OnPlayerEnterSegment.Invoke(segment->ShakeOnSpawn());
  platform::LogInfo("Entering new segment (" + SegmentName(segment) +
                    ", index: " + std::to_string(_currentSegmentIdentifier->SegmentIndex()) + ") at " +
                    Text(_currentSegmentIdentifier->WorldStartPosition()) + "; _currentSegmentObjective is now " +
                    ObjectiveText(segment));
  RefreshNextSegmentIdentifier();
  // Comes last because it reads the current segment set above.
  OnPlayerEnterNextBlock(true);
}

void SegmentsManager::OnPlayerEnterNextBlock(bool fromEnteringNewSegment) {
  auto* model = Model();
  // The index keeps rising while a kill segment repeats its blocks: 3 blocks laid twice give 0 to
  // 5. An objective's start index is therefore met once per segment.
  model->blockIndexThePlayerIsIn = fromEnteringNewSegment ? 0 : model->blockIndexThePlayerIsIn + 1;
  platform::LogInfo("Entering new block - index: " + std::to_string(model->blockIndexThePlayerIsIn.Get()));
  const SegmentConfig* segment = _currentSegmentIdentifier ? _currentSegmentIdentifier->SegmentConfig() : nullptr;
  const SegmentObjective* objective = segment ? segment->Objective() : nullptr;
  if (objective && objective->ObjectiveType() == ObjectiveTypeEnum::Pinata &&
      model->blockIndexThePlayerIsIn == objective->BlockIndexToForcePinataToLeave())
    OnPinataMustLeaveEvent.Invoke();
  UpdateNextBlockCoordinatesTrigger();
  if (!_inTutorialMode) StartSpawnEnemiesIfNeeded();
}

const SegmentObjective* SegmentsManager::CurrentObjective() const {
  const SegmentConfig* segment = _currentSegmentIdentifier ? _currentSegmentIdentifier->SegmentConfig() : nullptr;
  return segment ? segment->Objective() : nullptr;
}

void SegmentsManager::StartSpawnEnemiesIfNeeded() {
  auto* model = Model();
  const SegmentObjective* objective = CurrentObjective();
  if (!model || !objective) return;
  const auto& prefab = objective->EnemyPrefabName();
  // An empty name counts as blank too. The character is taken as unsigned because isspace is
  // undefined for negative values.
  if (std::all_of(prefab.begin(), prefab.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
    platform::LogError("SegmentsManager::StartSpawnEnemiesIfNeeded : Objective " + objective->name +
                       " has no enemyprefab name defined");
    return;
  }
  if (model->blockIndexThePlayerIsIn != objective->BlockIndexToStartSpawnEnemies()) return;
  // Chosen after the checks, because the choice is recorded in the colour history and should stand
  // for a wave that starts.
  const PlayerColor color =
      GetNextSegmentColorAndUpdateColorsHistory(objective->ObjectiveType() == ObjectiveTypeEnum::Pinata);
  OnStartSpawnEnemiesEvent.Invoke(*objective, color);
}

// The first wave and pinatas take the shooter's colour. With the defaults, after one wave of a
// colour a draw of 0.3 is below 0.5 and keeps it; after two in a row the same draw is not below
// 0.2 and gives the opposite colour.
PlayerColor SegmentsManager::GetNextSegmentColorAndUpdateColorsHistory(bool isSegmentObjectivePinata) {
  auto* model = Model();
  const PlayerColor last = model->lastEnemiesColor;
  PlayerColor color = PlayerColor::Undefined;
  if (last == PlayerColor::Undefined || isSegmentObjectivePinata) {
    color = PlayersManager::Instance().GetShooterColor();
  } else {
    const float r = DrawValue();
    const float chance =
        last == model->beforeLastEnemiesColor ? _percentChanceOfThriceSameColor : _percentChanceOfTwiceSameColor;
    // Updated after the chance is chosen, which needs the older value.
    model->beforeLastEnemiesColor = last;
    color = r < chance ? last : PlayersManager::GetOppositeColor(last);
  }
  model->lastEnemiesColor = color;
  return color;
}

void SegmentsManager::OnEnemiesKilledOnCurrentObjectiveDidChange(SegmentsManagerRealtimeModel&, int) {
  CompleteKillObjectiveIfReached();
}

// Run on every count the driver's device receives and again when it becomes the driver: a count that
// passes the required amount in one step, or while no device drove, still completes the objective.
void SegmentsManager::CompleteKillObjectiveIfReached() {
  auto* model = Model();
  if (!model || !_isLocalPlayerDriver || _inTutorialMode) return;
  const int kills = model->enemiesKilledOnCurrentObjective;
  // Resets of the count to 0 also lead here and must not complete anything.
  if (kills <= 0 || model->enemiesKilledSegmentSerial != model->currentSegmentSerial) return;
  if (!_currentSegmentIdentifier) {
    platform::LogError(
        "SegmentsManager::OnEnemiesKilledOnCurrentObjectiveDidChange: _currentSegmentIdentifier is null");
    return;
  }
  const SegmentObjective* objective = CurrentObjective();
  if (!objective) return;
  platform::LogInfo("Enemy killed; progress: " + std::to_string(kills) + "/" +
                    std::to_string(objective->RequiredAmount()));
  // 0 required: endless. A segment already followed in the queue has completed once.
  if (objective->RequiredAmount() <= 0 || kills < objective->RequiredAmount() || _nextSegmentIdentifier) return;
  platform::LogInfo("Kill objective complete");
  OnStopSpawningEnemiesEvent.Invoke();
  // The next segment begins at the front edge of the blocks already laid: at coordinate 500 with
  // the edge 130 ahead, it starts at 630. Queuing it also sets the next segment, so further kills
  // cannot complete this objective again.
  UpdateSegmentBeingSpawned();
}

// The random choices in this class go through this method and DrawRange, so setting both functions
// makes a run repeatable.
float SegmentsManager::DrawValue() {
  return randomValue ? randomValue() : platform::Device::Current().GetRandom().Value();
}

int SegmentsManager::DrawRange(int min, int max) {
  return randomRange ? randomRange(min, max) : platform::Device::Current().GetRandom().Range(min, max);
}
