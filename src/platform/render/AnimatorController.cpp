/*
 * Checks an authored controller before it is played and looks up states by name. FromJson builds a
 * controller and passes it through Validate, which throws at the first fault it meets. Playback
 * turns names into indexes without further checks, so loosening a rule here means adding a check
 * there.
 */
#include "platform/render/AnimatorController.h"

#include <cmath>
#include <set>
#include <stdexcept>

namespace platform::render {
namespace {

[[noreturn]] void Fail(const AnimatorController& controller, const std::string& what) {
  throw std::invalid_argument("AnimatorController '" + controller.name + "' : " + what);
}

// The finite test turns away infinities as well as NaN.
bool FiniteNonNegative(float value) {
  return std::isfinite(value) && value >= 0;
}

}  // namespace

// Returns the first match, or -1. Names are unique within a layer only once Validate has passed.
int AnimatorLayer::FindState(const std::string& stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

void AnimatorController::Validate() const {
  if (layers.empty()) Fail(*this, "needs at least one layer");
  // Filled before the layers are walked, because transition conditions are checked against it
  // below.
  std::set<std::string> parameterNames;
  for (const auto& parameter : parameters) {
    if (parameter.name.empty()) Fail(*this, "a parameter has no name");
    if (!parameterNames.insert(parameter.name).second) Fail(*this, "parameter '" + parameter.name + "' is repeated");
  }
  std::set<std::string> layerNames;
  for (const auto& layer : layers) {
    if (layer.name.empty()) Fail(*this, "a layer has no name");
    if (!layerNames.insert(layer.name).second) Fail(*this, "layer '" + layer.name + "' is repeated");
    if (layer.states.empty()) Fail(*this, "layer '" + layer.name + "' has no state");
    // Declared per layer, so two layers may each have a state of the same name.
    std::set<std::string> stateNames;
    for (const auto& state : layer.states) {
      std::string where = "state '" + layer.name + "." + state.name + "'";
      if (state.name.empty()) Fail(*this, "a state of layer '" + layer.name + "' has no name");
      if (!stateNames.insert(state.name).second) Fail(*this, where + " is repeated");
      if (!FiniteNonNegative(state.length)) Fail(*this, where + " has a bad length");
      if (!FiniteNonNegative(state.speed)) Fail(*this, where + " has a bad speed");
      for (const auto& event : state.events) {
        if (event.functionName.empty()) Fail(*this, where + " has an event without a method name");
        // Written as a negated range so that a NaN time fails too. Both ends are allowed, so a
        // state of length 0 accepts events at 0 only.
        if (!(event.time >= 0 && event.time <= state.length))
          Fail(*this, where + " has event '" + event.functionName + "' outside the state's length");
      }
    }
    if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
      Fail(*this, "layer '" + layer.name + "' has unknown default state '" + layer.defaultState + "'");
    for (const auto& transition : layer.transitions) {
      if (!transition.from.empty() && layer.FindState(transition.from) < 0)
        Fail(*this, "a transition of layer '" + layer.name + "' starts at unknown state '" + transition.from + "'");
      // An empty target fails here as well, since no state may have an empty name.
      if (layer.FindState(transition.to) < 0)
        Fail(*this, "a transition of layer '" + layer.name + "' goes to unknown state '" + transition.to + "'");
      // Such a transition would be taken the first time it was tested, leaving its source state at
      // once.
      if (transition.conditions.empty() && !transition.hasExitTime)
        Fail(*this, "a transition of layer '" + layer.name + "' to '" + transition.to +
                        "' has neither conditions nor an exit time");
      for (const auto& condition : transition.conditions) {
        if (parameterNames.count(condition.parameter) == 0)
          Fail(*this,
               "a transition of layer '" + layer.name + "' tests unknown parameter '" + condition.parameter + "'");
      }
    }
  }
}

AnimatorController AnimatorController::FromJson(const Json& json) {
  // The qualified name is needed: inside this member, plain FromJson would find the member itself.
  auto controller = platform::FromJson<AnimatorController>(json);
  controller.Validate();
  return controller;
}

}  // namespace platform::render
