#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/render/PlayableAsset.h"

namespace platform::render {

// A stretch of a track, in seconds from the timeline's start, during which its bound object is on.
struct TimelineClip {
  double start = 0;
  double duration = 1;

  template <class V>
  void Members(V& v) {
    v("start", start);
    v("duration", duration);
  }
};

// An output track, bound by name to an object on the director. A muted track leaves its object alone
// once the director's graph is rebuilt.
struct TimelineTrack {
  std::string name;
  std::vector<TimelineClip> clips;
  bool muted = false;

  template <class V>
  void Members(V& v) {
    v("name", name);
    v("clips", clips);
    v("muted", muted);
  }
};

// At a time (seconds), a call of a named method on the director's object's components.
struct TimelineSignal {
  double time = 0;
  std::string method;

  template <class V>
  void Members(V& v) {
    v("time", time);
    v("method", method);
  }
};

// An authored timeline: a duration, output tracks and signals. Each device loads its own, since muting
// a track changes the asset.
class TimelineAsset : public PlayableAsset {
 public:
  double duration = 1;
  std::vector<TimelineTrack> tracks;
  std::vector<TimelineSignal> signals;

  std::vector<TimelineTrack>& GetOutputTracks() { return tracks; }
  const std::vector<TimelineTrack>& GetOutputTracks() const { return tracks; }

  // Throws std::invalid_argument naming the first fault: a duration that is not above 0, a track without
  // a name or with a repeated one, a clip or signal outside the duration, a clip not above 0 long, a
  // signal without a method name.
  void Validate() const;
  // Reads and validates a description. Throws JsonError or std::invalid_argument.
  static TimelineAsset FromJson(const Json& json);

  template <class V>
  void Members(V& v) {
    v("name", name);
    v("duration", duration);
    v("tracks", tracks);
    v("signals", signals);
  }
};

}  // namespace platform::render
