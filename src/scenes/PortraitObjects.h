#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"

class ProfileIconManager;

// The HUD's two portraits under the parent, side by side at the anchor (a fraction of the parent), the
// local player's first, with one profile record per colour and character.
platform::Ref<ProfileIconManager> BuildProfileIcons(const platform::Ref<platform::SceneObject>& parent,
                                                    platform::Vector2 anchor);
