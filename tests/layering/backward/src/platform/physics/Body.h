#pragma once

#include "platform/engine/Clock.h"
#include "platform/render/Ray.h"
