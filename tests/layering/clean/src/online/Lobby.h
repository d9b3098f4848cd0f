#pragma once

#include "platform/render/Camera.h"
