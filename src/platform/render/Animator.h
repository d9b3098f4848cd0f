#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/AnimatorController.h"

namespace platform::render {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays an authored controller: one current state per layer, parameters by name or id, transitions taken
// when their conditions hold, and animation events calling methods of the object's components (see
// AnimationEventReceiver) as play passes their times. Advances once per frame after LateUpdate, on scaled or
// unscaled time, while enabled on an active object. Unknown parameters, layers and states are logged once
// by name and ignored.
class Animator : public Component {
 public:
  // A stable id for a name, the same on every device.
  static int StringToHash(const std::string& name);

  // Validates the controller (std::invalid_argument) and starts every layer in its default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }

  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // With this off, deactivation returns the layers to their default states and the parameters to their defaults.
  bool keepAnimatorStateOnDisable = false;

  void SetBool(const std::string& name, bool value);
  void SetBool(int id, bool value);
  void SetFloat(const std::string& name, float value);
  void SetFloat(int id, float value);
  void SetInteger(const std::string& name, int value);
  void SetInteger(int id, int value);
  // Stays set until a transition uses it or it is reset.
  void SetTrigger(const std::string& name);
  void SetTrigger(int id);
  void ResetTrigger(const std::string& name);
  void ResetTrigger(int id);
  // Also reads whether a trigger is still set.
  bool GetBool(const std::string& name) const;
  bool GetBool(int id) const;
  float GetFloat(const std::string& name) const;
  float GetFloat(int id) const;
  int GetInteger(const std::string& name) const;
  int GetInteger(int id) const;
  const std::vector<AnimatorParameter>& Parameters() const;

  // -1, logged once, for an unknown name.
  int GetLayerIndex(const std::string& layerName) const;
  // Jumps to a state at a fraction of its length; layer -1 takes the first layer that has the state.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
  bool IsInState(int layer, const std::string& stateName) const;
  // Empty for a layer that does not exist.
  std::string CurrentStateName(int layer) const;
  // Time played in the current state over its length (beyond 1 once a state has played through).
  float NormalizedTime(int layer) const;
  // The authored length in seconds; 0, logged once, for an unknown layer or state.
  float StateLength(int layer, const std::string& stateName) const;

  // Advances by a frame's time: what the engine does each frame.
  void Advance(float deltaTime);

  void Awake() override;
  void OnDisable() override;

 private:
  struct Value {
    float number = 0;  // float, integer, or 0/1
  };
  struct LayerState {
    int state = 0;
    float time = 0;
    bool fresh = true;  // events at the very start are still to fire
  };

  int ParameterIndex(int id, const char* where, bool logUnknown = true) const;
  void Set(int id, AnimatorParameterType type, float value, const char* where);
  float Get(int id, AnimatorParameterType type, const char* where) const;
  void ResetToDefaults();
  void AdvanceLayer(std::size_t layer, float deltaTime);
  bool Conditions(const AnimatorTransition& transition);
  void Enter(std::size_t layer, int state, float time);
  void FireEvents(std::size_t layer, float from, float to, bool inclusiveStart);
  void SendEvent(const AnimationEvent& event);

  std::shared_ptr<const AnimatorController> controller_;
  std::map<int, std::size_t> parameterIds_;
  std::vector<Value> values_;
  std::vector<LayerState> layers_;
};

}  // namespace platform::render
