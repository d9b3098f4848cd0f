/*
 * Anchors the engine base class by defining its virtual destructor here.
 */
#include "platform/engine/Object.h"

namespace platform {

Object::~Object() = default;

}  // namespace platform
