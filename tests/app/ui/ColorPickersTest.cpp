/*
 * Checks small interface components that pick a sprite, colour, scale or enabled state from shared
 * player data, along with a spinner and a button that raises a game event. The pattern is to
 * create an inactive object, fill in its component, activate it and run a frame, because these
 * components read their settings and the local player once they become active. Player colour,
 * character and role come from the shared PlayersManager and are set before activation, except
 * where a test is about following a later change. Results are read from the image, label or
 * transform, with sprites compared by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/screens/ScreensFixture.h"
#include "app/ui/ComponentStatusByRole.h"
#include "app/ui/GameEventRaiser.h"
#include "app/ui/MenuButtonBackgroundColorPicker.h"
#include "app/ui/RotatingImage.h"
#include "app/ui/SelectableAndColorableButton.h"
#include "app/ui/SpriteButtonColorPicker.h"
#include "app/ui/SpriteCharacterPicker.h"
#include "app/ui/SpriteColorPicker.h"
#include "app/ui/SpriteTabColorPicker.h"
#include "app/ui/SpriteTabSwapper.h"
#include "app/ui/TextColorPicker.h"
#include "online/PlayersManager.h"
#include "platform/engine/Transform.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/UiBuild.h"

namespace {

using platform::Color;
using platform::Ref;
using platform::SceneObject;
using platform::Vector3;
namespace ui = platform::ui;

constexpr const char* CANVAS_PATH = "Pickers/Canvas/";

struct ColorPickersTest : ::testing::Test, ScreensFixture {
  ColorPickersTest() {
    canvas = UiBuild::Rect("Canvas", SceneObject::Create("Pickers"));
    canvas->AddComponent<ui::Canvas>()->sortingOrder = 100;
  }
  // An inactive object with an image, to be activated once its picker is set.
  Ref<SceneObject> Element(const std::string& name) {
    auto object = UiBuild::Placed(name, canvas, {0.5f, 0.5f}, {200, 200});
    object->SetActive(false);
    // The Start sprite marks an untouched image: if it is still there after activation, the picker
    // has not changed anything.
    object->AddComponent<ui::Image>()->SetSprite(UiBuild::Sprite("Start"));
    return object;
  }
  static std::string SpriteOf(const Ref<SceneObject>& object) {
    return object->GetComponent<ui::Image>()->SpriteName();
  }
  // Sprite names grow from the base, so Two("Tab") yields Tab_Pink and Tab_Pink_Pressed, and a
  // picker that used another one's data would show up by name.
  static auto Two(const std::string& base) {
    return std::vector<SpriteButtonData>{
        {PlayerColor::Blue, UiBuild::Sprite(base + "_Blue"), UiBuild::Sprite(base + "_Blue_Pressed")},
        {PlayerColor::Pink, UiBuild::Sprite(base + "_Pink"), UiBuild::Sprite(base + "_Pink_Pressed")}};
  }

  Ref<SceneObject> canvas;
};

struct ColorCase {
  PlayerColor local;
  const char* suffix;  // of the sprites shown; empty when nothing changes
};

class EveryPickerTest : public ColorPickersTest, public ::testing::WithParamInterface<ColorCase> {};

// Each picker shows the local colour's entry; a colour without an entry leaves everything as it was.
TEST_P(EveryPickerTest, ShowsTheLocalColoursEntry) {
  const PlayerColor local = GetParam().local;
  const char* suffix = GetParam().suffix;
  auto& players = PlayersManager::Instance();
  // Set before the objects are activated below, so that the pickers find the colour and the
  // character when they look for their entry.
  players.SetLocalPlayerColor(local);
  players.SetLocalPlayerCharacter(PlayerCharacter::Bob);
  // With an empty suffix the answer is the untouched Start sprite; otherwise it is base plus
  // suffix, such as Menu_Pink.
  const auto expected = [&](const std::string& base) { return *suffix ? base + suffix : std::string("Start"); };

  auto menu = Element("Menu");
  auto menuPicker = menu->AddComponent<MenuButtonBackgroundColorPicker>();
  // The menu picker has an entry type of its own, so the shared data is copied over field by
  // field.
  for (const auto& entry : Two("Menu"))
    menuPicker->spriteData.push_back({entry.color, entry.spriteNormal, entry.spritePressed});

  auto button = Element("Button");
  button->AddComponent<ui::Button>();
  button->AddComponent<SpriteButtonColorPicker>()->spriteData = Two("Button");

  auto colour = Element("Colour");
  colour->AddComponent<SpriteColorPicker>()->sprites = {{PlayerColor::Blue, UiBuild::Sprite("Colour_Blue"), {}},
                                                        {PlayerColor::Pink, UiBuild::Sprite("Colour_Pink"), {}}};

  auto character = Element("Character");
  // The first pink entry belongs to Alice while the local character is Bob. A picker that matched
  // by colour alone would therefore show Alice_Pink and fail.
  character->AddComponent<SpriteCharacterPicker>()->spritesList = {
      {PlayerColor::Pink, PlayerCharacter::Alice, UiBuild::Sprite("Alice_Pink"), {}},
      {PlayerColor::Blue, PlayerCharacter::Bob, UiBuild::Sprite("Character_Blue"), {}},
      {PlayerColor::Pink, PlayerCharacter::Bob, UiBuild::Sprite("Character_Pink"), {}}};

  auto tab = Element("Tab");
  auto swapper = tab->AddComponent<SpriteTabSwapper>();
  // Both states start with the same sprite, so the swapper by itself shows Start whichever state
  // it is in, and a different sprite proves that the tab picker supplied it.
  swapper->active = swapper->passive = UiBuild::Sprite("Start");
  swapper->activeState = true;
  auto tabPicker = tab->AddComponent<SpriteTabColorPicker>();
  tabPicker->spriteData = Two("Tab");

  auto label = UiBuild::Label("Label", canvas, {0.5f, 0.5f}, {200, 100}, "x");
  label->GetSceneObject().SetActive(false);
  // Remembered before the text picker is added, because the case without an entry expects exactly
  // this colour afterwards.
  const Color labelColor = label->color;
  auto& registry = platform::gameevents::GameEventRegistry::Current();
  auto& blueText = registry.GetVariable<platform::gameevents::ColorVariable>("BlueText");
  auto& pinkText = registry.GetVariable<platform::gameevents::ColorVariable>("PinkText");
  blueText.SetValue(Color(0, 0, 1, 1));
  pinkText.SetValue(Color(1, 0.4f, 0.7f, 1));
  label->GetSceneObject().AddComponent<TextColorPicker>()->list = {{PlayerColor::Blue, &blueText},
                                                                   {PlayerColor::Pink, &pinkText}};

  // Activated only now, when each component has its data; woken earlier, a picker could have
  // looked through an empty list.
  for (const auto& object : {menu, button, colour, character, tab, label->GetSceneObjectRef()}) object->SetActive(true);
  Frame();
  // Asks the tab picker directly to apply its entry, after the frame in which the objects have
  // started.
  tabPicker->SetSprite();

  EXPECT_EQ(SpriteOf(menu), expected("Menu"));
  EXPECT_EQ(SpriteOf(button), expected("Button"));
  const auto pressed = button->GetComponent<ui::Button>()->spriteState.pressedSprite;
  // The pressed sprite may be null when no entry matched. Null is read as Start here, so both
  // forms of "nothing was set" pass that case.
  EXPECT_EQ(pressed ? pressed->name : std::string("Start"), *suffix ? expected("Button") + "_Pressed" : "Start");
  EXPECT_EQ(SpriteOf(colour), expected("Colour"));
  EXPECT_EQ(SpriteOf(character), expected("Character"));
  EXPECT_EQ(SpriteOf(tab), *suffix ? expected("Tab") + "_Pressed" : "Start")
      << "an active tab shows the pressed sprite";
  EXPECT_EQ(label->color, local == PlayerColor::Pink ? Color(1, 0.4f, 0.7f, 1) : labelColor);
}

// Pink stands after another entry in each of the lists, so taking the first one would fail.
// Undefined stands in none of them and checks that nothing is touched.
INSTANTIATE_TEST_SUITE_P(Colours, EveryPickerTest,
                         ::testing::Values(ColorCase{PlayerColor::Pink, "_Pink"},
                                           ColorCase{PlayerColor::Undefined, ""}));

// A character sprite's scale counts by its squared length, a colour sprite's by its length: (0.01, 0.01, 0.01)
// lies between the two thresholds.
TEST_F(ColorPickersTest, ATinyScaleIsAppliedByTheColourPickerOnly) {
  PlayersManager::Instance().SetLocalPlayerColor(PlayerColor::Blue);
  PlayersManager::Instance().SetLocalPlayerCharacter(PlayerCharacter::Alice);
  // Its squared length is 0.0003 and its length about 0.017. The character picker, judging by the
  // first, takes the scale as not set, while the colour picker, judging by the second, applies it.
  const Vector3 tiny{0.01f, 0.01f, 0.01f};
  auto character = Element("Character");
  character->AddComponent<SpriteCharacterPicker>()->spritesList = {
      {PlayerColor::Blue, PlayerCharacter::Alice, UiBuild::Sprite("Alice_Blue"), tiny}};
  auto colour = Element("Colour");
  colour->AddComponent<SpriteColorPicker>()->sprites = {{PlayerColor::Blue, UiBuild::Sprite("Colour_Blue"), tiny}};
  character->SetActive(true);
  colour->SetActive(true);
  Frame();
  // The sprite did change, which shows that the entry was found and that its scale alone was
  // passed over.
  EXPECT_EQ(SpriteOf(character), "Alice_Blue");
  EXPECT_EQ(character->GetTransform().LocalScale(), Vector3(1, 1, 1));
  EXPECT_EQ(colour->GetTransform().LocalScale(), tiny);
}

TEST_F(ColorPickersTest, TheMenuButtonShowsItsPressedBackgroundWhileHeld) {
  PlayersManager::Instance().SetLocalPlayerColor(PlayerColor::Pink);
  auto button = UiBuild::Button("Button", canvas, {0.5f, 0.5f}, {300, 150}, "GO");
  auto object = button->GetSceneObjectRef();
  // Taken inactive again so that the background picker and the button that points to it are both
  // wired before they wake.
  object->SetActive(false);
  auto background = object->AddComponent<MenuButtonBackgroundColorPicker>();
  background->spriteData = {{PlayerColor::Blue, UiBuild::Sprite("Menu_Blue"), UiBuild::Sprite("Menu_Blue_Pressed")},
                            {PlayerColor::Pink, UiBuild::Sprite("Menu_Pink"), UiBuild::Sprite("Menu_Pink_Pressed")}};
  object->AddComponent<SelectableAndColorableButton>()->buttonBackground = background;
  object->SetActive(true);
  Frame();
  EXPECT_EQ(SpriteOf(object), "Menu_Pink");
  // Hold leaves the finger down, so the next frame shows the held state; Release then ends the
  // same touch and the normal sprite must return.
  ASSERT_TRUE(player.Hold(std::string(CANVAS_PATH) + "Button"));
  Frame();
  EXPECT_EQ(SpriteOf(object), "Menu_Pink_Pressed");
  ASSERT_TRUE(player.Release());
  Frame();
  EXPECT_EQ(SpriteOf(object), "Menu_Pink");
}

TEST_F(ColorPickersTest, TheTabSwapperDrawsEachStateAndToggles) {
  auto object = Element("Tab");
  auto title = UiBuild::Label("Title", object, {0.5f, 0.5f}, {200, 100}, "TAB");
  auto swapper = object->AddComponent<SpriteTabSwapper>();
  swapper->active = UiBuild::Sprite("Tab_On");
  swapper->passive = UiBuild::Sprite("Tab_Off");
  swapper->scaleChange = true;
  swapper->activeScale = {1.2f, 1.2f, 1};
  swapper->colorChange = true;
  // Nothing is set for the active colour or the title's active scale; the checks after the toggle
  // expect white and a scale of 1 there.
  swapper->inactiveColor = Color(0.5f, 0.5f, 0.5f, 1);
  swapper->tabTitle = title;
  swapper->tabTitleInactiveScale = {0.8f, 0.8f, 1};
  object->SetActive(true);
  Frame();
  const auto image = object->GetComponent<ui::Image>();
  EXPECT_EQ(image->SpriteName(), "Tab_Off") << "the stored state is applied on the first frame";
  EXPECT_EQ(image->color, Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(title->GetTransform().LocalScale(), Vector3(0.8f, 0.8f, 1));

  // The checks follow without a frame, so the switch must redraw the image, scale, colour and
  // title at once.
  swapper->ToggleTab();
  EXPECT_TRUE(swapper->activeState);
  EXPECT_EQ(image->SpriteName(), "Tab_On");
  EXPECT_EQ(image->color, Color::White());
  EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(1.2f, 1.2f, 1));
  EXPECT_EQ(title->GetTransform().LocalScale(), Vector3(1, 1, 1));
  // Going passive has to undo the enlargement as well as swap the sprite; otherwise a tab would
  // stay at 1.2 after losing its state.
  swapper->SetTabActive(false);
  EXPECT_EQ(image->SpriteName(), "Tab_Off");
  EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(1, 1, 1));
}

// The components follow the local role through the local-role variable, which changes once per role change.
TEST_F(ColorPickersTest, ComponentsFollowTheLocalRole) {
  auto& players = PlayersManager::Instance();
  // Puts the role at a known start before the counter subscribes, so this first assignment is not
  // among the counted changes.
  players.SetLocalPlayerRole(PlayerRole::Driving, "test");
  auto& status = platform::gameevents::GameEventRegistry::Current().GetVariable<PlayerStatusSo>(
      PlayersManager::LOCAL_ROLE_VARIABLE);
  int changes = 0;
  status.OnValueChanged.Subscribe([&] { ++changes; });

  auto object = Element("Aim");
  auto target = object->AddComponent<RotatingImage>();
  auto byRole = object->AddComponent<ComponentStatusByRole>();
  byRole->components = {target};
  byRole->playerStatus = &status;
  byRole->enableIfPlayerIs = PlayerRole::Shooting;
  object->SetActive(true);
  // Checked without running a frame, so activation itself must already have applied the role.
  EXPECT_FALSE(target->Enabled()) << "a driver's device disables them when enabled";

  // The second call sets the role that is already held and must not notify again, which is why the
  // count stays at 1.
  players.SetLocalPlayerRole(PlayerRole::Shooting, "test");
  players.SetLocalPlayerRole(PlayerRole::Shooting, "test");
  EXPECT_TRUE(target->Enabled());
  EXPECT_EQ(changes, 1);
  players.SwitchLocalPlayerRole();
  EXPECT_FALSE(target->Enabled());
  EXPECT_EQ(changes, 2);

  // The next switch makes the local role Shooting, which would enable the target if the component
  // still listened. That it stays off shows the subscription ended when the object was
  // deactivated.
  object->SetActive(false);
  players.SwitchLocalPlayerRole();
  EXPECT_FALSE(target->Enabled()) << "disabled, it no longer listens";
}

TEST_F(ColorPickersTest, TheSpinnerTurnsOnScaledTime) {
  auto object = Element("Spinner");
  object->AddComponent<RotatingImage>()->_rotationSpeed = 90;
  object->SetActive(true);
  // Thirty frames of a sixtieth of a second make half a second, and at 90 degrees per second that
  // is a turn of 45 degrees.
  for (int i = 0; i < 30; ++i) Frame(1.0 / 60.0);
  EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 45, 0.5f);
  // With scaled time stopped, the same number of frames must add nothing to the angle.
  device.GetTime().SetTimeScale(0);
  for (int i = 0; i < 30; ++i) Frame(1.0 / 60.0);
  EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 45, 0.5f);
}

// Bound to a button, the raiser raises its event at each press; one without an event does nothing.
TEST_F(ColorPickersTest, TheEventRaiserRaisesItsEventAtEachPress) {
  // The listener lives on this test's stack while the event belongs to the registry, so it has to
  // be removed before the test returns.
  struct Counter : platform::gameevents::GameEventListener {
    int raised = 0;
    void OnEventRaised(platform::gameevents::GameEvent&) override { ++raised; }
  } counter;
  auto& event = platform::gameevents::GameEventRegistry::Current().GetEvent("IntroSkipped");
  event.AddListener(counter);
  auto button = UiBuild::Button("Raise", canvas, {0.5f, 0.5f}, {300, 150}, "GO");
  auto raiser = button->GetSceneObject().AddComponent<GameEventRaiser>();
  raiser->eventToRaise = &event;
  button->onClick.AddPersistentListener(raiser.Get(), &GameEventRaiser::Raise);
  Frame();
  for (int press = 0; press < 2; ++press) ASSERT_TRUE(player.Tap(std::string(CANVAS_PATH) + "Raise"));
  EXPECT_EQ(counter.raised, 2);
  // The button stays bound to the raiser, so this press still reaches Raise, now with no event to
  // pass on.
  raiser->eventToRaise = nullptr;
  ASSERT_TRUE(player.Tap(std::string(CANVAS_PATH) + "Raise"));
  EXPECT_EQ(counter.raised, 2);
  event.RemoveListener(counter);
}

}  // namespace
