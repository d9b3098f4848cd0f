/*
 * Turns property names into integer ids by hashing and records each name for reverse lookup.
 * Global floats sit in the same per-device state but are keyed by name, not by id.
 */
#include "platform/render/Shader.h"

#include <cstdint>
#include <map>

#include "platform/engine/DeviceLocal.h"

namespace platform::render {
namespace {

struct ShaderState {
  std::map<int, std::string> names;
  std::map<std::string, float> globalFloats;
};

DeviceLocal<ShaderState> state;

// FNV-1a, 32 bits: fixed, so ids agree across devices and runs.
int Hash(const std::string& text) {
  std::uint32_t hash = 2166136261u;
  // Reading bytes as unsigned keeps those above 127 from being sign-extended into the high bits
  // before the xor.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace

const ShaderProperty* Shader::FindProperty(const std::string& propertyName) const {
  for (const auto& property : properties) {
    if (property.name == propertyName) return &property;
  }
  return nullptr;
}

int Shader::PropertyToID(const std::string& propertyName) {
  int id = Hash(propertyName);
  // Does nothing when the id is already present, so if two names hash alike the first one seen
  // stays.
  state->names.emplace(id, propertyName);
  return id;
}

std::string Shader::NameOfID(int id) {
  auto it = state->names.find(id);
  return it == state->names.end() ? std::string() : it->second;
}

void Shader::SetGlobalFloat(const std::string& propertyName, float value) {
  state->globalFloats[propertyName] = value;
}

float Shader::GetGlobalFloat(const std::string& propertyName) {
  auto it = state->globalFloats.find(propertyName);
  return it == state->globalFloats.end() ? 0.0f : it->second;
}

}  // namespace platform::render
