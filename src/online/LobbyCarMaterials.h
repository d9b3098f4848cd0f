#pragma once

#include <vector>

#include "app/common/PlayerColor.h"
#include "platform/engine/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

class PlayerCarMaterialHolder;

// Colours the lobby or garage car: the body in the driver's colour, the turret in the other.
class LobbyCarMaterials : public platform::Component {
 public:
  static constexpr const char* PLAYER_COLOR_SWAP = "_PlayerColorSwap";
  static constexpr const char* TEXTURE_CONTRAST = "_TextureContrast";
  static constexpr const char* HAS_EMISSIVE = "_HasEmissive";
  static constexpr const char* BLEND_GREYED_OUT_FACTOR = "_BlendGreyedOutFactor";

  std::vector<platform::Ref<platform::render::MeshRenderer>> turretMeshes;
  platform::Ref<platform::render::MeshRenderer> carBase;
  platform::Ref<platform::render::MeshRenderer> carAccessories;
  platform::Ref<PlayerCarMaterialHolder> _carMaterialHolder;
  platform::Ref<platform::render::Material> definedTurretMaterial;
  platform::Ref<platform::render::Material> definedCarMaterial;
  platform::Ref<platform::render::Material> definedAccessoriesMaterial;
  // Greyed out: the car of a garage box not yet bought.
  bool disabledTexture = false;

  void Refresh(bool isLocalPlayerDriver, PlayerColor localPlayerColor);

 private:
  void SetColor(const platform::Ref<platform::render::Material>& material, PlayerColor color) const;
};
