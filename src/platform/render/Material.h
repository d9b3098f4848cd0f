#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/engine/Color.h"
#include "platform/engine/Object.h"
#include "platform/render/Shader.h"

namespace platform::render {

struct ShaderVector {
  float x = 0, y = 0, z = 0, w = 0;
  bool operator==(const ShaderVector&) const = default;
};

using ShaderValue = std::variant<float, int, Color, ShaderVector>;

// A shader with its named values. Shared materials are assets many renderers point to; an instance
// is a copy made for one owner, destroyed with it. Every value set is kept, by name, for inspection.
class Material : public Object {
 public:
  static Ref<Material> Create(std::string name, std::shared_ptr<const Shader> shader);
  // A copy named "<name> (Instance)" with the same shader and values.
  static Ref<Material> CreateInstance(const Material& source);
  // Marks the material destroyed: references read as empty and later writes are logged and ignored.
  static void Destroy(const Ref<Material>& material);

  const std::string& Name() const { return name_; }
  const Shader& GetShader() const { return *shader_; }
  bool IsInstance() const { return isInstance_; }

  bool HasProperty(const std::string& name) const;
  bool HasProperty(int id) const;

  // A name the shader does not declare is still stored, after a warning logged once per shader and name.
  void SetFloat(const std::string& name, float value) { Set(name, value); }
  void SetInt(const std::string& name, int value) { Set(name, value); }
  void SetColor(const std::string& name, Color value) { Set(name, value); }
  void SetVector(const std::string& name, ShaderVector value) { Set(name, value); }
  void SetFloat(int id, float value) { Set(NameFor(id), value); }
  void SetInt(int id, int value) { Set(NameFor(id), value); }
  void SetColor(int id, Color value) { Set(NameFor(id), value); }
  void SetVector(int id, ShaderVector value) { Set(NameFor(id), value); }

  // The stored value, or zero (clear for colours) when never set or of another type.
  float GetFloat(const std::string& name) const;
  int GetInt(const std::string& name) const;
  Color GetColor(const std::string& name) const;
  ShaderVector GetVector(const std::string& name) const;
  float GetFloat(int id) const { return GetFloat(NameFor(id)); }
  int GetInt(int id) const { return GetInt(NameFor(id)); }
  Color GetColor(int id) const { return GetColor(NameFor(id)); }

  // Every value set, by name.
  const std::map<std::string, ShaderValue>& Values() const { return values_; }
  bool WasSet(const std::string& name) const { return values_.count(name) != 0; }

  Material(std::string name, std::shared_ptr<const Shader> shader, bool isInstance);

 private:
  void Set(const std::string& name, ShaderValue value);
  std::string NameFor(int id) const;
  template <class T>
  T Get(const std::string& name) const;

  std::string name_;
  std::shared_ptr<const Shader> shader_;
  bool isInstance_;
  std::map<std::string, ShaderValue> values_;
};

}  // namespace platform::render
