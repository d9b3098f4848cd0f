/*
 * Tests a value against each entry's threshold and invokes the calls of those that match. No
 * earlier value is kept, so an entry fires on every call that satisfies it: LesserOrEqualThan 3
 * runs at 3 and again at 2.
 */
#include "combat/EventActionHelper.h"

#include <stdexcept>
#include <string>

namespace {

bool Holds(Conditional conditional, int value, int threshold) {
  switch (conditional) {
    case Conditional::Equal: return value == threshold;
    case Conditional::GreaterThan: return value > threshold;
    case Conditional::LesserThan: return value < threshold;
    case Conditional::GreaterOrEqualThan: return value >= threshold;
    case Conditional::LesserOrEqualThan: return value <= threshold;
  }
  // Reached only by a number outside the enumerators, since each of them returns above.
  throw std::out_of_range("conditional " + std::to_string(static_cast<int>(conditional)) + " is out of range");
}

}  // namespace

void EventActionHelper::ManageIntActions(const std::vector<IntEventAction>& actions, int value) {
  for (const IntEventAction& action : actions) {
    if (Holds(action.conditional, value, action.Threshold)) action.Actions.Invoke();
  }
}
