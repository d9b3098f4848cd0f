/*
 * Builds materials and reads and writes their named values on top of a shared, read-only shader.
 * Writes by name or by id meet in Set, which refuses a destroyed material and stores the value in
 * one map; reads look in that same map and never ask the shader for a default. Ids are turned into
 * names first, so both ways reach the same entry.
 */
#include "platform/render/Material.h"

#include <stdexcept>

#include "platform/engine/Device.h"
#include "platform/engine/UnknownNameLog.h"

namespace platform::render {

Material::Material(std::string name, std::shared_ptr<const Shader> shader, bool isInstance)
    : name_(std::move(name)), shader_(std::move(shader)), isInstance_(isInstance) {
  // The message uses name_ because the parameter has been moved from. Refusing null here lets the
  // other methods dereference shader_ unchecked.
  if (!shader_) throw std::invalid_argument("Material '" + name_ + "' : a material needs a shader");
}

Ref<Material> Material::Create(std::string name, std::shared_ptr<const Shader> shader) {
  return Ref<Material>(std::make_shared<Material>(std::move(name), std::move(shader), false));
}

Ref<Material> Material::CreateInstance(const Material& source) {
  auto copy = std::make_shared<Material>(source.name_ + " (Instance)", source.shader_, true);
  // Copied straight into the map rather than through Set, so undeclared names are not reported
  // again. Later writes to either material leave the other alone.
  copy->values_ = source.values_;
  return Ref<Material>(std::move(copy));
}

void Material::Destroy(const Ref<Material>& material) {
  if (material) material->MarkDestroyed();
}

bool Material::HasProperty(const std::string& name) const {
  return shader_->FindProperty(name) != nullptr;
}

bool Material::HasProperty(int id) const {
  for (const auto& property : shader_->properties) {
    if (Shader::PropertyToID(property.name) == id) return true;
  }
  return false;
}

// Prefers the shader's own property, then the name known for the id, then a made-up key: a
// nameless id 7 is stored under "#7".
std::string Material::NameFor(int id) const {
  for (const auto& property : shader_->properties) {
    if (Shader::PropertyToID(property.name) == id) return property.name;
  }
  std::string name = Shader::NameOfID(id);
  return name.empty() ? "#" + std::to_string(id) : name;
}

void Material::Set(const std::string& name, ShaderValue value) {
  if (IsDestroyed()) {
    Device::Current().GetLog().Error("Material::Set : '" + name_ + "' is destroyed; '" + name + "' not written");
    return;
  }
  if (!HasProperty(name)) LogUnknownOnce("shader property", shader_->name + "." + name, "Material::Set");
  // Replaces the held type as well as the value: an int written over a float leaves an int.
  values_[name] = value;
}

template <class T>
T Material::Get(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return T{};
  if (const T* typed = std::get_if<T>(&it->second)) return *typed;
  return T{};
}

float Material::GetFloat(const std::string& name) const {
  auto it = values_.find(name);
  // An int is widened here because Get matches the exact type and would give 0.
  if (it != values_.end() && std::holds_alternative<int>(it->second))
    return static_cast<float>(std::get<int>(it->second));
  return Get<float>(name);
}
int Material::GetInt(const std::string& name) const {
  auto it = values_.find(name);
  if (it != values_.end() && std::holds_alternative<float>(it->second))
    return static_cast<int>(std::get<float>(it->second));
  return Get<int>(name);
}
Color Material::GetColor(const std::string& name) const {
  return Get<Color>(name);
}
ShaderVector Material::GetVector(const std::string& name) const {
  return Get<ShaderVector>(name);
}

}  // namespace platform::render
