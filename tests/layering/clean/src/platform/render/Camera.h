#pragma once

#include "platform/engine/Clock.h"
