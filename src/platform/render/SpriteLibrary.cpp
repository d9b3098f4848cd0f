/*
 * Maps names to shared sprites, one library per device. Both ways of registering end in the same
 * checked insert, and lookups that miss go to a log instead of throwing.
 */
#include "platform/render/SpriteLibrary.h"

#include <stdexcept>

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/UnknownNameLog.h"

namespace platform::render {
namespace {

DeviceLocal<SpriteLibrary> library;

}  // namespace

SpriteLibrary& SpriteLibrary::Current() {
  return *library;
}

SpritePtr SpriteLibrary::Register(std::string name, float width, float height) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->width = width;
  sprite->height = height;
  Register(sprite);
  return sprite;
}

void SpriteLibrary::Register(SpritePtr sprite) {
  if (!sprite || sprite->name.empty()) throw std::invalid_argument("SpriteLibrary::Register : a sprite needs a name");
  // The move is only a cast until the assignment runs, so the name is still readable as the key. A
  // replaced sprite lives on with whoever still holds it.
  sprites_[sprite->name] = std::move(sprite);
}

SpritePtr SpriteLibrary::Find(const std::string& name, const char* where) const {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  LogUnknownOnce("sprite", name, where);
  return nullptr;
}

std::vector<std::string> SpriteLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : sprites_) names.push_back(name);
  return names;
}

}  // namespace platform::render
