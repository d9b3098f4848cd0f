#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace platform::render {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// A call of a named method on the animated object's components at a time (seconds) into a state.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;

  template <class V>
  void Members(V& v) {
    v("time", time);
    v("function", functionName);
    v("string", stringParameter);
    v("float", floatParameter);
    v("int", intParameter);
  }
};

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  // The starting value: a float, an integer, or 0/1 for bools and triggers.
  float defaultValue = 0;

  template <class V>
  void Members(V& v) {
    v("name", name);
    v("type", type);
    v("default", defaultValue);
  }
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;

  template <class V>
  void Members(V& v) {
    v("parameter", parameter);
    v("mode", mode);
    v("threshold", threshold);
  }
};

// From a state (or from any state when `from` is empty) to another, when every condition holds and,
// with an exit time, once the state has played that fraction of its length. Transitions are instant.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;

  template <class V>
  void Members(V& v) {
    v("from", from);
    v("to", to);
    v("conditions", conditions);
    v("hasExitTime", hasExitTime);
    v("exitTime", exitTime);
  }
};

struct AnimatorState {
  std::string name;
  // Seconds at speed 1.
  float length = 1;
  float speed = 1;
  bool loop = false;
  std::vector<AnimationEvent> events;

  template <class V>
  void Members(V& v) {
    v("name", name);
    v("length", length);
    v("speed", speed);
    v("loop", loop);
    v("events", events);
  }
};

struct AnimatorLayer {
  std::string name;
  // The first state when empty.
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  int FindState(const std::string& stateName) const;

  template <class V>
  void Members(V& v) {
    v("name", name);
    v("defaultState", defaultState);
    v("states", states);
    v("transitions", transitions);
  }
};

// An authored animator: parameters, layers of states with lengths and events, and transitions.
struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  // Throws std::invalid_argument naming the first fault: no layer, a layer without states, duplicate or
  // empty names, a default state, transition end or condition parameter that does not exist, a length or
  // speed that is negative or not finite, an event outside its state or without a method name.
  void Validate() const;
  // Reads and validates a controller description. Throws JsonError or std::invalid_argument.
  static AnimatorController FromJson(const Json& json);

  template <class V>
  void Members(V& v) {
    v("name", name);
    v("parameters", parameters);
    v("layers", layers);
  }
};

}  // namespace platform::render

template <>
struct platform::EnumNames<platform::render::AnimatorParameterType> {
  static constexpr EnumName<platform::render::AnimatorParameterType> NAMES[] = {
      {platform::render::AnimatorParameterType::Float, "Float"},
      {platform::render::AnimatorParameterType::Int, "Int"},
      {platform::render::AnimatorParameterType::Bool, "Bool"},
      {platform::render::AnimatorParameterType::Trigger, "Trigger"}};
};

template <>
struct platform::EnumNames<platform::render::AnimatorConditionMode> {
  static constexpr EnumName<platform::render::AnimatorConditionMode> NAMES[] = {
      {platform::render::AnimatorConditionMode::If, "If"},
      {platform::render::AnimatorConditionMode::IfNot, "IfNot"},
      {platform::render::AnimatorConditionMode::Greater, "Greater"},
      {platform::render::AnimatorConditionMode::Less, "Less"},
      {platform::render::AnimatorConditionMode::Equals, "Equals"},
      {platform::render::AnimatorConditionMode::NotEqual, "NotEqual"}};
};
