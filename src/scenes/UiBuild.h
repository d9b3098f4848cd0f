#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The small pieces the scene builders lay their interfaces out with. Anchors are fractions of the parent,
// sizes canvas units.
namespace UiBuild {

// A rectangle filling its parent.
platform::Ref<platform::SceneObject> Rect(const std::string& name, const platform::Ref<platform::SceneObject>& parent);
// A rectangle at a place of its parent, of a size.
platform::Ref<platform::SceneObject> Placed(const std::string& name, const platform::Ref<platform::SceneObject>& parent,
                                            platform::Vector2 anchor, platform::Vector2 size);
// A text that takes no touches.
platform::Ref<platform::ui::Text> Label(const std::string& name, const platform::Ref<platform::SceneObject>& parent,
                                        platform::Vector2 anchor, platform::Vector2 size, const std::string& text);
// An image with a button and a "Label" text inside; the label's size is the button's.
platform::Ref<platform::ui::Button> Button(const std::string& name, const platform::Ref<platform::SceneObject>& parent,
                                           platform::Vector2 anchor, platform::Vector2 size, const std::string& text,
                                           platform::Ref<platform::ui::Text>* labelOut = nullptr);
// The sprite of that name in the device's library, registered when it is not there yet.
platform::render::SpritePtr Sprite(const std::string& name);

}  // namespace UiBuild
