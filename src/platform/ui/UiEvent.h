#pragma once

#include "platform/engine/CallList.h"

namespace platform::ui {

// A widget's event (click, value changed, submit): the engine's call list.
template <class... Args>
using UiEvent = CallList<Args...>;

}  // namespace platform::ui
