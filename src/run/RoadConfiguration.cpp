/*
 * Turns the road's JSON into a RoadConfiguration, or throws std::invalid_argument at the first
 * thing wrong. Load reads a file and FromJsonText takes text; both hand over to Read, which parses
 * once and converts the result twice, as tuning and as asset records. The records then become
 * shared objects in order of dependency: blocks and objectives, the segments that name them, then
 * the loops that name segments and other loops. Names are looked up in AssetTables filled by the
 * earlier steps, so that order must hold.
 */
#include "run/RoadConfiguration.h"

#include <stdexcept>

#include "platform/json/Json.h"
#include "platform/localisation/Culture.h"
#include "platform/prefs/DurableFile.h"
#include "run/Loop_0.h"
#include "run/Loop_1.h"
#include "run/Loop_2.h"
#include "run/Loop_3.h"
#include "run/Loop_4.h"
#include "run/Loop_5.h"
#include "run/Loop_6.h"
#include "run/Loop_7.h"
#include "run/Loop_tuto.h"
#include "run/RoadConfigurationFile.h"
#include "run/SegmentConfigAny.h"
#include "run/SegmentsManager.h"
#include "run/SerializableSegmentIdentifier.h"

namespace {

std::string Asset(const std::string& kind, const std::string& name) {
  return kind + " '" + name + "'";
}

// Puts the asset first, so that with the prefix Read adds a message runs "RoadConfiguration:
// data/road.json: block 'a': the name is used twice". Being noreturn, it lets MakeLoopOfClass end
// without a return value.
[[noreturn]] void Refuse(const std::string& asset, const std::string& reason) {
  throw std::invalid_argument(asset + ": " + reason);
}

// The assets of one kind by name. Names travel in the road's texts, so they must be given, unique, free of
// the texts' separators and other than the placeholder's.
template <class T>
class AssetTable {
 public:
  explicit AssetTable(std::string kind) : kind_(std::move(kind)) {}

  // Makes every check before storing, so a refused asset never enters the table. Uniqueness holds
  // per table: a block and a loop may share a name, two loops may not.
  void Add(const std::string& name, std::shared_ptr<T> asset) {
    if (name.empty()) throw std::invalid_argument("a " + kind_ + " has no name");
    // The joined separators serve as a set of characters, so one of either is enough: "a;b" and
    // "a|b" are both refused.
    if (name.find_first_of(std::string(SegmentsManager::HISTORY_SEPARATOR) +
                           SerializableSegmentIdentifier::SEGMENT_IDENTIFIER_SEPARATOR) != std::string::npos) {
      Refuse(Asset(kind_, name), "a name cannot hold ';' or '|'");
    }
    if (name == SerializableSegmentIdentifier::DUMMY_START_LOOP_OR_SEGMENT_NAME) {
      Refuse(Asset(kind_, name), "the name is the run's placeholder's");
    }
    if (Find(name)) Refuse(Asset(kind_, name), "the name is used twice");
    entries_.emplace_back(name, std::move(asset));
  }

  // Gives null for an unknown name, which Add reads as free and Resolve as an error.
  std::shared_ptr<T> Find(const std::string& name) const {
    for (const auto& [entryName, asset] : entries_) {
      if (entryName == name) return asset;
    }
    return nullptr;
  }

  // The asset of that name as a U, for the owner's field; refused when there is none or it is of another kind.
  template <class U = T>
  std::shared_ptr<U> Resolve(const std::string& name, const std::string& owner, const std::string& field,
                             const std::string& expected) const {
    auto asset = Find(name);
    if (!asset) Refuse(owner, field + " '" + name + "' is unknown");
    // Shares ownership with the table's pointer, so the asset outlives the table. Null here means
    // that the name exists but its asset is of another class, hence the separate message.
    auto typed = std::dynamic_pointer_cast<U>(asset);
    if (!typed) Refuse(owner, field + " '" + name + "' is not a " + expected);
    return typed;
  }

 private:
  // Used in error messages only.
  std::string kind_;
  std::vector<std::pair<std::string, std::shared_ptr<T>>> entries_;
};

void RequireNotEmpty(bool empty, const std::string& owner, const std::string& list) {
  if (empty) Refuse(owner, "no " + list);
}

void RequireAtLeast(double value, double minimum, const std::string& owner, const std::string& field) {
  // Written as a negation so that NaN, which fails any such comparison, is refused too. The
  // minimum itself passes: with a minimum of 1, a size of 1 is accepted and 0 is not.
  if (!(value >= minimum)) {
    Refuse(owner, field + " is " + platform::Culture::InvariantText(value) + ", below " +
                      platform::Culture::InvariantText(minimum));
  }
}

void RequireProbability(float value, const std::string& field) {
  // Both ends pass, so 0 and 1 are valid; NaN fails the comparisons and is refused.
  if (!(value >= 0 && value <= 1)) {
    Refuse("tuning", field + " is " + platform::Culture::InvariantText(value) + ", outside [0, 1]");
  }
}

// Unwraps a field that the record type leaves optional, and turns its absence into an error that
// names the owner and the field.
template <class T>
T Require(const std::optional<T>& value, const std::string& owner, const std::string& field) {
  if (!value) Refuse(owner, field + " is missing");
  return *value;
}

// Takes the records by non-const reference because it moves them into the shared blocks. The
// file's list holds moved-from records afterwards and must not be read again.
void ReadBlocks(std::vector<BlockTemplate>& records, RoadConfiguration& road, AssetTable<const BlockTemplate>& blocks) {
  for (auto& record : records) {
    // Built before the move below, since record.name cannot be relied on after it.
    const std::string asset = Asset("block", record.name);
    RequireAtLeast(record.size, 1, asset, "size");
    for (const auto& content : record.contents) {
      if (content.kind != "Obstacle" && content.kind != "DestroyableObstacle" && content.kind != "Coin") {
        Refuse(asset, "content '" + content.kind + "' is neither Obstacle, DestroyableObstacle nor Coin");
      }
    }
    auto block = std::make_shared<const BlockTemplate>(std::move(record));
    // The name comes from the new block, as the record has been moved from.
    blocks.Add(block->name, block);
    road.blocks.push_back(block);
  }
}

// Moves the records out of the file's list, as ReadBlocks does.
void ReadObjectives(std::vector<SegmentObjective>& records, RoadConfiguration& road,
                    AssetTable<const SegmentObjective>& objectives) {
  for (auto& record : records) {
    const std::string asset = Asset("objective", record.name);
    RequireAtLeast(record._requiredAmount, 0, asset, "requiredAmount");
    // The two block indexes start at 1, so 0 is refused, whereas a required amount of 0 passes.
    RequireAtLeast(record._blockIndexToStartSpawnEnemies, 1, asset, "blockIndexToStartSpawnEnemies");
    RequireAtLeast(record._blockIndexToForcePinataToLeave, 1, asset, "blockIndexToForcePinataToLeave");
    auto objective = std::make_shared<const SegmentObjective>(std::move(record));
    objectives.Add(objective->name, objective);
    road.objectives.push_back(objective);
  }
}

// Puts both kinds of segment into one table, so their names must differ across the two lists. The
// road has no list of segments: they reach it through the loops that name them.
void ReadSegments(const RoadConfigurationFile& file, const AssetTable<const BlockTemplate>& blocks,
                  const AssetTable<const SegmentObjective>& objectives, AssetTable<AbstractSegmentConfig>& segments) {
  for (const auto& record : file.segments) {
    const std::string asset = Asset("segment", record.name);
    auto segment = std::make_shared<SegmentConfig>();
    segment->name = record.name;
    // A segment may go without an objective, but a name that is given must resolve.
    if (record.objective) segment->_objective = objectives.Resolve(*record.objective, asset, "objective", "objective");
    RequireNotEmpty(record.blocks.empty(), asset, "blocks");
    for (const auto& name : record.blocks) segment->_blocks.push_back(blocks.Resolve(name, asset, "block", "block"));
    segment->_sequential = record.sequential;
    segment->_shakeOnSpawn = record.shakeOnSpawn;
    segments.Add(record.name, segment);
  }
  // Runs second because choices are looked up among the segments added above. An entry is added
  // only after its own choices have resolved, so one that names itself or a later entry of this
  // list is refused as unknown.
  for (const auto& record : file.anySegments) {
    const std::string asset = Asset("segment", record.name);
    auto any = std::make_shared<SegmentConfigAny>();
    any->name = record.name;
    RequireNotEmpty(record.choices.empty(), asset, "choices");
    for (const auto& name : record.choices) {
      any->_anySegmentConfigSelection.push_back(
          segments.Resolve<SegmentConfig>(name, asset, "choice", "SegmentConfig"));
    }
    segments.Add(record.name, any);
  }
}

// Gives every loop class a maker with the same signature, so that pointers to them fit in one
// list.
template <class L>
std::shared_ptr<AbstractLoopConfig> MakeLoop() {
  return std::make_shared<L>();
}

// Makes a loop of each class in turn and keeps the first whose TypeName equals the text; the
// others are dropped. A new loop class must be added to this list, or its records are refused.
std::shared_ptr<AbstractLoopConfig> MakeLoopOfClass(const std::string& loopClass, const std::string& asset) {
  for (auto make : {&MakeLoop<Loop_0>, &MakeLoop<Loop_1>, &MakeLoop<Loop_2>, &MakeLoop<Loop_3>, &MakeLoop<Loop_4>,
                    &MakeLoop<Loop_5>, &MakeLoop<Loop_6>, &MakeLoop<Loop_7>, &MakeLoop<Loop_tuto>}) {
    auto loop = make();
    if (loop->TypeName() == loopClass) return loop;
  }
  Refuse(asset, "class '" + loopClass + "' is not a loop class");
}

// Reads the part that loops of all classes share and adds the loop to the table. The class's own
// fields are left to ReadOwnFields, since they may name loops not read yet.
std::shared_ptr<AbstractLoopConfig> ReadLoop(const RoadConfigurationFile::Loop& record,
                                             const AssetTable<AbstractSegmentConfig>& segments,
                                             AssetTable<AbstractLoopConfig>& loops) {
  const std::string asset = Asset("loop", record.name);
  auto loop = MakeLoopOfClass(record.loopClass, asset);
  loop->name = record.name;
  RequireNotEmpty(record.segments.empty(), asset, "segments");
  // Keeps the file's order; a name given twice fills two slots with the same shared segment.
  for (const auto& name : record.segments) loop->_segments.push_back(segments.Resolve(name, asset, "slot", "segment"));
  RequireAtLeast(record.spawnChancePercentage, 0, asset, "spawnChancePercentage");
  loop->_spawnChancePercentage = record.spawnChancePercentage;
  loop->_startSpawnModifier = Require(record.startSpawnModifier, asset, "startSpawnModifier");
  // Comes after the start modifier is set, since the loop has to begin at it.
  loop->ResetLoop();
  loops.Add(record.name, loop);
  return loop;
}

template <class L>
std::shared_ptr<const L> ReadLoopField(const AssetTable<AbstractLoopConfig>& loops,
                                       const std::optional<std::string>& name, const std::string& asset,
                                       const std::string& field) {
  // The temporary L only supplies the class name for the message. A loop of that name but of
  // another class is refused.
  return loops.Resolve<const L>(Require(name, asset, field), asset, field, L().TypeName());
}

// The fields of the loop's own class; every loop they name must have been read.
void ReadOwnFields(AbstractLoopConfig& loop, const RoadConfigurationFile::Loop& record,
                   const AssetTable<AbstractLoopConfig>& loops) {
  const std::string asset = Asset("loop", record.name);
  // The casts are independent tests, not an else chain, so a loop gets the fields of every class
  // listed here that it is or derives from.
  if (auto* own = dynamic_cast<Loop_1*>(&loop)) {
    own->_impossibleAfter = Require(record.impossibleAfter, asset, "impossibleAfter");
  }
  if (auto* own = dynamic_cast<Loop_2*>(&loop)) {
    own->_forcedIfNotSpawnedAfter = Require(record.forcedIfNotSpawnedAfter, asset, "forcedIfNotSpawnedAfter");
  }
  if (auto* own = dynamic_cast<Loop_3*>(&loop)) {
    own->_impossibleBefore = Require(record.impossibleBefore, asset, "impossibleBefore");
    own->_forcedIfNotSpawnedAfter = Require(record.forcedIfNotSpawnedAfter, asset, "forcedIfNotSpawnedAfter");
    own->_loop2 = ReadLoopField<Loop_2>(loops, record.loop2, asset, "loop2");
  }
  if (auto* own = dynamic_cast<Loop_4*>(&loop)) {
    own->_impossibleBefore = Require(record.impossibleBefore, asset, "impossibleBefore");
    own->_loop2 = ReadLoopField<Loop_2>(loops, record.loop2, asset, "loop2");
  }
  if (auto* own = dynamic_cast<Loop_5*>(&loop)) {
    own->_impossibleBefore = Require(record.impossibleBefore, asset, "impossibleBefore");
    own->_loop2 = ReadLoopField<Loop_2>(loops, record.loop2, asset, "loop2");
    own->_loop3 = ReadLoopField<Loop_3>(loops, record.loop3, asset, "loop3");
    own->_loop4 = ReadLoopField<Loop_4>(loops, record.loop4, asset, "loop4");
  }
  // Loop_7 too, which has Loop_6's fields.
  if (auto* own = dynamic_cast<Loop_6*>(&loop)) {
    own->_impossibleBefore = Require(record.impossibleBefore, asset, "impossibleBefore");
    own->_loop1 = ReadLoopField<Loop_1>(loops, record.loop1, asset, "loop1");
    own->_loop2 = ReadLoopField<Loop_2>(loops, record.loop2, asset, "loop2");
    own->_loop3 = ReadLoopField<Loop_3>(loops, record.loop3, asset, "loop3");
    own->_loop4 = ReadLoopField<Loop_4>(loops, record.loop4, asset, "loop4");
    own->_loop5 = ReadLoopField<Loop_5>(loops, record.loop5, asset, "loop5");
  }
}

// Works in two passes so that a loop can name one that comes later in the file: the first creates
// all loops, the second resolves the names between them. With a single pass, a Loop_3 listed
// before its Loop_2 would be refused as unknown.
void ReadLoops(const RoadConfigurationFile& file, const AssetTable<AbstractSegmentConfig>& segments,
               RoadConfiguration& road) {
  if (file.loops.empty()) throw std::invalid_argument("no loops");
  if (!file.tutorialLoop) throw std::invalid_argument("no tutorialLoop");
  AssetTable<AbstractLoopConfig> loops("loop");
  for (const auto& record : file.loops) road.loops.push_back(ReadLoop(record, segments, loops));
  // Shares the table with the other loops, so its name must differ from theirs.
  road.tutorialLoop = ReadLoop(*file.tutorialLoop, segments, loops);
  // Index i pairs a loop with its record, because the first pass appended exactly one loop per
  // record, in order, to a list that was empty.
  for (std::size_t i = 0; i < file.loops.size(); ++i) ReadOwnFields(*road.loops[i], file.loops[i], loops);
  ReadOwnFields(*road.tutorialLoop, *file.tutorialLoop, loops);
}

// The limits are inclusive, so a history size, distance or smoothing value of 0 passes.
void CheckTuning(const RoadConfiguration& road) {
  RequireProbability(road.percentChanceOfTwiceSameColor, "percentChanceOfTwiceSameColor");
  RequireProbability(road.percentChanceOfThriceSameColor, "percentChanceOfThriceSameColor");
  RequireAtLeast(road.blockHistorySize, 0, "tuning", "blockHistorySize");
  RequireAtLeast(road.firstSegmentStartPosition, 0, "tuning", "firstSegmentStartPosition");
  RequireAtLeast(road.distanceToDestroyBlock, 0, "tuning", "distanceToDestroyBlock");
  RequireAtLeast(road.distanceToSpawnBlock, 0, "tuning", "distanceToSpawnBlock");
  RequireAtLeast(road.worldNetworkSmoothingMovementConfig.smoothing(), 0, "tuning", "smoothing");
  RequireAtLeast(road.worldNetworkSmoothingMovementConfig.lerpSpeed(), 0, "tuning", "lerpSpeed");
}

// Rethrows any std::exception from parsing, conversion or the checks as std::invalid_argument with
// the prefix in front, so callers have one type to handle.
RoadConfiguration Read(const std::string& text, const std::string& messagePrefix) {
  try {
    const platform::Json json = platform::ParseJson(text);
    auto road = platform::FromJson<RoadConfiguration>(json);
    // Tuning is checked before the assets are converted, so when both are wrong the tuning error
    // is the one reported.
    CheckTuning(road);
    auto file = platform::FromJson<RoadConfigurationFile>(json);
    // The tables last only for this call. What the road needs later is held by the shared pointers
    // in its lists and in its loops.
    AssetTable<const BlockTemplate> blocks("block");
    AssetTable<const SegmentObjective> objectives("objective");
    AssetTable<AbstractSegmentConfig> segments("segment");
    ReadBlocks(file.blocks, road, blocks);
    ReadObjectives(file.objectives, road, objectives);
    ReadSegments(file, blocks, objectives, segments);
    ReadLoops(file, segments, road);
    return road;
  } catch (const std::exception& error) {
    throw std::invalid_argument(messagePrefix + error.what());
  }
}

}  // namespace

RoadConfiguration RoadConfiguration::Load(const std::filesystem::path& file) {
  const std::string messagePrefix = "RoadConfiguration: " + file.string() + ": ";
  // Declared outside the try so that Read can be called after it. Read adds the prefix to its own
  // errors, and inside the try they would get it twice.
  std::optional<std::string> text;
  try {
    text = platform::ReadWholeFile(file);
  } catch (const std::exception& error) {
    throw std::invalid_argument(messagePrefix + error.what());
  }
  // A missing file arrives as an empty optional, a failed read as an exception caught above.
  if (!text) throw std::invalid_argument(messagePrefix + "no such file");
  return Read(*text, messagePrefix);
}

RoadConfiguration RoadConfiguration::FromJsonText(const std::string& text) {
  return Read(text, "RoadConfiguration: ");
}
