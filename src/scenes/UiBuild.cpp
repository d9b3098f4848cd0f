/*
 * Builds interface objects in layers: a label is a placed rectangle with a text, and a button is a
 * placed rectangle with an image and a label as its child.
 */
#include "scenes/UiBuild.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace UiBuild {

using platform::Ref;
using platform::SceneObject;
namespace ui = platform::ui;

Ref<SceneObject> Rect(const std::string& name, const Ref<SceneObject>& parent) {
  auto object = SceneObject::Create(name, parent);
  object->AddComponent<ui::RectTransform>()->StretchToParent();
  return object;
}

Ref<SceneObject> Placed(const std::string& name, const Ref<SceneObject>& parent, platform::Vector2 anchor,
                        platform::Vector2 size) {
  auto object = SceneObject::Create(name, parent);
  auto rect = object->AddComponent<ui::RectTransform>();
  // With both anchors on one point the rectangle does not stretch, so sizeDelta is its full size
  // and not a margin around the parent.
  rect->anchorMin = rect->anchorMax = anchor;
  rect->sizeDelta = size;
  return object;
}

Ref<ui::Text> Label(const std::string& name, const Ref<SceneObject>& parent, platform::Vector2 anchor,
                    platform::Vector2 size, const std::string& text) {
  auto label = Placed(name, parent, anchor, size)->AddComponent<ui::Text>();
  label->raycastTarget = false;
  label->SetText(text);
  return label;
}

Ref<ui::Button> Button(const std::string& name, const Ref<SceneObject>& parent, platform::Vector2 anchor,
                       platform::Vector2 size, const std::string& text, Ref<ui::Text>* labelOut) {
  auto object = Placed(name, parent, anchor, size);
  object->AddComponent<ui::Image>();
  auto button = object->AddComponent<ui::Button>();
  // Centred and as large as the button, the label covers it whole; it takes no touches, so presses
  // still reach the button.
  auto label = Label("Label", object, {0.5f, 0.5f}, size, text);
  if (labelOut) *labelOut = label;
  return button;
}

platform::render::SpritePtr Sprite(const std::string& name) {
  auto& sprites = platform::render::SpriteLibrary::Current();
  // Looking first makes repeated calls for one name share the sprite already in the library.
  return sprites.Has(name) ? sprites.Find(name) : sprites.Register(name);
}

}  // namespace UiBuild
