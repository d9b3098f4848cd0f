#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"

namespace platform::render {
class Renderer;
class ParticleSystem;
}  // namespace platform::render

namespace platform::window {

// A shader float that moves a shape's colour towards `to` (from `from`, or from the colour found so far).
// A `turn` float, when named and set, turns the blend around as it goes from 1 down to 0 (a swap of two
// colours across the shape, drawn as their mix).
struct ColourBlend {
  std::string property;
  std::optional<Color> from;
  Color to;
  std::string turn;
};

// The colours shapes are drawn in, since a stand-in material has no texture to show: a renderer takes the
// colour value its property block or material holds ("_BaseColor", else "_EmissionColor"), else the colour
// of its material's name, else of its object's name; then each blend whose float is set applies, in order.
class ShapePalette {
 public:
  // Reads {"colours": {NAME: "#RRGGBB[AA]"}, "blends": [{"property", "from", "to", "turn"}]}. Throws
  // std::runtime_error naming the file when it cannot be read or holds a bad colour.
  static ShapePalette Load(const std::filesystem::path& file);

  void SetColour(const std::string& name, Color colour) { colours_[name] = colour; }
  void AddBlend(ColourBlend blend) { blends_.push_back(std::move(blend)); }

  // Empty when nothing gives the renderer a colour; `name` then says by which name it was looked for.
  std::optional<Color> ColourOf(const render::Renderer& renderer, std::string& name) const;
  // By the system's name, else its object's.
  std::optional<Color> ColourOf(const render::ParticleSystem& system, std::string& name) const;
  std::optional<Color> Named(std::string_view name) const;

 private:
  std::map<std::string, Color, std::less<>> colours_;
  std::vector<ColourBlend> blends_;
};

}  // namespace platform::window
