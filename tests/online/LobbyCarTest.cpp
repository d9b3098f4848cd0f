/*
 * Exercises the lobby car prefab: its box, materials, portraits and rotation. The fixture builds
 * one car from the registered templates and reaches the other handlers through its state handler.
 * Tests call the refresh methods with a table of inputs and then read the resulting material
 * values, sprite names and transforms straight from the scene objects. Touches on portraits are
 * handed over directly, while the rotation test also drives the host input frame by frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "online/BlankOrColoredGarageItems.h"
#include "online/LobbyCarMaterials.h"
#include "online/LobbyCarPortrait.h"
#include "online/LobbyCarPortraitsHandler.h"
#include "online/LobbyCarStateHandler.h"
#include "online/LobbyRotateCamera.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "progression/GarageCarConfigs.h"
#include "scenes/LobbyObjects.h"

namespace {

using platform::Ref;

struct LobbyCarFixture : platform::testing::DeviceFixture {
  LobbyCarFixture() {
    // The templates have to be registered before the prefab can be instantiated by name. The frame
    // at the end lets the new components run once before a test touches them.
    RegisterLobbyCarTemplates(engine, LobbyConfig::LoadDefault(), GarageCarConfigs::LoadDefault());
    car = engine.Instantiate("PF_LobbyCar_01");
    state = car->GetComponent<LobbyCarStateHandler>();
    materials = state->LobbyCarMaterials();
    portraits = state->LobbyCarPortraitsHandler();
    Frame();
  }
  // The material is looked up again at each call because a refresh puts a new instance on the
  // renderer; a stored one would go stale.
  float Body(const char* name) { return materials->carBase->SharedMaterial()->GetFloat(name); }
  float Turret(const char* name) { return materials->turretMeshes.front()->SharedMaterial()->GetFloat(name); }
  float BoxSaturation() {
    return car->FindChild("Whole/Box/BoxMesh")
        ->GetComponent<platform::render::MeshRenderer>()
        ->SharedMaterial()
        ->GetFloat(BlankOrColoredGarageItems::SATURATION);
  }
  // The character is fixed to Bob, which is why the expected head sprites below all contain that
  // name.
  static LobbyPlayerDisplayParams Params(PlayerColor color, bool connected = true, bool ready = false) {
    return {PlayerCharacter::Bob, color, connected, ready, "name"};
  }

  Ref<platform::SceneObject> car;
  Ref<LobbyCarStateHandler> state;
  Ref<LobbyCarMaterials> materials;
  Ref<LobbyCarPortraitsHandler> portraits;
};

TEST(LobbyCarTest, TheGarageStateBoxesGreysOrUnboxesTheCar) {
  LobbyCarFixture f;
  // Hidden and Discovered both show the box and differ in saturation and greying: 0 and greyed
  // against 1 and normal. Owned removes the box.
  struct Case {
    GarageCarState state;
    bool boxShown;
    float saturation;
    bool greyed;
  } cases[] = {{GarageCarState::Hidden, true, 0, true},
               {GarageCarState::Discovered, true, 1, false},
               {GarageCarState::Owned, false, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::EnumToString(c.state));
    f.state->Refresh(c.state, false);
    EXPECT_EQ(f.state->_boxTransform->ActiveSelf(), c.boxShown);
    EXPECT_EQ(f.BoxSaturation(), c.saturation);
    EXPECT_EQ(f.materials->disabledTexture, c.greyed);
    // The second argument of Refresh was false, so the portraits must be switched off in all three
    // states.
    EXPECT_FALSE(f.portraits->_driver->GetSceneObject().ActiveSelf());
    // Two offsets are kept apart: the whole group moves to the box position only while boxed and
    // otherwise returns to the origin, and the car has one position inside the box and another
    // when owned.
    auto whole = f.state->_wholeTransform->GetTransform().LocalPosition();
    auto body = f.state->_carTransform->GetTransform().LocalPosition();
    EXPECT_EQ(whole, c.boxShown ? f.state->_boxPosition : platform::Vector3{});
    EXPECT_EQ(body, c.boxShown ? f.state->_boxedCarPosition : f.state->_ownedCarPosition);
  }
  // A value outside the enumeration is refused with an exception instead of falling back to some
  // state.
  EXPECT_THROW(f.state->Refresh(static_cast<GarageCarState>(7), true), std::out_of_range);

  // With the handler cleared, a refresh that asks for portraits has to log an error rather than
  // use it, and the owned car must still end up without its box.
  f.state->_lobbyCarPortraitsHandler = {};
  f.state->Refresh(GarageCarState::Owned, true);
  EXPECT_TRUE(f.device.GetLog().Contains(
      platform::LogType::Error,
      "LobbyCarStateHandler::Awake : there was no LobbyCarPortraitsHandler on lobby car prefab"));
  EXPECT_FALSE(f.state->_boxTransform->ActiveSelf());
}

// The body takes the driver's colour and the turret the other; a greyed car only loses its glow.
TEST(LobbyCarTest, TheBodyWearsTheDriversColourAndTheTurretTheOther) {
  LobbyCarFixture f;
  // A swap of 0 goes with a blue part and 1 with a pink one. If the local player is Blue but the
  // mate drives, the driver is Pink, so the body gets 1 and the turret 0. An undefined local
  // colour gives the same result as Pink.
  struct Case {
    bool localDrives;
    PlayerColor local;
    float bodySwap;
    float turretSwap;
  } cases[] = {{true, PlayerColor::Blue, 0, 1},
               {true, PlayerColor::Pink, 1, 0},
               {false, PlayerColor::Blue, 1, 0},
               {false, PlayerColor::Pink, 0, 1},
               {true, PlayerColor::Undefined, 1, 0}};
  for (const auto& c : cases) {
    f.materials->Refresh(c.localDrives, c.local);
    EXPECT_EQ(f.Body(LobbyCarMaterials::PLAYER_COLOR_SWAP), c.bodySwap) << c.localDrives << " " << int(c.local);
    EXPECT_EQ(f.Turret(LobbyCarMaterials::PLAYER_COLOR_SWAP), c.turretSwap) << c.localDrives << " " << int(c.local);
    EXPECT_EQ(f.Body(LobbyCarMaterials::HAS_EMISSIVE), 1);
    EXPECT_EQ(f.Body(LobbyCarMaterials::BLEND_GREYED_OUT_FACTOR), 1);
    // The colour has to be written to an instance, not to the material the renderer was built
    // with.
    EXPECT_TRUE(f.materials->carBase->SharedMaterial()->IsInstance());
  }
  f.materials->disabledTexture = true;
  f.materials->Refresh(true, PlayerColor::Blue);
  EXPECT_EQ(f.Body(LobbyCarMaterials::HAS_EMISSIVE), 0);
  EXPECT_FLOAT_EQ(f.Body(LobbyCarMaterials::BLEND_GREYED_OUT_FACTOR), 0.01f);
  // The refreshes above did set the swap, so an unset value shows that greying starts from a new
  // instance instead of reusing the last one.
  EXPECT_FALSE(f.materials->carBase->SharedMaterial()->WasSet(LobbyCarMaterials::PLAYER_COLOR_SWAP));
}

TEST(LobbyCarTest, RecolouringTheCarAgainLeavesNoMaterialBehind) {
  LobbyCarFixture f;
  f.materials->Refresh(true, PlayerColor::Blue);
  // This handle does not keep the material alive; it turns false when the material is destroyed,
  // which the check below relies on.
  auto first = f.materials->carBase->SharedMaterial();
  f.materials->Refresh(true, PlayerColor::Pink);
  EXPECT_FALSE(first) << "the previous instance is destroyed once the renderer no longer draws with it";
  EXPECT_TRUE(f.materials->carBase->SharedMaterial());
}

TEST(LobbyCarTest, TheMatesPortraitInvitesOrOpensItsKickSpriteAndTheLocalOneNeverReacts) {
  LobbyCarFixture f;
  int invites = 0, kicks = 0;
  f.portraits->OnInviteClickEvent.Subscribe([&] { ++invites; });
  f.portraits->OnKickTouchedEvent.Subscribe([&] { ++kicks; });
  auto& driver = *f.portraits->_driver;
  auto& shooter = *f.portraits->_shooter;
  // The kick sprite has a scene object of its own, so touching it is a different target from
  // touching the portrait.
  auto kickOf = [](LobbyCarPortrait& portrait) { return portrait._kick->GetSceneObjectRef(); };

  // The first argument says that the local player drives, and the empty third one that there is no
  // mate. The driver's portrait therefore ignores touches, and the free turret seat becomes the
  // invite button.
  f.portraits->RefreshDisplay(true, LobbyCarFixture::Params(PlayerColor::Blue), std::nullopt);
  EXPECT_FALSE(driver.TryTouch(driver.GetSceneObjectRef()));
  EXPECT_TRUE(shooter.InInviteMode());
  EXPECT_TRUE(shooter.TryTouch(shooter.GetSceneObjectRef()));
  EXPECT_EQ(invites, 1);

  // Once a mate is present the same touch opens the kick sprite in place of the bubble. Only a
  // second touch, on that sprite, raises the kick event and closes it again; the invite count
  // stays at 1 throughout.
  f.portraits->RefreshDisplay(true, LobbyCarFixture::Params(PlayerColor::Blue),
                              LobbyCarFixture::Params(PlayerColor::Pink));
  EXPECT_TRUE(shooter.TryTouch(shooter.GetSceneObjectRef()));
  EXPECT_TRUE(shooter.KickPanelShown());
  EXPECT_TRUE(kickOf(shooter)->ActiveSelf());
  EXPECT_FALSE(shooter._bubble->GetSceneObject().ActiveSelf());
  EXPECT_EQ(shooter._kick->SpriteName(), "CarBubble_PinkKick");
  EXPECT_TRUE(shooter.TryTouch(kickOf(shooter)));
  EXPECT_EQ(kicks, 1);
  EXPECT_FALSE(shooter.KickPanelShown());
  EXPECT_EQ(invites, 1);

  // A guest's device: the mate drives, the local player rides the turret.
  f.portraits->RefreshDisplay(false, LobbyCarFixture::Params(PlayerColor::Pink),
                              LobbyCarFixture::Params(PlayerColor::Blue));
  // Clickability follows the mate and not the seat: now that the mate drives, the driver's
  // portrait reacts and the shooter's does not.
  EXPECT_TRUE(driver.IsClickable());
  EXPECT_FALSE(shooter.IsClickable());
  EXPECT_FALSE(shooter.TryTouch(shooter.GetSceneObjectRef()));
}

TEST(LobbyCarTest, PortraitHeadsFollowConnectionAndReadiness) {
  LobbyCarFixture f;
  // The first case is ready but disconnected, and shows that a lost connection wins over
  // readiness.
  struct Case {
    bool connected;
    bool ready;
    const char* head;
  } cases[] = {{false, true, "LobbyHead_Bob_Pink_Disconnected"},
               {true, true, "LobbyHead_Bob_Pink_CarReady"},
               {true, false, "LobbyHead_Bob_Pink_Normal"}};
  for (const auto& c : cases) {
    f.portraits->RefreshDisplay(true, LobbyCarFixture::Params(PlayerColor::Blue),
                                LobbyCarFixture::Params(PlayerColor::Pink, c.connected, c.ready));
    EXPECT_EQ(f.portraits->_shooter->_head->SpriteName(), c.head);
  }
}

// A press on the car that barely moves and ends quickly is a tap, not a turn.
TEST(LobbyCarTest, OnlyADragTurnsTheCar) {
  // The third case holds still for 30 frames, so a long press without movement must not turn the
  // car either.
  struct Case {
    float move;
    int frames;
    bool turns;
  } cases[] = {{5, 3, false}, {40, 3, true}, {0, 30, false}};
  for (const auto& c : cases) {
    // A new car for each case keeps a rotation left by one drag out of the next comparison.
    LobbyCarFixture f;
    f.state->Refresh(GarageCarState::Owned, true);
    auto rotate = f.car->FindChild("Whole")->GetComponent<LobbyRotateCamera>();
    auto body = f.state->_carTransform;
    auto before = body->GetTransform().LocalRotation();
    platform::ui::PointerEventData press;
    press.position = {500, 500};
    // The press is given twice, to the host input and to the handler, because the moves that
    // follow are reported through the input alone.
    platform::input::Input::HostTouchDown(0, press.position);
    rotate->OnPointerDown(press);
    for (int i = 0; i < c.frames; ++i) {
      // The finger advances in equal steps: 40 px over 3 frames puts it near 513, 527 and finally
      // 540.
      platform::input::Input::HostTouchMove(0, {500 + c.move * (i + 1) / c.frames, 500});
      f.Frame();
    }
    platform::input::Input::HostTouchUp(0, {500 + c.move, 500});
    // One more frame lets the release be handled before the rotation is compared.
    f.Frame();
    bool turned = !(body->GetTransform().LocalRotation() == before);
    EXPECT_EQ(turned, c.turns) << c.move << " px over " << c.frames << " frames";
  }
}

}  // namespace
