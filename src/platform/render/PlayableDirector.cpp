/*
 * Plays timelines by switching bound objects on and off and calling signal methods on the
 * director's own object. A per-device registry advances active directors after LateUpdate; each
 * step moves the time, sends the signals it passed and then applies the clips or ends play. Clips
 * come from a graph copied out of the asset, while signals and duration are read from the asset
 * itself. Receivers may call back into the director, so its state is checked again after each
 * signal.
 */
#include "platform/render/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/UnknownNameLog.h"
#include "platform/render/SignalReceiver.h"

namespace platform::render {
namespace {

// Advances the device's directors after LateUpdate, in the order they woke.
class DirectorRegistry {
 public:
  DirectorRegistry() {
    CurrentEngine().OnAfterLateUpdate.Subscribe([this] { Tick(); });
  }

  void Add(PlayableDirector& director) {
    directors_.push_back(std::static_pointer_cast<PlayableDirector>(director.shared_from_this()));
  }

 private:
  void Tick() {
    auto delta = static_cast<float>(CurrentTime().ScaledDelta());
    std::erase_if(directors_, [](const std::weak_ptr<PlayableDirector>& weak) {
      auto director = weak.lock();
      return !director || director->IsDestroyed();
    });
    // Signals run during Advance and may wake another director, which would change directors_ in
    // the middle of the loop. The copy avoids that.
    auto snapshot = directors_;
    for (auto& weak : snapshot) {
      auto director = weak.lock();
      if (director && director->IsActiveAndEnabled()) director->Advance(delta);
    }
  }

  std::vector<std::weak_ptr<PlayableDirector>> directors_;
};

DeviceLocal<DirectorRegistry> registry;

}  // namespace

void PlayableDirector::Awake() {
  registry->Add(*this);
}

const TimelineAsset* PlayableDirector::Timeline() const {
  return dynamic_cast<const TimelineAsset*>(asset_.get());
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<PlayableAsset> asset) {
  // Comes before any change, so an invalid timeline leaves the current one playing.
  if (auto* timeline = dynamic_cast<const TimelineAsset*>(asset.get())) timeline->Validate();
  // Must run while graph_ still holds the old tracks, or their objects would not be switched off.
  Stop();
  asset_ = std::move(asset);
  graph_.clear();
  graphBuilt_ = false;
  speed_ = 1;
}

void PlayableDirector::SetBinding(const std::string& trackName, Ref<SceneObject> object) {
  const TimelineAsset* timeline = Timeline();
  // Only a track of the current timeline can be bound, so the asset has to be set first; otherwise
  // the binding is logged and dropped.
  bool known = timeline && std::any_of(timeline->tracks.begin(), timeline->tracks.end(),
                                       [&](const TimelineTrack& track) { return track.name == trackName; });
  if (!known) {
    LogUnknownOnce("timeline track", trackName, "PlayableDirector::SetBinding on '" + GetSceneObject().Path() + "'");
    return;
  }
  bindings_[trackName] = std::move(object);
}

void PlayableDirector::BuildGraph() {
  graph_.clear();
  // Set even when no track qualifies, so an empty graph is not built again on the next Play.
  graphBuilt_ = true;
  const TimelineAsset* timeline = Timeline();
  if (!timeline) return;
  for (const auto& track : timeline->tracks) {
    if (track.muted) continue;
    auto it = bindings_.find(track.name);
    if (it == bindings_.end() || !it->second) {
      LogUnknownOnce("binding of timeline track", track.name,
                     "PlayableDirector on '" + GetSceneObject().Path() + "' (nothing bound)");
      continue;
    }
    graph_.push_back(GraphTrack{track.clips, it->second});
  }
}

void PlayableDirector::RebuildGraph() {
  BuildGraph();
  speed_ = 1;
  if (playing_) ApplyTracks(true);
}

void PlayableDirector::SetRootSpeed(double speed) {
  // The negated comparison catches NaN as well as negatives. Zero is accepted and holds the time
  // still, since Advance ignores an empty step.
  if (!(speed >= 0) || !std::isfinite(speed)) {
    Device::Current().GetLog().Error("PlayableDirector::SetRootSpeed on '" + GetSceneObject().Path() + "' : speed " +
                                     std::to_string(speed) + " refused");
    return;
  }
  speed_ = speed;
}

void PlayableDirector::Play() {
  if (playing_ || !Timeline()) return;
  if (!graphBuilt_) BuildGraph();
  playing_ = true;
  // Lets a signal placed exactly at the starting time fire on the first step.
  fresh_ = true;
  ApplyTracks(true);
}

void PlayableDirector::Stop() {
  // Objects are switched off only when play was under way; stopping an idle director just rewinds
  // it.
  if (playing_) ApplyTracks(false);
  playing_ = false;
  time_ = 0;
}

void PlayableDirector::SetTime(double seconds) {
  const TimelineAsset* timeline = Timeline();
  double duration = timeline ? timeline->duration : 0;
  // A value that is not finite becomes 0, and without a timeline the range shrinks to 0.
  time_ = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, duration);
  fresh_ = true;
  if (playing_) ApplyTracks(true);
}

void PlayableDirector::ApplyTracks(bool playing) {
  for (const auto& entry : graph_) {
    if (!entry.object) continue;
    bool inside = playing && std::any_of(entry.clips.begin(), entry.clips.end(), [&](const auto& clip) {
                    // The end is left out: a clip at 1 lasting 2 is on from 1 and off at 3, so a
                    // clip that follows directly takes over without overlap.
                    return time_ >= clip.start && time_ < clip.start + clip.duration;
                  });
    // Calls SetActive only on a change, so an object already in the right state is left alone.
    if (entry.object->ActiveSelf() != inside) entry.object->SetActive(inside);
  }
}

void PlayableDirector::Advance(float deltaTime) {
  const TimelineAsset* timeline = Timeline();
  if (!playing_ || !timeline) return;
  double step = static_cast<double>(deltaTime) * speed_;
  if (!(step > 0)) return;
  double from = time_;
  // Stops at the end: with duration 10, time 9.75 and a step of 0.5, time becomes 10, signals up
  // to and including 10 fire, and then play stops.
  double to = std::min(from + step, timeline->duration);
  bool inclusive = fresh_;
  // Cleared before the signals go out, so that a receiver calling SetTime can set it again for the
  // next step.
  fresh_ = false;
  time_ = to;
  SendSignals(from, to, inclusive);
  if (!playing_) return;  // a signal stopped it
  if (time_ >= timeline->duration) {
    Stop();
  } else {
    ApplyTracks(true);
  }
}

void PlayableDirector::SendSignals(double from, double to, bool inclusiveStart) {
  const TimelineAsset* timeline = Timeline();
  for (const auto& signal : timeline->signals) {
    // Spans leave out their start and include their end, so adjoining steps fire a signal once:
    // one at 1 fires in the step 0.75 to 1 and not in 1 to 1.25.
    bool due = (signal.time > from || (inclusiveStart && signal.time == from)) && signal.time <= to;
    if (!due) continue;
    SendSignal(signal);
    // A receiver may have stopped play or changed the asset, in which case the remaining signals
    // no longer apply.
    if (!playing_ || Timeline() != timeline) return;
  }
}

void PlayableDirector::SendSignal(const TimelineSignal& signal) {
  bool received = false;
  // A copy, so that a receiver may add or remove components during the loop.
  auto components = GetSceneObject().Components();
  for (const auto& component : components) {
    auto* receiver = dynamic_cast<SignalReceiver*>(component.get());
    if (receiver == nullptr || component->IsDestroyed()) continue;
    try {
      // The call stands on the left of || so that later receivers are still called after one has
      // taken the signal.
      received = receiver->ReceiveSignal(signal.method) || received;
    } catch (const std::exception& error) {
      // A method that throws was still found, so it is logged as an exception and not as an
      // unknown name, and the other receivers get their turn.
      received = true;
      Device::Current().GetLog().Exception(
          error, "timeline signal '" + signal.method + "' on '" + GetSceneObject().Path() + "'");
    }
  }
  if (!received)
    LogUnknownOnce("timeline signal method", signal.method,
                   "PlayableDirector on '" + GetSceneObject().Path() + "' (no component takes it)");
}

}  // namespace platform::render
