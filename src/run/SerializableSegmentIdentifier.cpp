/*
 * Turns queued road segments into text and back, resolving names against this device's road
 * configuration. ToQueueString joins the texts of the single identifiers. FromQueueString splits
 * them again and hands each piece to FromSerializedString, which finds the loop by name and then
 * asks that loop for the segment by index and name. A piece that cannot be resolved is logged and
 * dropped, and the others keep their order.
 */
#include "run/SerializableSegmentIdentifier.h"

#include "platform/engine/Logger.h"
#include "platform/localisation/Culture.h"
#include "run/AbstractLoopConfig.h"
#include "run/HistoryText.h"
#include "run/InvariantNumberParser.h"

namespace {

constexpr int EXPECTED_IDENTIFIERS_LENGTH = 4;

}  // namespace

SerializableSegmentIdentifier::SerializableSegmentIdentifier(AbstractLoopConfig* loop, int segmentIndex,
                                                             ::SegmentConfig* segmentConfig, float worldStartPosition)
    : _loop(loop),
      _segmentIndex(segmentIndex),
      _segmentConfig(segmentConfig),
      _worldStartPosition(worldStartPosition) {}

std::string SerializableSegmentIdentifier::ToSerializedString() const {
  const std::string separator = SEGMENT_IDENTIFIER_SEPARATOR;
  // A missing loop or configuration is written as the placeholder name, so the run's start with
  // index 0 begins "start_dummy|0|start_dummy|".
  return (_loop ? _loop->name : DUMMY_START_LOOP_OR_SEGMENT_NAME) + separator + std::to_string(_segmentIndex) +
         separator + (_segmentConfig ? _segmentConfig->name : DUMMY_START_LOOP_OR_SEGMENT_NAME) + separator +
         platform::Culture::InvariantText(_worldStartPosition);
}

std::optional<SerializableSegmentIdentifier> SerializableSegmentIdentifier::FromSerializedString(
    const std::string& text, const std::vector<std::shared_ptr<AbstractLoopConfig>>& availableLoops,
    AbstractLoopConfig* tutorialLoop) {
  const auto pieces = HistoryText::SplitAt(text, SEGMENT_IDENTIFIER_SEPARATOR);
  // A loop or segment name containing the separator would give a fifth piece and be refused here,
  // so names must not contain it.
  if (pieces.size() != EXPECTED_IDENTIFIERS_LENGTH) {
    platform::LogError("SerializableSegmentIdentifier::FromSerializedString : expectedIdentifiersLength was " +
                       std::to_string(EXPECTED_IDENTIFIERS_LENGTH) + ", but serializedString (" + text +
                       ") contained " + std::to_string(pieces.size()) + " elements");
    return std::nullopt;
  }
  const bool dummyLoop = pieces[0] == DUMMY_START_LOOP_OR_SEGMENT_NAME;
  const bool dummySegment = pieces[2] == DUMMY_START_LOOP_OR_SEGMENT_NAME;
  // The placeholder skips the lookup, which would log an error for a name that stands for no loop.
  AbstractLoopConfig* loop = dummyLoop ? nullptr : GetLoopFromName(pieces[0], availableLoops, tutorialLoop);

  auto index = InvariantNumberParser::ParseInt(pieces[1]);
  // An unreadable index is logged and taken as 0; the text is refused only if the lookup then
  // finds no segment.
  if (!index) {
    platform::LogError("SerializableSegmentIdentifier::FromSerializedString : could not parse '" + pieces[1] +
                       "' to int");
  }
  ::SegmentConfig* segment =
      loop && !dummySegment ? loop->GetSegmentFromIndexAndName(index.value_or(0), pieces[2]) : nullptr;

  auto start = InvariantNumberParser::ParseFloat(pieces[3]);
  // An unreadable start position does not refuse the text either: it is logged and becomes 0.
  if (!start) {
    platform::LogError("SerializableSegmentIdentifier::FromSerializedString : could not parse '" + pieces[3] +
                       "' to float");
  }

  // The generator follows an identifier's loop and configuration; only the placeholder stands for no segment.
  const bool placeholder = dummyLoop && dummySegment;
  // A half placeholder is refused too: "start_dummy|0|A|0" has no loop to look A up in, so its
  // segment stays null.
  if (!placeholder && !(loop && segment)) {
    platform::LogError("SerializableSegmentIdentifier::FromSerializedString : serializedString (" + text +
                       ") names no loop and segment of this configuration; left out");
    return std::nullopt;
  }
  return SerializableSegmentIdentifier(loop, index.value_or(0), segment, start.value_or(0));
}

AbstractLoopConfig* SerializableSegmentIdentifier::GetLoopFromName(
    const std::string& loopName, const std::vector<std::shared_ptr<AbstractLoopConfig>>& loops,
    AbstractLoopConfig* tutorialLoop) {
  // The tutorial loop is tried first, so it wins over a listed loop of the same name; among listed
  // loops the first match wins.
  if (tutorialLoop && tutorialLoop->name == loopName) return tutorialLoop;
  for (const auto& loop : loops) {
    if (loop && loop->name == loopName) return loop.get();
  }
  platform::LogError("SerializableSegmentIdentifier::GetLoopFromName : Could not find loop with name " + loopName);
  return nullptr;
}

std::string SerializableSegmentIdentifier::ToQueueString(const std::vector<SerializableSegmentIdentifier>& queue) {
  std::vector<std::string> texts;
  texts.reserve(queue.size());
  for (const auto& identifier : queue) texts.push_back(identifier.ToSerializedString());
  return HistoryText::Join(texts);
}

std::vector<SerializableSegmentIdentifier> SerializableSegmentIdentifier::FromQueueString(
    const std::string& text, const std::vector<std::shared_ptr<AbstractLoopConfig>>& availableLoops,
    AbstractLoopConfig* tutorialLoop) {
  std::vector<SerializableSegmentIdentifier> queue;
  // ToQueueString writes an empty queue as this text, so reading one back also logs the error.
  if (text.empty()) {
    platform::LogError("SegmentsManager::FromNextSegmentsIdentifiersString : nextSegmentsIdentifiersString is empty");
    return queue;
  }
  for (const auto& piece : HistoryText::Split(text)) {
    // A dropped piece shortens the result, so positions here can differ from those in the sender's
    // queue.
    if (auto identifier = FromSerializedString(piece, availableLoops, tutorialLoop)) queue.push_back(*identifier);
  }
  return queue;
}
