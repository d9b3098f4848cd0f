#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform::render {

// The sprites a device knows by name (what the editor would hold). Per device.
class SpriteLibrary {
 public:
  static SpriteLibrary& Current();

  // Adds or replaces a sprite; an empty name is refused with std::invalid_argument.
  SpritePtr Register(std::string name, float width = 100, float height = 100);
  void Register(SpritePtr sprite);
  // The sprite of this name; an unknown name is logged once and gives null.
  SpritePtr Find(const std::string& name, const char* where = "SpriteLibrary::Find") const;
  bool Has(const std::string& name) const { return sprites_.count(name) != 0; }
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, SpritePtr> sprites_;
};

}  // namespace platform::render
