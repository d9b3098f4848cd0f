/*
 * Loads shape colours from JSON and works out which one a renderer or particle system is drawn in.
 * Load goes through plain string records first, then parses each colour so that an error can name
 * the file. ColourOf tries shader values, then names, and finally runs the blends over the result.
 * Its name argument is filled in whether or not a colour is found.
 */
#include "platform/window/ShapePalette.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/engine/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RichText.h"

namespace platform::window {
namespace {

constexpr std::string_view INSTANCE_SUFFIX = " (Instance)";
constexpr std::string_view CLONE_SUFFIX = "(Clone)";

// A blend as the JSON spells it, colours still text; Members pairs each key with the field it
// fills.
struct BlendRecord {
  std::string property;
  std::optional<std::string> from;
  std::string to;
  std::string turn;

  template <class V>
  void Members(V& v) {
    v("property", property);
    v("from", from);
    v("to", to);
    v("turn", turn);
  }
};

struct PaletteRecord {
  OrderedMap<std::string, std::string> colours;
  std::vector<BlendRecord> blends;

  template <class V>
  void Members(V& v) {
    v("colours", colours);
    v("blends", blends);
  }
};

// Strips one suffix at most, so "Ball (Instance)" becomes "Ball". The result points into the
// caller's characters and must not outlive them.
std::string_view WithoutSuffix(std::string_view name, std::string_view suffix) {
  if (name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
    name.remove_suffix(suffix.size());
  return name;
}

Color ParseColour(const std::string& text, const std::filesystem::path& file) {
  auto colour = ui::RichText::ParseColor(text);
  if (!colour) throw std::runtime_error(file.string() + ": '" + text + "' is not a colour");
  return *colour;
}

// Null when the property is missing and also when it holds another type, so a float stored under a
// colour's name counts as not set.
template <class T>
const T* ValueIn(const std::map<std::string, render::ShaderValue>& values, const std::string& name) {
  auto it = values.find(name);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

ShapePalette ShapePalette::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the shape colours " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  PaletteRecord record;
  // Only the JSON step is wrapped; ParseColour puts the file's name in its own errors.
  try {
    record = FromJsonText<PaletteRecord>(text.str());
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + " is not valid: " + error.what());
  }
  ShapePalette palette;
  for (const auto& [name, colour] : record.colours) palette.SetColour(name, ParseColour(colour, file));
  // File order is kept, because each blend may start from the result of the one before.
  for (const auto& blend : record.blends) {
    palette.AddBlend({blend.property, blend.from ? std::optional(ParseColour(*blend.from, file)) : std::nullopt,
                      ParseColour(blend.to, file), blend.turn});
  }
  return palette;
}

std::optional<Color> ShapePalette::Named(std::string_view name) const {
  // The map's std::less<> lets a string_view be looked up without building a string.
  auto it = colours_.find(name);
  return it == colours_.end() ? std::nullopt : std::optional(it->second);
}

std::optional<Color> ShapePalette::ColourOf(const render::Renderer& renderer, std::string& name) const {
  const auto shared = renderer.SharedMaterial();
  const render::Material* material = shared ? shared.Get() : nullptr;
  render::MaterialPropertyBlock block;
  // Without a property block this stays empty, and each lookup below falls through to the
  // material.
  if (renderer.HasPropertyBlock()) renderer.GetPropertyBlock(block);
  // The block wins over the material property by property. The pointers returned lead into either
  // one, so they are good only while both live.
  const auto value = [&]<class T>(const std::string& property) -> const T* {
    if (const T* over = ValueIn<T>(block.Values(), property)) return over;
    return material ? ValueIn<T>(material->Values(), property) : nullptr;
  };

  std::optional<Color> colour;
  for (const char* property : {"_BaseColor", "_EmissionColor"}) {
    if (const Color* set = value.operator()<Color>(property)) {
      colour = *set;
      break;
    }
  }
  const std::string_view objectName = WithoutSuffix(renderer.GetSceneObject().Name(), CLONE_SUFFIX);
  // The material's name is preferred, and name keeps it even if the object's name supplies the
  // colour below.
  name = material ? std::string(WithoutSuffix(material->Name(), INSTANCE_SUFFIX)) : std::string(objectName);
  if (!colour) colour = Named(name);
  if (!colour && material) colour = Named(objectName);
  for (const ColourBlend& blend : blends_) {
    const float* amount = value.operator()<float>(blend.property);
    // A blend with its own from can colour a renderer that had none; one without needs a colour to
    // start from.
    if (!amount || !(blend.from || colour)) continue;
    const float* turn = blend.turn.empty() ? nullptr : value.operator()<float>(blend.turn);
    const float weight = turn ? std::clamp(*turn, 0.0f, 1.0f) : 1.0f;
    // With amount 0.8, a turn of 1 gives 0.8, a turn of 0 gives 0.2, and a turn of 0.5 gives 0.5
    // whatever the amount.
    colour = Color::Lerp(blend.from ? *blend.from : *colour, blend.to, weight * *amount + (1 - weight) * (1 - *amount));
  }
  return colour;
}

std::optional<Color> ShapePalette::ColourOf(const render::ParticleSystem& system, std::string& name) const {
  name = system.Config().name;
  if (auto colour = Named(name)) return colour;
  return Named(WithoutSuffix(system.GetSceneObject().Name(), CLONE_SUFFIX));
}

}  // namespace platform::window
