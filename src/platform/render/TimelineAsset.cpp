/*
 * Builds a timeline from JSON and checks it before returning it, so a caller of the reader gets a
 * checked asset or an exception. Checking stops at the first failure.
 */
#include "platform/render/TimelineAsset.h"

#include <cmath>
#include <set>
#include <stdexcept>

namespace platform::render {
namespace {

[[noreturn]] void Fail(const TimelineAsset& asset, const std::string& what) {
  throw std::invalid_argument("TimelineAsset '" + asset.name + "' : " + what);
}

}  // namespace

void TimelineAsset::Validate() const {
  if (!std::isfinite(duration) || duration <= 0) Fail(*this, "duration must be a number above 0");
  std::set<std::string> names;
  for (const auto& track : tracks) {
    if (track.name.empty()) Fail(*this, "a track has no name");
    if (!names.insert(track.name).second) Fail(*this, "track '" + track.name + "' is repeated");
    for (const auto& clip : track.clips) {
      if (!std::isfinite(clip.duration) || clip.duration <= 0)
        Fail(*this, "a clip of track '" + track.name + "' is not above 0 long");
      // Negating the accepted range also refuses a NaN start, which fails both comparisons. With a
      // duration of 5, a clip from 4 lasting 1 ends at 5 and passes; one from 4.5 ends at 5.5 and
      // fails.
      if (!(clip.start >= 0 && clip.start + clip.duration <= duration))
        Fail(*this, "a clip of track '" + track.name + "' lies outside the duration");
    }
  }
  for (const auto& signal : signals) {
    if (signal.method.empty()) Fail(*this, "a signal has no method name");
    if (!(signal.time >= 0 && signal.time <= duration))
      Fail(*this, "signal '" + signal.method + "' lies outside the duration");
  }
}

TimelineAsset TimelineAsset::FromJson(const Json& json) {
  auto asset = platform::FromJson<TimelineAsset>(json);
  asset.Validate();
  return asset;
}

}  // namespace platform::render
