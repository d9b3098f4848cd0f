#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AbstractLoopConfig;
class SegmentConfig;

// One queued road segment as it travels in the road's replicated texts:
// "<loop>|<index>|<segment>|<start position>". Loop and configuration point into this device's road
// configuration, which outlives every identifier.
class SerializableSegmentIdentifier {
 public:
  static constexpr const char* SEGMENT_IDENTIFIER_SEPARATOR = "|";
  static constexpr const char* DUMMY_START_LOOP_OR_SEGMENT_NAME = "start_dummy";

  SerializableSegmentIdentifier(AbstractLoopConfig* loop, int segmentIndex, ::SegmentConfig* segmentConfig,
                                float worldStartPosition);

  AbstractLoopConfig* Loop() const { return _loop; }
  int SegmentIndex() const { return _segmentIndex; }
  ::SegmentConfig* SegmentConfig() const { return _segmentConfig; }
  float WorldStartPosition() const { return _worldStartPosition; }

  // The start position in its shortest text that reads back to the same float on the other device.
  std::string ToSerializedString() const;
  // None, with an error, for a text that does not name a known loop and segment: every identifier it
  // answers has both, except the run's placeholder ("start_dummy" loop and segment), which has neither.
  static std::optional<SerializableSegmentIdentifier> FromSerializedString(
      const std::string& text, const std::vector<std::shared_ptr<AbstractLoopConfig>>& availableLoops,
      AbstractLoopConfig* tutorialLoop);
  static AbstractLoopConfig* GetLoopFromName(const std::string& loopName,
                                             const std::vector<std::shared_ptr<AbstractLoopConfig>>& loops,
                                             AbstractLoopConfig* tutorialLoop);

  // The segment queue as text: the identifiers' texts joined with SegmentsManager::HISTORY_SEPARATOR; the
  // empty text for an empty queue.
  static std::string ToQueueString(const std::vector<SerializableSegmentIdentifier>& queue);
  // A queue text read back in order, leaving out the identifiers that do not parse; an empty text is logged
  // as an error and gives an empty queue.
  static std::vector<SerializableSegmentIdentifier> FromQueueString(
      const std::string& text, const std::vector<std::shared_ptr<AbstractLoopConfig>>& availableLoops,
      AbstractLoopConfig* tutorialLoop);

 private:
  AbstractLoopConfig* _loop;
  int _segmentIndex;
  ::SegmentConfig* _segmentConfig;
  float _worldStartPosition;
};
