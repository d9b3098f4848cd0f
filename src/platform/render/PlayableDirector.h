#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/PlayableAsset.h"
#include "platform/render/TimelineAsset.h"

namespace platform::render {

// Plays a timeline: while it plays, each unmuted bound track switches its object on inside its clips and
// off outside them, and each signal calls its method (see SignalReceiver) once per play as time passes
// it. Play ends at the timeline's duration: time goes back to 0 and the tracks' objects are off.
// Advances once per frame after LateUpdate on scaled time times the root speed, while enabled on an
// active object. Muting and bindings take effect when the graph is built: at the first Play or on
// RebuildGraph. Unknown tracks and unreceived signals are logged once by name and ignored.
class PlayableDirector : public Component {
 public:
  // Validates a timeline (std::invalid_argument naming the fault); the director plays it from time 0
  // with a graph to be built. The asset is shared: muting a track mutes it for whoever plays it.
  void SetPlayableAsset(std::shared_ptr<PlayableAsset> asset);
  // Test it for a timeline with dynamic_cast.
  PlayableAsset* GetPlayableAsset() const { return asset_.get(); }

  // The object a track's clips switch.
  void SetBinding(const std::string& trackName, Ref<SceneObject> object);

  // Takes the tracks as the asset has them now (muting, bindings); the root speed goes back to 1, time
  // and play go on.
  void RebuildGraph();
  // Scales the advance of time; kept through Play and Stop until the graph is rebuilt. Negative is refused
  // with an error log.
  void SetRootSpeed(double speed);
  double RootSpeed() const { return speed_; }

  // From the current time; builds the graph first when there is none. Playing already: nothing changes.
  void Play();
  // Ends play: time back to 0, the tracks' objects off; the graph stays, ready for Play.
  void Stop();
  bool IsPlaying() const { return playing_; }
  // Seconds into the timeline, clamped to [0, duration]; signals between are skipped, objects follow.
  double GetTime() const { return time_; }
  void SetTime(double seconds);

  // Advances by a frame's time: what the engine does each frame.
  void Advance(float deltaTime);

  void Awake() override;

 private:
  // A copy, so that later edits of the asset wait for the next build.
  struct GraphTrack {
    std::vector<TimelineClip> clips;
    Ref<SceneObject> object;
  };

  const TimelineAsset* Timeline() const;
  void BuildGraph();
  void ApplyTracks(bool playing);
  void SendSignals(double from, double to, bool inclusiveStart);
  void SendSignal(const TimelineSignal& signal);

  std::shared_ptr<PlayableAsset> asset_;
  std::map<std::string, Ref<SceneObject>> bindings_;
  std::vector<GraphTrack> graph_;
  bool graphBuilt_ = false;
  double speed_ = 1;
  double time_ = 0;
  bool playing_ = false;
  bool fresh_ = false;  // signals at the very start of play are still to fire
};

}  // namespace platform::render
