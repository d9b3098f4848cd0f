#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "progression/MissionsViewUIController.h"

// The missions tab's content: the header, the three mission banners, the reward card and their looks.
platform::Ref<MissionsViewUIController> BuildMissionTab(const platform::Ref<platform::SceneObject>& tab);
