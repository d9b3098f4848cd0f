#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"

namespace platform::render {

enum class ShaderPropertyType { Float, Int, Color, Vector, Texture };

struct ShaderProperty {
  std::string name;
  ShaderPropertyType type = ShaderPropertyType::Float;
};

// What a shader declares: its name and the named values a material of it has.
struct Shader {
  std::string name;
  std::vector<ShaderProperty> properties;

  const ShaderProperty* FindProperty(const std::string& propertyName) const;

  // A stable id for a property name (the same on every device and build); the name is remembered
  // on the device so that values set by id can be shown by name.
  static int PropertyToID(const std::string& propertyName);
  // The name behind an id seen on this device; empty when none.
  static std::string NameOfID(int id);

  // Global values every material sees, per device.
  static void SetGlobalFloat(const std::string& propertyName, float value);
  // The global value, or 0 when never set.
  static float GetGlobalFloat(const std::string& propertyName);
};

}  // namespace platform::render
