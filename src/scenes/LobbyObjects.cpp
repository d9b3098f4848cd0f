/*
 * Builds the lobby in code: the 3D stage with its camera and car, the canvas with its tabs, the
 * garage carousel, and the contents of the selection, pairing and popup screens. BuildLobbyObjects
 * is the main path: it registers the car templates, builds the tree under an inactive root, stores
 * the parts in LobbyManager and then activates the root. Cars are made later from templates by
 * BuildLobbyCar. FillLobbyScreens is a separate path for screens that the ScreensManager already
 * owns. Settings come from LobbyConfig, which is checked when loaded from a file and again before
 * building.
 */
#include "scenes/LobbyObjects.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "app/screens/ScreensManager.h"
#include "app/ui/SpriteButtonColorPicker.h"
#include "combat/PlayerCarMaterialHolder.h"
#include "online/BlankOrColoredGarageItems.h"
#include "online/CharacterSelectionScreen.h"
#include "online/FriendsScreen.h"
#include "online/HighScoreBackgroundHandler.h"
#include "online/LobbyCarMaterials.h"
#include "online/LobbyCarPortrait.h"
#include "online/LobbyCarPortraitsHandler.h"
#include "online/LobbyCarStateHandler.h"
#include "online/LobbyCurrencyDisplay.h"
#include "online/LobbyMainButton.h"
#include "online/LobbyManager.h"
#include "online/LobbyRotateCamera.h"
#include "online/LobbyScreenManager.h"
#include "online/LobbySprites.h"
#include "online/LobbyViewUIController.h"
#include "online/MateProfile.h"
#include "online/PairingScreenHandler.h"
#include "online/PlayerJoinedPopup.h"
#include "online/PlayerProfile.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/json/Json.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "progression/GarageCarConfigs.h"
#include "progression/GarageCarPickerController.h"
#include "progression/GarageCarView.h"
#include "progression/GarageViewUIController.h"
#include "progression/LeaderboardBracketDefinitionsConfig.h"
#include "progression/LeaderboardBracketHandler.h"
#include "progression/LeaderboardEntryHandler.h"
#include "progression/LeaderboardMockData.h"
#include "progression/LeaderboardViewUIController.h"
#include "progression/LobbyCarLoader.h"
#include "progression/SelectCarButton.h"
#include "scenes/FriendsScreenObjects.h"
#include "scenes/MissionTabObjects.h"
#include "scenes/UiBuild.h"

using platform::Ref;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;
namespace ui = platform::ui;
namespace render = platform::render;

namespace {

// Canvases with a higher sorting order draw over this one.
constexpr int LOBBY_CANVAS_ORDER = 0;

using UiBuild::Placed;
using UiBuild::Rect;
using UiBuild::Sprite;

// Shortens UiBuild::Label for this code by fixing the size at 600 by 100. Texts that need another
// size call UiBuild::Label directly.
Ref<ui::Text> Label(const std::string& name, const Ref<SceneObject>& parent, Vector2 anchor,
                    const std::string& text = {}) {
  return UiBuild::Label(name, parent, anchor, {600, 100}, text);
}

// For show only: the image lets touches through, so it can lie on a button without blocking it.
Ref<ui::Image> Picture(const std::string& name, const Ref<SceneObject>& parent, Vector2 anchor, Vector2 size) {
  auto image = Placed(name, parent, anchor, size)->AddComponent<ui::Image>();
  image->raycastTarget = false;
  return image;
}

// Pass labelOut when the caption has to change later, as it receives the button's text. With null
// the caption stays reachable just through the button's children.
Ref<ui::Button> MakeButton(const std::string& name, const Ref<SceneObject>& parent, Vector2 anchor,
                           const std::string& text, Ref<ui::Text>* labelOut = nullptr, Vector2 size = {300, 120}) {
  return UiBuild::Button(name, parent, anchor, size, text, labelOut);
}

// Reads an array such as [0, 1.5, 2] as x 0, y 1.5 and z 2. An array of any other length throws,
// with the key's name in the message.
Vector3 ReadVector(const platform::Json& json, const char* name) {
  const auto& value = json.at(name);
  if (!value.is_array() || value.size() != 3) throw std::invalid_argument(std::string(name) + " must hold 3 numbers");
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// The states differ by suffix alone, so the prefix "LobbyHead_Bob_Blue" gives
// "LobbyHead_Bob_Blue_Ready" for the ready head.
void FillHeadSprites(PlayerLobbyHeadSprites& set, const std::string& prefix) {
  set.disconnected = Sprite(prefix + "_Disconnected");
  set.ready = Sprite(prefix + "_Ready");
  set.normal = Sprite(prefix + "_Normal");
  set.carReady = Sprite(prefix + "_CarReady");
}

// Runs for the lobby root and again for each lobby car, because each of them carries a
// LobbySprites component of its own.
void FillLobbySprites(LobbySprites& sprites) {
  FillHeadSprites(sprites.blueBoyHeadSprites, "LobbyHead_Bob_Blue");
  FillHeadSprites(sprites.blueGirlHeadSprites, "LobbyHead_Alice_Blue");
  FillHeadSprites(sprites.pinkGirlHeadSprites, "LobbyHead_Alice_Pink");
  FillHeadSprites(sprites.pinkBoyHeadSprites, "LobbyHead_Bob_Pink");
  // These braced lists are assigned by position. Their order has to follow the order of the
  // members in LobbySprites, or sprites of the same type swap places without a compile error.
  sprites.carBubbleSprites = {Sprite("CarBubble_Blue"), Sprite("CarBubble_BlueKick"), Sprite("CarBubble_Pink"),
                              Sprite("CarBubble_PinkKick"), Sprite("CarBubble_Add")};
  sprites.backgroundSprites = {Sprite("LobbyBackground_Blue"), Sprite("LobbyBackground_Pink"),
                               Sprite("LobbyBackground_AddPlayer")};
  sprites.bubbleSprites = {Sprite("LobbyBubble_Blue"), Sprite("LobbyBubble_Pink"), Sprite("LobbyBubble_None")};
  sprites.buttonSprites = {Sprite("LobbyButton_Normal"), Sprite("LobbyButton_Pressed")};
}

// Declares its properties by the constants of LobbyCarMaterials, the component that receives the
// materials made from it, so both sides use the same names.
std::shared_ptr<const render::Shader> CarShader() {
  return std::make_shared<render::Shader>(render::Shader{"Qyr/LobbyCar",
                                                         {{LobbyCarMaterials::PLAYER_COLOR_SWAP},
                                                          {LobbyCarMaterials::TEXTURE_CONTRAST},
                                                          {LobbyCarMaterials::HAS_EMISSIVE},
                                                          {LobbyCarMaterials::BLEND_GREYED_OUT_FACTOR}}});
}

std::shared_ptr<const render::Shader> BoxShader() {
  return std::make_shared<render::Shader>(render::Shader{"Qyr/GarageBox", {{BlankOrColoredGarageItems::SATURATION}}});
}

// The renderer gets the shared material itself, so a property changed on that material shows on
// each renderer that uses it.
Ref<render::MeshRenderer> Mesh(const std::string& name, const Ref<SceneObject>& parent,
                               const Ref<render::Material>& material) {
  auto renderer = SceneObject::Create(name, parent)->AddComponent<render::MeshRenderer>();
  renderer->SetSharedMaterial(material);
  return renderer;
}

// Makes one touchable portrait with three sprite renderers: bubble and head on child objects, and
// a kick sprite with a collider of its own. The sprites themselves are not chosen here.
Ref<LobbyCarPortrait> Portrait(const std::string& name, const Ref<SceneObject>& parent, Vector3 position,
                               const Ref<LobbySprites>& sprites, const LobbyConfig& config) {
  auto object = SceneObject::Create(name, parent);
  // The portraits handler looks for touches on this layer alone, so an object left on another
  // layer could not be hit.
  object->SetLayer(LOBBY_PORTRAITS_LAYER);
  object->GetTransform().SetLocalPosition(position);
  object->AddComponent<platform::physics::BoxCollider>()->size = {0.6f, 0.6f, 0.1f};
  auto portrait = object->AddComponent<LobbyCarPortrait>();
  portrait->_lobbySprites = sprites;
  portrait->_inviteBubbleScale = config.inviteBubbleScale;
  portrait->_headBubbleScale = config.headBubbleScale;
  portrait->_bubble = SceneObject::Create("Bubble", object)->AddComponent<render::SpriteRenderer>();
  portrait->_head = SceneObject::Create("Head", object)->AddComponent<render::SpriteRenderer>();
  // The kick sprite sits in front of the portrait, towards the camera, so that a touch on it hits it first.
  auto kick = SceneObject::Create("Kick", object);
  kick->SetLayer(LOBBY_PORTRAITS_LAYER);
  // The portrait's collider reaches from z -0.05 to 0.05 and this one from -0.225 to -0.175. The
  // lobby camera stands at z -6, so its ray meets the kick collider first. Making the portrait
  // much deeper would undo that.
  kick->GetTransform().SetLocalPosition({0, 0, -0.2f});
  kick->AddComponent<platform::physics::BoxCollider>()->size = {0.5f, 0.5f, 0.05f};
  portrait->_kick = kick->AddComponent<render::SpriteRenderer>();
  // Starts hidden. An inactive object's collider takes no hits, so until it is shown a touch there
  // reaches the portrait.
  kick->SetActive(false);
  return portrait;
}

// Fills the root of a new lobby car. Whole holds the car and its box, and the portraits stand
// beside it. The components on the root refer to each other and to these children, so meshes and
// materials are made before the fields that point at them, and the state handler is wired last.
void BuildLobbyCar(SceneObject& root, const LobbyConfig& config) {
  auto rootRef = Ref<SceneObject>::FromThis(&root);
  auto sprites = root.AddComponent<LobbySprites>();
  FillLobbySprites(*sprites);
  auto state = root.AddComponent<LobbyCarStateHandler>();
  auto materials = root.AddComponent<LobbyCarMaterials>();
  auto holder = root.AddComponent<PlayerCarMaterialHolder>();
  auto blank = root.AddComponent<BlankOrColoredGarageItems>();

  // One shader serves body, accessories and turret, but each has its own material so that they can
  // hold different property values.
  auto carShader = CarShader();
  materials->definedCarMaterial = render::Material::Create("CarBody", carShader);
  materials->definedAccessoriesMaterial = render::Material::Create("CarAccessories", carShader);
  materials->definedTurretMaterial = render::Material::Create("CarTurret", carShader);

  auto whole = SceneObject::Create("Whole", rootRef);
  // The box is centred on Whole, so it reaches 1 to each side, 0.6 up and down and 1.5 to the
  // front and back.
  whole->AddComponent<platform::physics::BoxCollider>()->size = {2, 1.2f, 3};
  auto car = SceneObject::Create("Car", whole);
  materials->carBase = Mesh("Body", car, materials->definedCarMaterial);
  materials->carAccessories = Mesh("Accessories", car, materials->definedAccessoriesMaterial);
  materials->turretMeshes = {Mesh("Turret", car, materials->definedTurretMaterial)};
  materials->_carMaterialHolder = holder;
  // The holder gets the same renderers as LobbyCarMaterials, so both components act on the same
  // meshes. These lines must follow the Mesh calls, or they would copy empty handles.
  holder->_carMeshes = {materials->carBase, materials->carAccessories};
  holder->_turretMeshes = materials->turretMeshes;
  auto rotate = whole->AddComponent<LobbyRotateCamera>();
  // The rotator sits with the collider on Whole but is given the Car child, which leaves the box
  // outside what it is handed.
  rotate->car = car;
  rotate->_turnSpeed = config.turnSpeed;

  auto box = SceneObject::Create("Box", whole);
  // The box material is created per car, so a saturation set on one car's box does not show on
  // another's.
  blank->boxMeshes = {Mesh("BoxMesh", box, render::Material::Create("GarageBox", BoxShader()))};
  blank->lobbyCarMaterials = materials;
  // The car starts unboxed, and the state handler below is given both objects so that it can swap
  // them.
  box->SetActive(false);

  // Parented to the root and not to Whole, so moving or turning Whole leaves the portraits where
  // they are.
  auto portraitsObject = SceneObject::Create("Portraits", rootRef);
  auto portraits = portraitsObject->AddComponent<LobbyCarPortraitsHandler>();
  // A layer mask has one bit per layer: layer 8, for example, would give 1 << 8 = 256.
  portraits->_mask = {1 << LOBBY_PORTRAITS_LAYER};
  // The colliders are 0.6 wide, so at x -0.6 and 0.6 they cover -0.9 to -0.3 and 0.3 to 0.9 and
  // leave a gap between them.
  portraits->_driver = Portrait("DriverPortrait", portraitsObject, {-0.6f, 1.6f, 0}, sprites, config);
  portraits->_shooter = Portrait("ShooterPortrait", portraitsObject, {0.6f, 2.0f, 0}, sprites, config);

  state->_blankOrColoredGarageItems = blank;
  state->_lobbyCarPortraitsHandler = portraits;
  state->_lobbyCarMaterials = materials;
  state->_carTransform = car;
  state->_boxTransform = box;
  state->_wholeTransform = whole;
  state->_ownedCarPosition = config.ownedCarPosition;
  state->_boxedCarPosition = config.boxedCarPosition;
  state->_boxPosition = config.boxPosition;
}

// Creates a tab and lists it with the screen manager under its type. Objects outside the canvas
// that belong to the same screen have to be added to that list separately, as the stage car and
// the garage slider are.
Ref<SceneObject> Tab(const std::string& name, const Ref<SceneObject>& screen, LobbyScreenManager& manager,
                     LobbyScreenType type) {
  auto tab = Rect(name, screen);
  manager._screens[type]._screenElements.push_back(tab);
  // The lobby tab alone starts visible, so the tabs do not cover one another before the first
  // switch.
  tab->SetActive(type == LobbyScreenType::Lobby);
  return tab;
}

constexpr const char* LEADERBOARD_ENTRY = "LeaderboardEntry";
constexpr float LEADERBOARD_WIDTH = 1000;

// A rectangle hung from its parent's top edge that grows downwards with its rows.
Ref<ui::VerticalLayoutGroup> Column(const std::string& name, const Ref<SceneObject>& parent, float spacing) {
  auto object = SceneObject::Create(name, parent);
  auto rect = object->AddComponent<ui::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0.5f, 1};
  rect->pivot = {0.5f, 1};
  // The height of 0 is a starting value. The layout group below sets it from the rows, so a height
  // written here would not last.
  rect->sizeDelta = {LEADERBOARD_WIDTH, 0};
  auto group = object->AddComponent<ui::VerticalLayoutGroup>();
  group->spacing = spacing;
  group->fitHeightToChildren = true;
  return group;
}

// Runs on the root of each new leaderboard row. Anchors are fractions of the row: 0.06 of a width
// of 1000 puts the badge 60 from the left edge. Changing LEADERBOARD_WIDTH moves the anchors along
// but leaves the children's sizes as they are.
void BuildLeaderboardEntry(SceneObject& root) {
  auto rect = root.AddComponent<ui::RectTransform>();
  rect->sizeDelta = {LEADERBOARD_WIDTH, 120};
  auto row = root.AddComponent<LeaderboardEntryHandler>();
  row->_backgroundImage = root.AddComponent<ui::Image>();
  row->_backgroundImage->raycastTarget = false;
  auto self = Ref<SceneObject>::FromThis(&root);
  row->_badgeImage = Picture("Badge", self, {0.06f, 0.5f}, {90, 90});
  row->_buttonImage = Picture("Button", self, {0.92f, 0.5f}, {120, 90});
  row->_rankPositionText = UiBuild::Label("Rank", self, {0.16f, 0.5f}, {100, 100}, "");
  row->_playerNamesText = UiBuild::Label("Names", self, {0.45f, 0.5f}, {450, 100}, "");
  row->_scoreText = UiBuild::Label("Score", self, {0.77f, 0.5f}, {200, 100}, "");
}

}  // namespace

// One section per bracket, best first, each a banner over its rows.
void BuildLeaderboardContent(const Ref<SceneObject>& tab, LeaderboardViewUIController& view) {
  // Templates are registered per engine, so the check lets the content be built again on an engine
  // that already has the row.
  auto& engine = tab->GetEngine();
  if (!engine.HasTemplate(LEADERBOARD_ENTRY)) engine.RegisterTemplate(LEADERBOARD_ENTRY, BuildLeaderboardEntry);
  view._leaderboardBracketDefinitionsConfig =
      std::make_shared<const LeaderboardBracketDefinitionsConfig>(LeaderboardBracketDefinitionsConfig::LoadDefault());
  view._leaderboardMockData = std::make_shared<const LeaderboardMockData>(LeaderboardMockData::LoadDefault());
  // Kept modifiable while the loop below adds the sprites of each bracket, and given to the view
  // afterwards.
  auto assets = std::make_shared<LeaderboardAssetsConfig>();
  assets->LeaderboardEntryBackgroundRandom = Sprite("LeaderboardEntry_Random");
  assets->LeaderboardEntryBackgroundDuo = Sprite("LeaderboardEntry_Duo");

  auto scrollObject = Placed("ScrollView", tab, {0.5f, 0.45f}, {LEADERBOARD_WIDTH, 1400});
  auto scroll = scrollObject->AddComponent<ui::ScrollRect>();
  // The list scrolls up and down only, as its columns are exactly as wide as the scroll view.
  scroll->horizontal = false;
  auto viewport = Rect("Viewport", scrollObject);
  // The mask takes its shape from a graphic on the same object, so this image is needed even
  // though it holds no sprite and takes no touches.
  viewport->AddComponent<ui::Image>()->raycastTarget = false;
  viewport->AddComponent<ui::Mask>();
  scroll->viewport = viewport->GetComponent<ui::RectTransform>();
  // Inside the viewport, so that the mask clips what scrolls out of it. The spacing of 40
  // separates the sections, while the 10 used further down separates the parts within a section.
  auto content = Column("Content", viewport, 40);
  scroll->content = content->GetComponent<ui::RectTransform>();
  view._scrollRect = scroll;

  // The column stacks its children in the order they are created, so the order of
  // ALL_LEADERBOARD_BRACKETS decides which section is on top.
  for (LeaderboardBracket bracket : ALL_LEADERBOARD_BRACKETS) {
    // The enumerator's name ends all three sprite names, so renaming an enumerator also changes
    // which sprites are asked for.
    std::string name = platform::EnumToString(bracket);
    assets->LeaderboardAssets[bracket] = {Sprite("LeaderboardBanner_" + name), Sprite("LeaderboardBadge_" + name),
                                          Sprite("LeaderboardButton_" + name)};
    auto section = Column("Section", content->GetSceneObjectRef(), 10)->GetSceneObjectRef();
    auto handler = section->AddComponent<LeaderboardBracketHandler>();
    auto banner = Placed("Banner", section, {0.5f, 1}, {LEADERBOARD_WIDTH, 150});
    handler->_bannerImage = banner->AddComponent<ui::Image>();
    handler->_bannerImage->raycastTarget = false;
    handler->_badgeImage = Picture("Badge", banner, {0.1f, 0.5f}, {130, 130});
    handler->_bracketText = Label("Text", banner, {0.5f, 0.5f});
    handler->_leaderboardEntryPrefab = LEADERBOARD_ENTRY;
    // Starts without rows. It is a column of its own so that rows can be added or removed without
    // touching the banner above them.
    handler->_leaderboardEntryParent = Column("Entries", section, 10)->GetSceneObjectRef();
    view._leaderboardBracketHandlers[bracket] = handler;
  }
  // ApplyTheme comes last because by then the view has its assets and the handler of each bracket.
  view._leaderboardAssetsConfig = assets;
  view.ApplyTheme();
}

namespace {

// Builds the two profile panels side by side, at 0.3 and 0.7 of the tab's width, and gives both
// the same LobbySprites. The mate's panel has more parts, since it can also be pressed and can
// offer to kick the mate.
void BuildProfiles(const Ref<SceneObject>& tab, const Ref<LobbySprites>& sprites, LobbyManager& lobby,
                   const LobbyConfig& config) {
  auto playerObject = Placed("PlayerProfile", tab, {0.3f, 0.35f}, {400, 400});
  auto background = playerObject->AddComponent<ui::Image>();
  auto player = playerObject->AddComponent<PlayerProfile>();
  player->_lobbySprites = sprites;
  player->background = background;
  player->_head = Picture("Head", playerObject, {0.5f, 0.5f}, {250, 250});
  player->_bubble = Picture("Bubble", playerObject, {0.5f, 0.9f}, {380, 100});
  player->bubbleText = Label("BubbleText", playerObject, {0.5f, 0.9f});
  lobby._playerProfile = player;

  auto mateObject = Placed("MateProfile", tab, {0.7f, 0.35f}, {400, 400});
  auto mateBackground = mateObject->AddComponent<ui::Image>();
  // Kept in no field here, so code that needs this button has to look it up on the mate's object.
  mateObject->AddComponent<ui::Button>();
  auto mate = mateObject->AddComponent<MateProfile>();
  mate->_lobbySprites = sprites;
  mate->_background = mateBackground;
  mate->_sideRectangle = Picture("SideRectangle", mateObject, {0.0f, 0.5f}, {20, 400});
  mate->_head = Picture("Head", mateObject, {0.5f, 0.5f}, {250, 250});
  mate->_bubble = Picture("Bubble", mateObject, {0.5f, 0.9f}, {380, 100});
  mate->_bubbleText = Label("BubbleText", mateObject, {0.5f, 0.9f});
  mate->_noMateSideColor = platform::Color{0.5f, 0.5f, 0.5f, 1};
  mate->_mateSideColor = platform::Color::White();
  mate->_addFriendTextColor = platform::Color::White();
  mate->_disconnectedBubbleColorAlpha = config.disconnectedBubbleColorAlpha;
  // The button sits in a panel of its own, so that showing or hiding the panel switches the button
  // with it. It starts hidden.
  auto kickPanel = Placed("KickPanel", mateObject, {0.5f, 0.2f}, {300, 120});
  mate->_kickPanel = kickPanel;
  mate->_kickButton = MakeButton("KickButton", kickPanel, {0.5f, 0.5f}, "KICK");
  kickPanel->SetActive(false);
  lobby._mateProfile = mate;
}

// A menu button drawn in the local player's colour.
void InPlayerColor(ui::Button& button) {
  // Each entry holds a colour with its normal and its pressed sprite, in that order.
  button.GetSceneObject().AddComponent<SpriteButtonColorPicker>()->spriteData = {
      {PlayerColor::Blue, Sprite("LobbyButton_Blue"), Sprite("LobbyButton_Blue_Pressed")},
      {PlayerColor::Pink, Sprite("LobbyButton_Pink"), Sprite("LobbyButton_Pink_Pressed")}};
}

// LobbyMainButton sits on the surrounding area and not on one of the buttons, so it stays active
// while it hides or shows them.
void BuildMainButton(const Ref<SceneObject>& tab, LobbyManager& lobby) {
  auto object = SceneObject::Create("MainButtonArea", tab);
  // The area fills the tab, so the anchors of its children are fractions of the whole tab.
  object->AddComponent<ui::RectTransform>()->StretchToParent();
  auto button = object->AddComponent<LobbyMainButton>();
  Ref<ui::Text> label;
  // This button, the waiting button and the away panel share the anchor {0.5, 0.1} and the size
  // 500 by 150. They are alternatives for one spot, and showing two at once would stack them.
  button->_mainButtonContainer =
      MakeButton("MainButton", object, {0.5f, 0.1f}, "", &label, {500, 150})->GetSceneObjectRef();
  button->_buttonText = label;
  button->_topText = Label("TopText", object, {0.5f, 0.2f}, "SHARE YOUR CODE WITH A FRIEND");
  button->_lightning = Picture("Lightning", object, {0.35f, 0.1f}, {80, 80})->GetSceneObjectRef();
  button->_star = Picture("Star", object, {0.65f, 0.1f}, {80, 80})->GetSceneObjectRef();
  button->_waitingForMate =
      MakeButton("WaitingForMate", object, {0.5f, 0.1f}, "WAITING FOR YOUR MATE", nullptr, {500, 150})
          ->GetSceneObjectRef();
  // A plain image with a label, without a Button, so there is nothing to press while the mate is
  // away.
  auto away = Placed("MateDisconnected", object, {0.5f, 0.1f}, {500, 150});
  away->AddComponent<ui::Image>()->raycastTarget = false;
  Label("Label", away, {0.5f, 0.5f}, "YOUR MATE IS AWAY");
  button->_mateDisconnected = away;
  lobby._lobbyMainButton = button;
}

}  // namespace

// Each check is negated, as in !(x > 0), so that a NaN fails it and throws as well.
void LobbyConfig::Validate() const {
  if (!(disconnectedBubbleColorAlpha >= 0 && disconnectedBubbleColorAlpha <= 1)) {
    throw std::invalid_argument("LobbyConfig: disconnectedBubbleColorAlpha must be within 0..1");
  }
  if (!(inviteBubbleScale > 0) || !(headBubbleScale > 0)) {
    throw std::invalid_argument("LobbyConfig: the bubble scales must be above 0");
  }
  // A speed of 0 is accepted here, unlike a bubble scale of 0.
  if (!(turnSpeed >= 0)) throw std::invalid_argument("LobbyConfig: turnSpeed must not be negative");
}

// Reads the whole file, parses it and fills the config key by key. Values are read with at(), so a
// missing key fails instead of silently keeping a default.
LobbyConfig LobbyConfig::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::invalid_argument("LobbyConfig: cannot read " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  auto json = platform::ParseJson(text.str());
  LobbyConfig config;
  // The role is stored by its enumerator's name. A string that matches no role gives an empty
  // result and throws below, before it can be dereferenced.
  auto role = platform::EnumFromString<PlayerRole>(json.at("forceLocalPlayerToRole").get<std::string>());
  if (!role) throw std::invalid_argument("LobbyConfig: forceLocalPlayerToRole is not a role name");
  config.forceLocalPlayerToRole = *role;
  config.disconnectedBubbleColorAlpha = json.at("disconnectedBubbleColorAlpha").get<float>();
  config.inviteBubbleScale = json.at("inviteBubbleScale").get<float>();
  config.headBubbleScale = json.at("headBubbleScale").get<float>();
  config.turnSpeed = json.at("turnSpeed").get<float>();
  config.boxPosition = ReadVector(json, "boxPosition");
  config.boxedCarPosition = ReadVector(json, "boxedCarPosition");
  config.ownedCarPosition = ReadVector(json, "ownedCarPosition");
  // Checked before returning, so a caller cannot receive a config from a file with values out of
  // range.
  config.Validate();
  return config;
}

LobbyConfig LobbyConfig::LoadDefault() {
  return FromFile(VANTREL_DATA_DIR "/lobby.json");
}

void RegisterLobbyCarTemplates(platform::Engine& engine, const LobbyConfig& config, const GarageCarConfigs& cars) {
  for (const auto& car : cars.CarConfigs) {
    // Skips names that are already taken, which covers two cars with the same prefab as well as a
    // second call. The first registration stays, so a later call with another config does not
    // change those cars.
    if (engine.HasTemplate(car.LobbyPrefab)) continue;
    // Captures the config by value, because the function runs when a car is created, when the
    // caller's config may be gone.
    engine.RegisterTemplate(car.LobbyPrefab, [config](SceneObject& root) { BuildLobbyCar(root, config); });
  }
  if (!engine.HasTemplate(GARAGE_CAR_SLOT_TEMPLATE)) {
    // A slot starts as a bare object with its view component, without any car of its own.
    engine.RegisterTemplate(GARAGE_CAR_SLOT_TEMPLATE, [](SceneObject& root) { root.AddComponent<GarageCarView>(); });
  }
}

Ref<LobbyManager> BuildLobbyObjects(const Ref<SceneObject>& parent, const Ref<ScreensManager>& screensManager,
                                    const LobbyConfig& config) {
  // Repeated here because a config may also be filled in by hand, without going through FromFile.
  config.Validate();
  // The parent may be null. The engine then comes from the current device, which must be the one
  // the lobby is meant for.
  auto& engine = parent ? parent->GetEngine() : platform::Device::Current().GetEngine();
  auto cars = std::make_shared<const GarageCarConfigs>(GarageCarConfigs::LoadDefault());
  // Done before the root is activated, so the templates exist by the time a component wakes and
  // might ask for a car.
  RegisterLobbyCarTemplates(engine, config, *cars);

  // Everything wakes once its fields are set.
  auto root = SceneObject::Create("Lobby", parent);
  root->SetActive(false);
  auto lobby = root->AddComponent<LobbyManager>();
  lobby->_carConfigs = cars;
  lobby->_screensManager = screensManager;
  lobby->_forceLocalPlayerToRole = config.forceLocalPlayerToRole;
  // One set for the lobby's own panels. Both profiles get this component, while the cars bring
  // their own.
  auto sprites = root->AddComponent<LobbySprites>();
  FillLobbySprites(*sprites);

  // The lobby screen root: the 3D car and its camera, and the canvas of the five tabs.
  auto screen = SceneObject::Create("LobbyScreen", root);
  auto screenManager = screen->AddComponent<LobbyScreenManager>();
  lobby->_lobbyScreenManager = screenManager;

  auto cameraObject = SceneObject::Create("LobbyCamera", screen);
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform().SetLocalPosition({0, 1.5f, -6});
  // From height 1.5 and 6 units back, the camera looks at height 1.2, so it points slightly
  // downwards.
  cameraObject->GetTransform().LookAt({0, 1.2f, 0});
  lobby->_camera = cameraObject->AddComponent<render::Camera>();

  auto carObject = SceneObject::Create("LobbyCar", screen);
  auto loader = carObject->AddComponent<LobbyCarLoader>();
  // The stage object is itself the parent for loaded cars, so hiding it with the lobby tab hides
  // the car too.
  loader->_loadedCarParent = carObject;
  lobby->_lobbyCarLoader = loader;

  auto canvas = Rect("LobbyCanvas", screen);
  canvas->AddComponent<ui::Canvas>()->sortingOrder = LOBBY_CANVAS_ORDER;

  auto lobbyTab = Tab("LobbyTab", canvas, *screenManager, LobbyScreenType::Lobby);
  // The stage car belongs to the main tab: the garage shows its own cars, the other tabs cover the stage.
  screenManager->_screens[LobbyScreenType::Lobby]._screenElements.push_back(carObject);
  BuildProfiles(lobbyTab, sprites, *lobby, config);
  BuildMainButton(lobbyTab, *lobby);
  {
    auto buttons = Rect("ViewButtons", lobbyTab);
    auto view = buttons->AddComponent<LobbyViewUIController>();
    view->_toGarageButton = MakeButton("GarageButton", buttons, {0.1f, 0.9f}, "GARAGE");
    view->_toMissionButton = MakeButton("MissionsButton", buttons, {0.3f, 0.9f}, "MISSIONS");
    view->_toLeaderboardButton = MakeButton("LeaderboardButton", buttons, {0.5f, 0.9f}, "RANK");
    view->_toDiscordButton = MakeButton("DiscordButton", buttons, {0.7f, 0.9f}, "DISCORD");
    view->_toFriendsButton = MakeButton("FriendsButton", buttons, {0.9f, 0.9f}, "FRIENDS");
    lobby->_lobbyViewUIController = view;
    // Goes through the finished fields, so a new view button must be added to this list to get the
    // player's colour.
    for (const auto& button : {view->_toGarageButton, view->_toMissionButton, view->_toLeaderboardButton,
                               view->_toDiscordButton, view->_toFriendsButton})
      InPlayerColor(*button);
  }
  lobby->_settingsButton = MakeButton("SettingsButton", lobbyTab, {0.95f, 0.05f}, "SETTINGS", nullptr, {150, 100});
  InPlayerColor(*lobby->_settingsButton);
  {
    auto highScore = Placed("HighScore", lobbyTab, {0.5f, 0.75f}, {500, 120});
    auto handler = highScore->AddComponent<HighScoreBackgroundHandler>();
    handler->_highScoreBackground = highScore->AddComponent<ui::Image>();
    handler->_highScoreBackground->raycastTarget = false;
    handler->_duo = Sprite("HighScore_Duo");
    handler->_solo = Sprite("HighScore_Solo");
    lobby->_highScoreBackgroundHandler = handler;
    lobby->_topScoreText = Label("Score", highScore, {0.5f, 0.5f}, "0");
  }
  // Both currencies differ just in name, type and anchor. The display component is added to the
  // label's own object, and the screen manager gets a list of the displays.
  for (auto [name, type, anchor] : {std::tuple{"SoftCurrency", CurrencyType::SoftCurrency, Vector2{0.1f, 0.8f}},
                                    std::tuple{"HardCurrency", CurrencyType::HardCurrency, Vector2{0.25f, 0.8f}}}) {
    auto display = Label(name, lobbyTab, anchor, "0")->GetSceneObject().AddComponent<LobbyCurrencyDisplay>();
    display->_currencyType = type;
    screenManager->_currencyDisplays.push_back(display);
  }

  auto garageTab = Tab("GarageTab", canvas, *screenManager, LobbyScreenType::Garage);
  {
    // The carousel stands in the 3D scene with its middle at world x 0; its touch area lies between the
    // camera and the cars, so that it takes the drags before any car's own collider.
    auto pickerObject = SceneObject::Create("GarageCarPicker", screen);
    auto picker = pickerObject->AddComponent<GarageCarPickerController>();
    auto slider = SceneObject::Create("CarPickerSlider", pickerObject);
    // The slider is part of the 3D scene and not a child of the garage tab, so the tab's
    // visibility does not reach it. It has to be listed as a screen element itself.
    screenManager->_screens[LobbyScreenType::Garage]._screenElements.push_back(slider);
    slider->SetActive(false);
    auto panObject = SceneObject::Create("PanCollider", pickerObject);
    // With the picker at the origin, the box covers x -15 to 15 and z -3.05 to -2.95, halfway
    // between the camera at z -6 and the cars around z 0.
    panObject->GetTransform().SetLocalPosition({0, 1.2f, -3});
    auto pan = panObject->AddComponent<platform::physics::BoxCollider>();
    pan->size = {30, 10, 0.1f};
    // Off at the start because it is not among the garage's screen elements. Left on, it would lie
    // in front of the stage car on the main tab and catch the touches meant for the car and its
    // portraits.
    pan->SetEnabled(false);
    picker->_panInputCollider = pan;
    picker->_carPickerSliderTransform = slider;
    picker->_carSlotTemplate = GARAGE_CAR_SLOT_TEMPLATE;
    lobby->_garageCarPickerController = picker;

    auto view = garageTab->AddComponent<GarageViewUIController>();
    view->_backToLobbyButton = MakeButton("BackButton", garageTab, {0.1f, 0.9f}, "BACK");
    Ref<ui::Text> label;
    // The caption is empty here and its text is handed to SelectCarButton, which can then change
    // it.
    auto select = MakeButton("SelectButton", garageTab, {0.5f, 0.1f}, "", &label, {500, 150});
    // Added before SelectCarButton, so the group is already on the object when that component
    // arrives.
    select->GetSceneObject().AddComponent<ui::CanvasGroup>();
    auto selectCar = select->GetSceneObject().AddComponent<SelectCarButton>();
    selectCar->_buttonText = label;
    view->_selectCarButton = selectCar;
    auto waiting = Picture("WaitingIcon", garageTab, {0.5f, 0.5f}, {120, 120});
    // Hidden at first, as no purchase is running when the garage is built.
    waiting->GetSceneObject().SetActive(false);
    view->_waitForPurchaseCompleteIcon = waiting;
    lobby->_garageViewUIController = view;
  }
  auto missionTab = Tab("MissionTab", canvas, *screenManager, LobbyScreenType::Mission);
  lobby->_missionsViewUIController = BuildMissionTab(missionTab);
  // The returned tab is not needed, as it has no content here. The call still matters, because it
  // gives the manager an element for the Reward screen.
  Tab("RewardTab", canvas, *screenManager, LobbyScreenType::Reward);
  auto leaderboardTab = Tab("LeaderboardTab", canvas, *screenManager, LobbyScreenType::Leaderboard);
  {
    auto view = leaderboardTab->AddComponent<LeaderboardViewUIController>();
    view->_backToLobbyButton = MakeButton("BackButton", leaderboardTab, {0.1f, 0.9f}, "BACK");
    BuildLeaderboardContent(leaderboardTab, *view);
    lobby->_leaderboardViewUIController = view;
  }

  // The screen is turned off before the root is turned on. The components on the root can then
  // wake with their fields set, while those under the screen stay asleep until it is shown.
  screen->SetActive(false);
  root->SetActive(true);
  return lobby;
}

// Fills a screen whose _content is already set. It should run once per screen, as another run
// would add a second set of buttons and listeners.
void BuildCharacterSelectionContent(CharacterSelectionScreen& screen) {
  auto content = screen._content->GetSceneObjectRef();
  content->AddComponent<ui::Image>()->color = platform::Color{0, 0, 0, 0.8f};
  auto self = Ref<CharacterSelectionScreen>::FromThis(&screen);
  // Makes one choice button and binds it to the given member function of the screen. It returns
  // the object and not the button, since the screen's fields hold objects.
  auto choice = [&](const std::string& name, Vector2 anchor, void (CharacterSelectionScreen::*select)()) {
    auto button = MakeButton(name, content, anchor, "", nullptr, {250, 250});
    button->onClick.AddPersistentListener(self.Get(), select);
    return button->GetSceneObjectRef();
  };
  screen.girl = choice("Girl", {0.3f, 0.3f}, &CharacterSelectionScreen::SelectGirl);
  screen.boy = choice("Boy", {0.7f, 0.3f}, &CharacterSelectionScreen::SelectBoy);
  screen.blue = choice("Blue", {0.3f, 0.15f}, &CharacterSelectionScreen::SelectBlue);
  screen.pink = choice("Pink", {0.7f, 0.15f}, &CharacterSelectionScreen::SelectPink);
  // Each pair lists the selected sprite first and the unselected one second. Swapping them would
  // still compile and show the choices reversed.
  screen.girlSprites = {Sprite("CharSelect_Girl_Selected"), Sprite("CharSelect_Girl_Unselected")};
  screen.boySprites = {Sprite("CharSelect_Boy_Selected"), Sprite("CharSelect_Boy_Unselected")};
  screen.blueSprites = {Sprite("CharSelect_Blue_Selected"), Sprite("CharSelect_Blue_Unselected")};
  screen.pinkSprites = {Sprite("CharSelect_Pink_Selected"), Sprite("CharSelect_Pink_Unselected")};
  // The checkmarks are children of the colour buttons, so they have to come after the choice calls
  // that create those buttons.
  screen._blueColorCheckmark = Picture("BlueCheckmark", screen.blue, {0.9f, 0.9f}, {60, 60});
  screen._pinkColorCheckmark = Picture("PinkCheckmark", screen.pink, {0.9f, 0.9f}, {60, 60});
  screen._smokeImage = Picture("Smoke", content, {0.5f, 0.65f}, {700, 700});
  // Created after the smoke at the same anchor, so the character draws over it.
  screen.bigCharacterImage = Picture("BigCharacter", content, {0.5f, 0.65f}, {600, 600});
  // Here the order within each pair is blue, then pink.
  screen.bigGirl = {Sprite("CharSelect_BigGirl_Blue"), Sprite("CharSelect_BigGirl_Pink")};
  screen.bigBoy = {Sprite("CharSelect_BigBoy_Blue"), Sprite("CharSelect_BigBoy_Pink")};
  screen._blue = platform::Color{0.2f, 0.5f, 1, 1};
  screen._pink = platform::Color{1, 0.4f, 0.7f, 1};
  MakeButton("ValidateButton", content, {0.5f, 0.05f}, "OK")
      ->onClick.AddPersistentListener(self.Get(), &CharacterSelectionScreen::OnSubmit);
  screen._backToLobbyButton = MakeButton("BackButton", content, {0.1f, 0.95f}, "BACK");
}

void BuildPairingScreenContent(PairingScreenHandler& screen) {
  auto content = screen._content->GetSceneObjectRef();
  content->AddComponent<ui::Image>()->color = platform::Color{0, 0, 0, 0.8f};
  screen._localPlayerId = Label("LocalPlayerId", content, {0.5f, 0.75f});
  screen._shareButton = MakeButton("ShareButton", content, {0.5f, 0.65f}, "SHARE");
  auto fieldObject = Placed("CodeField", content, {0.5f, 0.45f}, {600, 120});
  fieldObject->AddComponent<ui::Image>();
  auto field = fieldObject->AddComponent<ui::InputField>();
  // The input field shows what is typed through this text, which therefore starts empty.
  field->textComponent = Label("Text", fieldObject, {0.5f, 0.5f});
  screen._inputField = field;
  screen._checkButton = MakeButton("JoinButton", content, {0.5f, 0.3f}, "JOIN");
  screen._wrongCodeErrorText = Label("WrongCodeText", content, {0.5f, 0.38f}, "WRONG CODE");
}

// One popup serves two events, a player joining and a player being kicked. The texts and the
// illustration are left blank here, and both sprites are stored so that the popup can pick one
// when it is shown.
void BuildPlayerJoinedPopupContent(PlayerJoinedPopup& screen) {
  auto content = screen._content->GetSceneObjectRef();
  content->AddComponent<ui::Image>()->color = platform::Color{0, 0, 0, 0.8f};
  screen._mainText = Label("Title", content, {0.5f, 0.75f});
  screen._illustration = Picture("Illustration", content, {0.5f, 0.55f}, {300, 300});
  screen._subText = Label("SubText", content, {0.5f, 0.35f});
  // The caption's handle goes straight into the screen's field, with no local variable in between.
  screen._mainButton = MakeButton("MainButton", content, {0.5f, 0.2f}, "", &screen._buttonText);
  screen._playerJoinedSprite = Sprite("Popup_PlayerJoined");
  screen._playerKickedSprite = Sprite("Popup_PlayerKicked");
}

// Each screen is optional: one that is not set is skipped, so a ScreensManager with just some of
// them works too. Those that are set must already have their content object, because the builders
// use it at once.
void FillLobbyScreens(ScreensManager& screensManager) {
  if (screensManager._characterSelectionScreen)
    BuildCharacterSelectionContent(*screensManager._characterSelectionScreen);
  if (screensManager._pairingScreenHandler) BuildPairingScreenContent(*screensManager._pairingScreenHandler);
  if (screensManager._playerJoinedPopup) BuildPlayerJoinedPopupContent(*screensManager._playerJoinedPopup);
  if (auto friends = screensManager.FriendsScreenRef()) BuildFriendsScreenContent(*friends);
}
