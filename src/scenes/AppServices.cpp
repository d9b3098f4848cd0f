/*
 * Builds the app-wide services that are not screens: the audio object with its sound event paths,
 * the debug menu's canvas, and the connectivity checker. The two loaders read the configuration
 * structs from files, and the build functions copy those values into component fields. Each build
 * function opens a BuildScope on its parent's engine before creating anything and returns the main
 * component it made. The small helpers lay out the debug menu as numbered rows, each with a
 * background image and a caption where it can be pressed.
 */
#include "scenes/AppServices.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/ConnectivityChecker.h"
#include "app/audio/AudioManager.h"
#include "app/audio/MusicEvents.h"
#include "app/audio/MusicPlaying.h"
#include "app/audio/SFXInGameEvents.h"
#include "app/audio/UIMenusEvents.h"
#include "app/debug/DebugCanvasHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/json/Json.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/SceneConfig.h"

using platform::Ref;
using platform::SceneObject;
namespace ui = platform::ui;

// Stops at the first bad value and throws with that field's name.
void AppServicesConfig::Validate() const {
  // The finite test is needed beside the comparison: NaN and positive infinity are both not <= 0
  // and would otherwise pass.
  if (!std::isfinite(connectivityCheckInterval) || connectivityCheckInterval <= 0) {
    throw std::invalid_argument("connectivityCheckInterval must be a positive number of seconds");
  }
  // Zero is accepted here, while each secret zone below needs at least one touch.
  if (maxLogRecordsAmount < 0) throw std::invalid_argument("maxLogRecordsAmount must not be negative");
  if (secretTouchAmountForFirstZone < 1) throw std::invalid_argument("secretTouchAmountForFirstZone must be 1 or more");
  if (secretTouchAmountForSecondZone < 1) {
    throw std::invalid_argument("secretTouchAmountForSecondZone must be 1 or more");
  }
}

namespace {

// Wraps the path as it is, without checking it, so an empty or misspelt path is not noticed here.
platform::audio::EventReference Event(const std::string& path) {
  return {path};
}

// When both anchors are the same point, as in the calls here, the size is the rectangle's real
// size and the position is the offset of its pivot from that point.
Ref<ui::RectTransform> AddRect(const Ref<SceneObject>& object, platform::Vector2 anchorMin, platform::Vector2 anchorMax,
                               platform::Vector2 pivot, platform::Vector2 size, platform::Vector2 position) {
  auto rect = object->AddComponent<ui::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->pivot = pivot;
  rect->sizeDelta = size;
  rect->anchoredPosition = position;
  return rect;
}

// A row of the menu, anchored to the top of the content, rowIndex rows down.
Ref<SceneObject> MakeRow(const std::string& name, const Ref<SceneObject>& content, int rowIndex) {
  auto object = SceneObject::Create(name, content);
  // Rows are 110 apart and 90 high, which leaves a gap of 20. Row 0 has its top 60 below the
  // content's top edge, and row 8 has it at 60 + 880 = 940 below.
  AddRect(object, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {600, 90}, {0, -60.0f - 110.0f * static_cast<float>(rowIndex)});
  return object;
}

// Stretched over its parent and deaf to raycasts, so a tap on the words counts as a tap on the
// button or toggle underneath.
Ref<ui::Text> AddLabel(const Ref<SceneObject>& parent, const std::string& text) {
  auto object = SceneObject::Create("Label", parent);
  object->AddComponent<ui::RectTransform>()->StretchToParent();
  auto label = object->AddComponent<ui::Text>();
  label->raycastTarget = false;
  label->SetText(text);
  return label;
}

Ref<ui::Button> MakeButton(const std::string& name, const Ref<SceneObject>& content, int rowIndex,
                           const std::string& caption) {
  auto object = MakeRow(name, content, rowIndex);
  object->AddComponent<ui::Image>();
  auto button = object->AddComponent<ui::Button>();
  AddLabel(object, caption);
  return button;
}

// Built like MakeButton, with the image before the control and the caption as a child drawn over
// it.
Ref<ui::Toggle> MakeToggle(const std::string& name, const Ref<SceneObject>& content, int rowIndex,
                           const std::string& caption) {
  auto object = MakeRow(name, content, rowIndex);
  object->AddComponent<ui::Image>();
  auto toggle = object->AddComponent<ui::Toggle>();
  AddLabel(object, caption);
  return toggle;
}

}  // namespace

AppServicesConfig LoadAppServicesConfig(const std::filesystem::path& file) {
  return LoadSceneConfig<AppServicesConfig>(file);
}

SoundEventsConfig LoadSoundEventsConfig(const std::filesystem::path& file) {
  return LoadSceneConfig<SoundEventsConfig>(file);
}

Ref<AudioManager> BuildAudioServices(const Ref<SceneObject>& parent, const SoundEventsConfig& sounds) {
  // Kept in a named variable so that the scope lasts until the function returns. A bare temporary
  // would end on this line, before the components and their fields are set up.
  platform::Engine::BuildScope build(parent->GetEngine());
  auto object = SceneObject::Create("AudioManager", parent);
  auto manager = object->AddComponent<AudioManager>();

  auto music = object->AddComponent<MusicEvents>();
  music->mainTheme = Event(sounds.music.mainTheme);

  auto menus = object->AddComponent<UIMenusEvents>();
  menus->gameLogoJingle = Event(sounds.uiMenus.gameLogoJingle);
  menus->gameStarts = Event(sounds.uiMenus.gameStarts);
  menus->clickUI = Event(sounds.uiMenus.clickUI);

  auto sfx = object->AddComponent<SFXInGameEvents>();
  // Only a shorter name for the group below; nothing is copied.
  const SoundEventsConfig::SfxInGame& in = sounds.sfxInGame;
  sfx->coinPickedUp = Event(in.coinPickedUp);
  sfx->laserBoss = Event(in.laserBoss);
  sfx->enemyExplosion = Event(in.enemyExplosion);
  sfx->correctHit = Event(in.correctHit);
  sfx->incorrectHit = Event(in.incorrectHit);
  sfx->pinataHit = Event(in.pinataHit);
  sfx->shinyPinataHit = Event(in.shinyPinataHit);
  sfx->pinataExplosion = Event(in.pinataExplosion);
  sfx->pinataTransformation = Event(in.pinataTransformation);
  sfx->engineRunning = Event(in.engineRunning);
  sfx->playerShot = Event(in.playerShot);
  sfx->playerTookDamage = Event(in.playerTookDamage);
  sfx->playerRegen = Event(in.playerRegen);
  sfx->playerDeath = Event(in.playerDeath);
  sfx->switchHighlight = Event(in.switchHighlight);
  sfx->switchTransition = Event(in.switchTransition);

  // Added last, once the event components on the same object hold their paths.
  object->AddComponent<MusicPlaying>();
  return manager;
}

Ref<DebugCanvasHandler> BuildDebugCanvas(const Ref<SceneObject>& parent, const AppServicesConfig& config) {
  platform::Engine::BuildScope build(parent->GetEngine());
  auto root = SceneObject::Create("DebugCanvas", parent);
  root->AddComponent<ui::RectTransform>();
  // Above every screen and popup, so the opened menu is never hidden.
  root->AddComponent<ui::Canvas>()->sortingOrder = 1000;

  // The zones take no raycasts: taps on them still reach the screens below.
  auto zone1 = SceneObject::Create("SecretZone1", root);
  // Anchor and pivot are the same corner, so the 160 by 160 square lies wholly inside the screen:
  // this one at the top left, the second at the top right.
  auto secretZone1 = AddRect(zone1, {0, 1}, {0, 1}, {0, 1}, {160, 160}, {0, 0});
  auto zone2 = SceneObject::Create("SecretZone2", root);
  auto secretZone2 = AddRect(zone2, {1, 1}, {1, 1}, {1, 1}, {160, 160}, {0, 0});

  auto content = SceneObject::Create("Content", root);
  content->AddComponent<ui::RectTransform>()->StretchToParent();
  content->AddComponent<ui::Image>();

  // Added to the canvas root after the zones and the content exist, so their references can be
  // assigned straight away.
  auto handler = root->AddComponent<DebugCanvasHandler>();
  handler->_secretZone1 = secretZone1;
  handler->_secretZone2 = secretZone2;
  handler->_secretTouchAmountForFirstZone = config.secretTouchAmountForFirstZone;
  handler->_secretTouchAmountForSecondZone = config.secretTouchAmountForSecondZone;
  handler->_content = content;

  // Row numbers are written out by hand, from 0 here to 8 for the close button. Inserting a row
  // means renumbering those after it, or two rows will overlap.
  auto version = MakeRow("VersionNumberText", content, 0);
  // The text goes on the row itself, with no image or child label, as these two rows only display
  // a value.
  handler->_versionNumberText = version->AddComponent<ui::Text>();
  handler->_versionNumberText->raycastTarget = false;
  auto speed = MakeRow("CurrentSpeedText", content, 1);
  handler->_currentSpeedText = speed->AddComponent<ui::Text>();
  handler->_currentSpeedText->raycastTarget = false;

  handler->_noDamageToggle = MakeToggle("NoDamageToggle", content, 2, "No damage");
  handler->_noDeathToggle = MakeToggle("NoDeathToggle", content, 3, "No death");
  handler->_noEnemiesToggle = MakeToggle("NoEnemiesToggle", content, 4, "No enemies");
  handler->_oneByOneEnemiesToggle = MakeToggle("OneByOneEnemiesToggle", content, 5, "One enemy at a time");
  handler->_shareLogsButton = MakeButton("ShareLogsButton", content, 6, "Share logs");
  handler->_simulateRoomDisconnectionButton =
      MakeButton("SimulateRoomDisconnectionButton", content, 7, "Simulate room disconnection");
  handler->_closeButton = MakeButton("CloseButton", content, 8, "Close");
  return handler;
}

// Adds the component to the app root itself instead of a child object, so the checker lives
// exactly as long as the root does, unless it is removed on its own.
Ref<ConnectivityChecker> AddConnectivityChecker(const Ref<SceneObject>& appRoot, const AppServicesConfig& config) {
  platform::Engine::BuildScope build(appRoot->GetEngine());
  auto checker = appRoot->AddComponent<ConnectivityChecker>();
  checker->_checkInterval = config.connectivityCheckInterval;
  return checker;
}
