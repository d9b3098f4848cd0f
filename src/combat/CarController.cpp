#include "combat/CarController.h"

#include "platform/engine/DeviceLocal.h"

namespace {
platform::DeviceLocal<platform::Event<platform::Ref<CarController>>> newCarEvent;
}

platform::Event<platform::Ref<CarController>>& CarController::OnNewCarInstanciatedEvent() {
  return newCarEvent.Get();
}
