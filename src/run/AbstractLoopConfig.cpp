/*
 * Resolves a loop's slots by index, and a slot plus a segment name to one concrete segment. The
 * name lookup goes through GetSegmentConfig, so both share one bounds check and an index out of
 * range is logged once. Callers have to test for null, and the pointers they get don't own the
 * segments, which the slots' shared pointers keep alive.
 */
#include "run/AbstractLoopConfig.h"

#include <algorithm>

#include "platform/engine/Logger.h"
#include "run/SegmentConfigAny.h"

AbstractSegmentConfig* AbstractLoopConfig::GetSegmentConfig(int index) const {
  if (index < 0 || index >= SegmentsCount()) {
    platform::LogError("AbstractLoopConfig::GetSegmentConfig : index (" + std::to_string(index) +
                       ") is out of bounds; segmentsInLoop size is " + std::to_string(SegmentsCount()) + " in " +
                       TypeName());
    return nullptr;
  }
  return _segments[static_cast<std::size_t>(index)].get();
}

SegmentConfig* AbstractLoopConfig::GetSegmentFromIndexAndName(int segmentIndex, const std::string& segmentName) const {
  AbstractSegmentConfig* slot = GetSegmentConfig(segmentIndex);
  if (!slot) return nullptr;
  // A plain slot holds a single segment, so the index alone decides and a differing name goes
  // unnoticed.
  if (auto* segment = dynamic_cast<SegmentConfig*>(slot)) return segment;
  if (auto* any = dynamic_cast<SegmentConfigAny*>(slot)) {
    for (const auto& choice : any->AnySegmentConfigSelection()) {
      // Empty choices are skipped; of two with the same name the first wins.
      if (choice && choice->name == segmentName) return choice.get();
    }
    platform::LogError("AbstractLoopConfig::GetSegmentFromIndexAndName : Could not find segment with name " +
                       segmentName + " in segment of type 'Any' " + any->name);
    return nullptr;
  }
  platform::LogError("AbstractLoopConfig::GetSegmentFromIndexAndName : segment at index " +
                     std::to_string(segmentIndex) +
                     " is nor SegmentConfig nor SegmentConfigAny. Type was: " + slot->TypeName());
  return nullptr;
}

bool AbstractLoopConfig::IsInHistory(const AbstractLoopConfig* loop, const std::vector<std::string>& loopsHistory) {
  return loop && std::find(loopsHistory.begin(), loopsHistory.end(), loop->name) != loopsHistory.end();
}
