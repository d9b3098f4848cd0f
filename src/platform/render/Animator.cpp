/*
 * Plays the state machines a controller describes and moves them on once per frame. Awake puts the
 * animator on a list, and that list's tick hands each live, enabled animator its frame time. Every
 * layer then moves its clock, fires the events it passed and tests its transitions. A parameter id
 * maps to one position that serves both the controller's parameter list and the stored values, so
 * these are rebuilt together in SetController. Event handlers run in the middle of a layer's step
 * and may call Play, and the layer's fresh mark then tells the step to stop.
 */
#include "platform/render/Animator.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/UnknownNameLog.h"
#include "platform/render/AnimationEventReceiver.h"
#include "platform/render/Shader.h"

namespace platform::render {
namespace {

// Advances the device's animators after LateUpdate, in the order they woke.
class AnimatorSystem {
 public:
  AnimatorSystem() {
    // The callback holds this, so the system has to stay at one address while it is subscribed.
    CurrentEngine().OnAfterLateUpdate.Subscribe([this] { Tick(); });
  }

  void Add(Animator& animator) {
    // The list holds weak pointers, so being registered does not keep an animator alive; Tick
    // drops the expired ones.
    animators_.push_back(std::static_pointer_cast<Animator>(animator.shared_from_this()));
  }

 private:
  void Tick() {
    Time& time = CurrentTime();
    std::erase_if(animators_, [](const std::weak_ptr<Animator>& weak) {
      auto animator = weak.lock();
      return !animator || animator->IsDestroyed();
    });
    // Event handlers may wake new animators, and Add would then grow the list during the loop.
    // Walking a copy avoids that, and a newcomer gets its first step on the next tick.
    auto snapshot = animators_;
    for (auto& weak : snapshot) {
      auto animator = weak.lock();
      // Checked again here because an animator earlier in the same tick may have destroyed or
      // disabled this one through an event.
      if (!animator || !animator->IsActiveAndEnabled()) continue;
      float delta = animator->updateMode == AnimatorUpdateMode::UnscaledTime ? time.UnscaledDeltaTime()
                                                                             : static_cast<float>(time.ScaledDelta());
      // Caught per animator, so that one failure does not cost the rest of the list their step.
      try {
        animator->Advance(delta);
      } catch (const std::exception& error) {
        Device::Current().GetLog().Exception(error, "Animator on '" + animator->GetSceneObject().Path() + "'");
      }
    }
  }

  std::vector<std::weak_ptr<Animator>> animators_;
};

DeviceLocal<AnimatorSystem> animators;

const char* ParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

}  // namespace

int Animator::StringToHash(const std::string& name) {
  // One id table with shader values, so that an id can be logged by its name.
  return Shader::PropertyToID(name);
}

void Animator::Awake() {
  animators->Add(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (!controller) throw std::invalid_argument("Animator::SetController : no controller");
  // Validation comes before any member changes, so a rejected controller leaves the current one
  // and its play state as they were. Later code indexes by FindState results without checking
  // them, relying on this call.
  controller->Validate();
  controller_ = std::move(controller);
  parameterIds_.clear();
  for (std::size_t i = 0; i < controller_->parameters.size(); ++i)
    parameterIds_[StringToHash(controller_->parameters[i].name)] = i;
  ResetToDefaults();
}

// Rebuilds values in parameter order and layers in controller order; the other methods index both
// by the controller's positions. Without a controller both stay empty.
void Animator::ResetToDefaults() {
  values_.clear();
  layers_.clear();
  if (!controller_) return;
  for (const auto& parameter : controller_->parameters) values_.push_back(Value{parameter.defaultValue});
  for (const auto& layer : controller_->layers) {
    int state = layer.defaultState.empty() ? 0 : layer.FindState(layer.defaultState);
    // Marked fresh, so events at time 0 of the default state fire on the first advance.
    layers_.push_back(LayerState{state, 0, true});
  }
}

void Animator::OnDisable() {
  if (!keepAnimatorStateOnDisable) ResetToDefaults();
}

const std::vector<AnimatorParameter>& Animator::Parameters() const {
  // A reference is returned, so the empty case needs a list that outlives the call.
  static const std::vector<AnimatorParameter> NONE;
  return controller_ ? controller_->parameters : NONE;
}

// Gives the position of a parameter, or -1. A result of 0 or more implies that a controller is
// set, which is why callers use controller_ without testing it.
int Animator::ParameterIndex(int id, const char* where, bool logUnknown) const {
  auto it = parameterIds_.find(id);
  if (it != parameterIds_.end()) return static_cast<int>(it->second);
  // Conditions passes false here, since it runs during play and not on a caller's request.
  if (logUnknown) {
    std::string name = Shader::NameOfID(id);
    LogUnknownOnce("animator parameter", name.empty() ? "#" + std::to_string(id) : name,
                   std::string("Animator::") + where + " on '" + GetSceneObject().Path() + "'");
  }
  return -1;
}

// The type must match exactly: SetBool on a trigger is logged and ignored, although GetBool can
// read one.
void Animator::Set(int id, AnimatorParameterType type, float value, const char* where) {
  int index = ParameterIndex(id, where);
  if (index < 0) return;
  const AnimatorParameter& parameter = controller_->parameters[static_cast<std::size_t>(index)];
  if (parameter.type != type) {
    LogUnknownOnce(std::string(ParameterTypeName(type)) + " animator parameter", parameter.name,
                   std::string("Animator::") + where + " (it is a " + ParameterTypeName(parameter.type) + ")");
    return;
  }
  values_[static_cast<std::size_t>(index)].number = value;
}

// An unknown id or an unreadable type gives 0, which GetBool turns into false.
float Animator::Get(int id, AnimatorParameterType type, const char* where) const {
  int index = ParameterIndex(id, where);
  if (index < 0) return 0;
  const AnimatorParameter& parameter = controller_->parameters[static_cast<std::size_t>(index)];
  // A trigger reads as a bool: whether it is still set.
  bool readable = parameter.type == type ||
                  (type == AnimatorParameterType::Bool && parameter.type == AnimatorParameterType::Trigger);
  if (!readable) {
    LogUnknownOnce(std::string(ParameterTypeName(type)) + " animator parameter", parameter.name,
                   std::string("Animator::") + where + " (it is a " + ParameterTypeName(parameter.type) + ")");
    return 0;
  }
  return values_[static_cast<std::size_t>(index)].number;
}

void Animator::SetBool(const std::string& name, bool value) {
  SetBool(StringToHash(name), value);
}
void Animator::SetBool(int id, bool value) {
  Set(id, AnimatorParameterType::Bool, value ? 1.0f : 0.0f, "SetBool");
}
void Animator::SetFloat(const std::string& name, float value) {
  SetFloat(StringToHash(name), value);
}
void Animator::SetFloat(int id, float value) {
  Set(id, AnimatorParameterType::Float, value, "SetFloat");
}
void Animator::SetInteger(const std::string& name, int value) {
  SetInteger(StringToHash(name), value);
}
void Animator::SetInteger(int id, int value) {
  Set(id, AnimatorParameterType::Int, static_cast<float>(value), "SetInteger");
}
void Animator::SetTrigger(const std::string& name) {
  SetTrigger(StringToHash(name));
}
// A trigger is a stored 1, not a count: setting it twice before a transition uses it still allows
// one use.
void Animator::SetTrigger(int id) {
  Set(id, AnimatorParameterType::Trigger, 1, "SetTrigger");
}
void Animator::ResetTrigger(const std::string& name) {
  ResetTrigger(StringToHash(name));
}
void Animator::ResetTrigger(int id) {
  Set(id, AnimatorParameterType::Trigger, 0, "ResetTrigger");
}
bool Animator::GetBool(const std::string& name) const {
  return GetBool(StringToHash(name));
}
bool Animator::GetBool(int id) const {
  return Get(id, AnimatorParameterType::Bool, "GetBool") != 0;
}
float Animator::GetFloat(const std::string& name) const {
  return GetFloat(StringToHash(name));
}
float Animator::GetFloat(int id) const {
  return Get(id, AnimatorParameterType::Float, "GetFloat");
}
int Animator::GetInteger(const std::string& name) const {
  return GetInteger(StringToHash(name));
}
// The cast drops any fraction, so an int parameter with an authored default of 2.7 reads as 2
// here.
int Animator::GetInteger(int id) const {
  return static_cast<int>(Get(id, AnimatorParameterType::Int, "GetInteger"));
}

int Animator::GetLayerIndex(const std::string& layerName) const {
  if (controller_) {
    for (std::size_t i = 0; i < controller_->layers.size(); ++i) {
      if (controller_->layers[i].name == layerName) return static_cast<int>(i);
    }
  }
  LogUnknownOnce("animator layer", layerName, "Animator::GetLayerIndex on '" + GetSceneObject().Path() + "'");
  return -1;
}

// A negative layer searches all layers in order and enters only the first match. Any other value
// looks at that layer alone, so an index past the end finds nothing and ends in the log.
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  if (controller_) {
    for (std::size_t i = 0; i < controller_->layers.size(); ++i) {
      if (layer >= 0 && static_cast<std::size_t>(layer) != i) continue;
      const AnimatorLayer& data = controller_->layers[i];
      int state = data.FindState(stateName);
      if (state < 0) continue;
      // The fraction is turned into seconds: 0.5 in a state of length 4 enters at 2. An event at
      // exactly 2 still fires on the next advance, while earlier ones are skipped.
      Enter(i, state, normalizedTime * data.states[static_cast<std::size_t>(state)].length);
      return;
    }
  }
  LogUnknownOnce("animator state", stateName,
                 "Animator::Play on '" + GetSceneObject().Path() + "' layer " + std::to_string(layer));
}

bool Animator::IsInState(int layer, const std::string& stateName) const {
  // CurrentStateName is empty for a missing layer, so without the first test an empty name would
  // match there.
  return !stateName.empty() && CurrentStateName(layer) == stateName;
}

std::string Animator::CurrentStateName(int layer) const {
  // layers_ is empty while there is no controller, so this bound also guards the controller_
  // access below.
  if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return {};
  const auto& data = controller_->layers[static_cast<std::size_t>(layer)];
  return data.states[static_cast<std::size_t>(layers_[static_cast<std::size_t>(layer)].state)].name;
}

float Animator::NormalizedTime(int layer) const {
  if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return 0;
  const LayerState& current = layers_[static_cast<std::size_t>(layer)];
  float length =
      controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(current.state)].length;
  // Time is not wrapped for loops: 5 seconds into a state of length 2 gives 2.5. A state of length
  // 0 counts as played through.
  return length > 0 ? current.time / length : 1.0f;
}

// State and animator speed are left out: a state of length 4 at speed 2 still returns 4.
float Animator::StateLength(int layer, const std::string& stateName) const {
  if (controller_ && layer >= 0 && static_cast<std::size_t>(layer) < controller_->layers.size()) {
    const auto& data = controller_->layers[static_cast<std::size_t>(layer)];
    int state = data.FindState(stateName);
    if (state >= 0) return data.states[static_cast<std::size_t>(state)].length;
  }
  LogUnknownOnce("animator state", stateName, "Animator::StateLength layer " + std::to_string(layer));
  return 0;
}

void Animator::Enter(std::size_t layer, int state, float time) {
  // The fresh mark also makes re-entering the same state visible, where the state index alone
  // would not change.
  layers_[layer] = LayerState{state, time, true};
}

// Tests all conditions and, only when they all hold, clears the triggers among them. With a set
// trigger and a second condition "greater than 0.5" on a value of 0.2, it returns false and the
// trigger stays set. An empty list holds.
bool Animator::Conditions(const AnimatorTransition& transition) {
  for (const auto& condition : transition.conditions) {
    int index = ParameterIndex(StringToHash(condition.parameter), "transition", false);
    if (index < 0) return false;
    float value = values_[static_cast<std::size_t>(index)].number;
    bool holds = false;
    switch (condition.mode) {
      case AnimatorConditionMode::If: holds = value != 0; break;
      case AnimatorConditionMode::IfNot: holds = value == 0; break;
      case AnimatorConditionMode::Greater: holds = value > condition.threshold; break;
      case AnimatorConditionMode::Less: holds = value < condition.threshold; break;
      case AnimatorConditionMode::Equals: holds = value == condition.threshold; break;
      case AnimatorConditionMode::NotEqual: holds = value != condition.threshold; break;
    }
    if (!holds) return false;
  }
  // Triggers are spent by the transition that used them.
  for (const auto& condition : transition.conditions) {
    // The first loop returned on an unknown parameter, so the index is valid here.
    int index = ParameterIndex(StringToHash(condition.parameter), "transition", false);
    if (controller_->parameters[static_cast<std::size_t>(index)].type == AnimatorParameterType::Trigger)
      values_[static_cast<std::size_t>(index)].number = 0;
  }
  return true;
}

void Animator::Advance(float deltaTime) {
  if (!controller_) return;
  // Time never runs backwards: a negative speed gives a step of 0, which still fires start events
  // and tests transitions.
  float step = std::fmax(0.0f, deltaTime * speed);
  // Layers share the parameters and run in order, so a trigger spent by layer 0 is no longer set
  // when layer 1 tests it.
  for (std::size_t layer = 0; layer < layers_.size(); ++layer) AdvanceLayer(layer, step);
}

void Animator::AdvanceLayer(std::size_t layer, float deltaTime) {
  const AnimatorLayer& data = controller_->layers[layer];
  // A chain of instant transitions is cut after one pass over the states, so a cycle cannot hang the frame.
  for (std::size_t hop = 0; hop <= data.states.size(); ++hop) {
    LayerState& current = layers_[layer];
    const AnimatorState& state = data.states[static_cast<std::size_t>(current.state)];
    float from = current.time;
    // State speed multiplies the animator's own: a frame of 0.1 at animator speed 2 and state
    // speed 0.5 moves the clock by 0.1.
    float to = from + deltaTime * state.speed;
    bool inclusive = current.fresh;
    // Time and mark are stored before the events fire. Clearing the mark afterwards would wipe out
    // the one set by a handler's Play.
    current.time = to;
    current.fresh = false;
    FireEvents(layer, from, to, inclusive);
    if (&layers_[layer] != &current || layers_[layer].fresh) return;  // an event played another state

    float normalized = state.length > 0 ? to / state.length : 1.0f;
    const AnimatorTransition* taken = nullptr;
    // Transitions from any state first, then the state's own, each in authored order.
    for (int pass = 0; pass < 2 && taken == nullptr; ++pass) {
      for (const auto& transition : data.transitions) {
        bool matches = pass == 0 ? transition.from.empty() : transition.from == state.name;
        if (!matches) continue;
        // Compared with unwrapped time: an exit time of 0.75 in a state of length 2 opens at 1.5
        // seconds and stays open, in later loops too.
        if (transition.hasExitTime && normalized < transition.exitTime) continue;
        // Otherwise an unconditional transition from any state would restart its own target each
        // time the exit time was reached. With conditions, re-entry is allowed.
        if (pass == 0 && transition.to == state.name && transition.conditions.empty()) continue;
        // Tested last because success spends triggers; a transition ruled out above must not use
        // them up.
        if (Conditions(transition)) {
          taken = &transition;
          break;
        }
      }
    }
    if (taken == nullptr) return;
    Enter(layer, data.FindState(taken->to), 0);
    // Time past the exit is not carried over. The next pass runs the new state at 0, firing its
    // events at time 0 and testing its transitions in the same frame.
    deltaTime = 0;
  }
}

void Animator::FireEvents(std::size_t layer, float from, float to, bool inclusiveStart) {
  const AnimatorLayer& data = controller_->layers[layer];
  const int stateIndex = layers_[layer].state;
  const AnimatorState& state = data.states[static_cast<std::size_t>(stateIndex)];
  if (state.events.empty()) return;
  // The start is normally excluded, so an event at 0.5 fires for the step 0.4 to 0.5 and not again
  // for 0.5 to 0.6. A freshly entered state includes its start.
  auto due = [&](float at) { return (at > from || (inclusiveStart && at == from)) && at <= to; };
  // Length 0 takes this path too, which keeps it out of the divisions below.
  if (!state.loop || state.length <= 0) {
    for (const auto& event : state.events) {
      if (due(event.time)) {
        SendEvent(event);
        // A handler moved the layer, so the remaining events belong to a state that is no longer
        // playing.
        if (layers_[layer].state != stateIndex || layers_[layer].fresh) return;
      }
    }
    return;
  }
  // Event times are shifted by whole loops. With length 2 and an event at 0.5, a step from 1.8 to
  // 2.6 covers cycles 0 and 1; the event lands at 0.5, which is not due, and at 2.5, which is.
  auto firstCycle = static_cast<long long>(std::floor(from / state.length));
  auto lastCycle = static_cast<long long>(std::floor(to / state.length));
  for (long long cycle = firstCycle; cycle <= lastCycle; ++cycle) {
    for (const auto& event : state.events) {
      // The end of one loop is the start of the next: an event at the very end fires once per loop.
      if (event.time == state.length && cycle > firstCycle) continue;
      float at = static_cast<float>(cycle) * state.length + event.time;
      if (due(at)) {
        SendEvent(event);
        if (layers_[layer].state != stateIndex || layers_[layer].fresh) return;
      }
    }
  }
}

// Offers the event to every receiver on the object, not just the first that takes it.
void Animator::SendEvent(const AnimationEvent& event) {
  bool received = false;
  auto components = GetSceneObject().Components();
  for (const auto& component : components) {
    auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get());
    if (receiver == nullptr || component->IsDestroyed()) continue;
    try {
      // The call stands left of the "or", so it runs even when an earlier component already took
      // the event.
      received = receiver->ReceiveAnimationEvent(event) || received;
    } catch (const std::exception& error) {
      // A handler that threw did exist, so the event is not also logged as unknown.
      received = true;
      Device::Current().GetLog().Exception(
          error, "animation event '" + event.functionName + "' on '" + GetSceneObject().Path() + "'");
    }
  }
  if (!received)
    LogUnknownOnce("animation event method", event.functionName,
                   "Animator on '" + GetSceneObject().Path() + "' (no component takes it)");
}

}  // namespace platform::render
