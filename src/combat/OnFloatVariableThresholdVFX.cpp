/*
 * Each change of the shared integer is turned into a number to compare, which is then held against
 * an enable and a disable threshold. Between the two the emission keeps its last state. Both
 * enabling and disabling the component switch emission off.
 */
#include "combat/OnFloatVariableThresholdVFX.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Logger.h"
#include "platform/render/ParticleSystem.h"

namespace {

bool Holds(const CompareValuePair& pair, int value) {
  switch (pair.ComparisonOperator) {
    case ComparisonOperator::Equal: return value == pair.Value;
    case ComparisonOperator::LessThan: return value < pair.Value;
    case ComparisonOperator::LessOrEqual: return value <= pair.Value;
    case ComparisonOperator::GreaterThan: return value > pair.Value;
    case ComparisonOperator::GreaterOrEqual: return value >= pair.Value;
  }
  // Reached only by an operator value outside the enum, such as one from bad scene data;
  // OnValueChanged catches it and logs.
  throw std::out_of_range("comparison operator " + std::to_string(static_cast<int>(pair.ComparisonOperator)) +
                          " is out of range");
}

}  // namespace

void OnFloatVariableThresholdVFX::OnEnable() {
  if (intVariable) _listening = intVariable->OnValueChanged.Subscribe([this] { OnValueChanged(); });
  // The current value is not judged here: emission stays off until the variable next reports a
  // change.
  SetEmission(false);
}

void OnFloatVariableThresholdVFX::OnDisable() {
  if (intVariable) intVariable->OnValueChanged.Unsubscribe(_listening);
  _listening = {};
  SetEmission(false);
}

void OnFloatVariableThresholdVFX::SetEmission(bool on) {
  for (const auto& system : particleSystems)
    if (system) system->SetEmissionEnabled(on);
}

void OnFloatVariableThresholdVFX::OnValueChanged() {
  const int value = intVariable->Value();
  int compared = value;
  try {
    switch (comparisonType) {
      case ComparisonType::FlatValue: break;
      case ComparisonType::Percentage: {
        // A missing maximum counts as 0 and so takes the branch that switches emission off.
        const int max = intVariableMax ? intVariableMax->Value() : 0;
        // Integer steps as the effect always counted them; an empty, unbounded or overfull value shows no
        // effect rather than dividing by zero.
        if (value == 0 || max == 0 || max / value == 0) {
          SetEmission(false);
          return;
        }
        // Both divisions drop the remainder, so the result moves in steps: with a maximum of 100,
        // a value of 30 gives 100 / 3 = 33, 50 gives 50, and 60 gives 100 / 1 = 100. Thresholds
        // have to be chosen with these steps in mind.
        compared = 100 / (max / value);
        break;
      }
      default:
        throw std::out_of_range("comparison type " + std::to_string(static_cast<int>(comparisonType)) +
                                " is out of range");
    }
    // Both are judged first, so that a bad operator changes nothing.
    const bool enable = Holds(_enableThreshold, compared);
    const bool disable = Holds(_disableThreshold, compared);
    if (enable) SetEmission(true);
    // Runs after the enable, so where both thresholds hold, emission ends up off.
    if (disable) SetEmission(false);
  } catch (const std::out_of_range& error) {
    platform::LogError(std::string("OnFloatVariableThresholdVFX : ") + error.what());
  }
}
