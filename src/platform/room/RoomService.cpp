/*
 * Keeps a RoomService per device and hands out the current device's one.
 */
#include "platform/room/RoomService.h"

#include "platform/engine/DeviceLocal.h"

namespace platform::room {

namespace {
DeviceLocal<RoomService> service;
}

RoomService& RoomService::Current() {
  return service.Get();
}

}  // namespace platform::room
