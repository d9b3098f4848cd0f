/*
 * Holds a set of named shader values apart from any material, in the same variant map that
 * Material uses. Names are not checked against a shader, so nothing is logged for an unknown one.
 */
#pragma once

#include <map>
#include <string>

#include "platform/render/Material.h"

namespace platform::render {

// Values laid over a renderer's materials without touching them.
class MaterialPropertyBlock {
 public:
  void SetFloat(const std::string& name, float value) { values_[name] = value; }
  void SetInt(const std::string& name, int value) { values_[name] = value; }
  void SetColor(const std::string& name, Color value) { values_[name] = value; }
  void SetVector(const std::string& name, ShaderVector value) { values_[name] = value; }
  // The stored float, or 0.
  float GetFloat(const std::string& name) const {
    // Unlike Material::GetFloat, this does not convert: after SetInt with 3 it returns 0, as for a
    // missing name.
    auto it = values_.find(name);
    return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : 0.0f;
  }
  bool IsEmpty() const { return values_.empty(); }
  void Clear() { values_.clear(); }
  const std::map<std::string, ShaderValue>& Values() const { return values_; }

 private:
  std::map<std::string, ShaderValue> values_;
};

}  // namespace platform::render
