/*
 * Exercises a scripted player, which taps, holds, drags, types and tilts on one device as a person
 * would and reports what that device shows and plays. The menu tests build a canvas scene on both
 * devices, and several check that the other device stays untouched. The world tests build cameras,
 * particles, a line and a director and read them back through view structs. Taps go through
 * pointer routing, so a covered target is not reached. Input edges such as a button's release last
 * until the next harness step, so they are checked before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/ImpulseListener.h"
#include "platform/camerarig/ImpulseSource.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PlayableDirector.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/TimelineAsset.h"
#include "platform/sim/DuoHarness.h"
#include "platform/sim/ScriptedPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::sim {
namespace {

using ::testing::ElementsAre;

// Clicks of the menu's play button, per device.
struct Clicks : Component {
  int count = 0;
};

// A fire button: what it saw of the pointer, with the frame it saw it in.
struct PressJournal : Component, ui::IPointerDownHandler, ui::IPointerUpHandler {
  std::vector<std::string> entries;
  void OnPointerDown(ui::PointerEventData&) override { Note("down"); }
  void OnPointerUp(ui::PointerEventData&) override { Note("up"); }
  // The frame number comes from the current device, so an entry such as down@0 is right just while
  // that device is the one running.
  void Note(const std::string& what) {
    entries.push_back(what + "@" + std::to_string(Device::Current().GetTime().FrameCount()));
  }
};

// Anchors and pivot at the lower left make x and y the offset from the parent's lower-left corner.
// Play at 100, 100 with size 300 by 100 thus covers x 100 to 400 and y 100 to 200.
Ref<SceneObject> Rect(const std::string& name, const Ref<SceneObject>& parent, float x, float y, float w, float h) {
  auto object = SceneObject::Create(name, parent);
  auto rect = object->AddComponent<ui::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
  rect->anchoredPosition = {x, y};
  rect->sizeDelta = {w, h};
  return object;
}

Ref<ui::Text> Label(const Ref<SceneObject>& parent, const std::string& text) {
  auto object = Rect("Label", parent, 0, 0, 10, 10);
  auto label = object->AddComponent<ui::Text>();
  // A label that took pointers would become the hit in place of the button it lies on.
  label->raycastTarget = false;
  label->SetText(text);
  return label;
}

// A menu with a play button, a code field and a popup that can cover everything.
void BuildMenu(Scene&) {
  render::SpriteLibrary::Current().Register("PlayNormal");
  auto canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<ui::RectTransform>();
  canvas->AddComponent<ui::Canvas>();
  auto screens = Rect("Screens", canvas, 0, 0, 1080, 1920);
  auto menu = Rect("Menu", screens, 0, 0, 1080, 1920);
  auto play = Rect("Play", menu, 100, 100, 300, 100);
  play->AddComponent<ui::Image>()->SetSprite("PlayNormal");
  auto button = play->AddComponent<ui::Button>();
  // The counter sits on the canvas, not the button, and ClicksOn looks for it there; the listener
  // holds its own copy of the reference.
  auto clicks = canvas->AddComponent<Clicks>();
  button->onClick.AddListener([clicks] { ++clicks->count; });
  // The style tag is there to check that reading the text gives PLAY without the markup.
  Label(play, "<style=Normal>PLAY</style>");
  auto shoot = Rect("Shoot", menu, 600, 100, 300, 100);
  shoot->AddComponent<ui::Image>();
  shoot->AddComponent<PressJournal>();
  auto code = Rect("Code", menu, 100, 400, 600, 100);
  code->AddComponent<ui::Image>();
  auto field = code->AddComponent<ui::InputField>();
  field->characterLimit = 6;
  field->textComponent = Label(code, "");
  // Added after the menu as its sibling and with the same size, so once active it lies over the
  // whole menu and takes its taps.
  auto popup = Rect("Popup", screens, 0, 0, 1080, 1920);
  popup->AddComponent<ui::Image>();
  Label(popup, "Are you sure?");
  popup->SetActive(false);
}

class ScriptedPlayerTest : public ::testing::Test {
 protected:
  ScriptedPlayerTest()
      : harness(HarnessConfig{.install = [](Device& d) { d.GetEngine().RegisterScene("Menu", BuildMenu); },
                              .startScene = "Menu"}),
        a(harness.GetDevice(0)),
        b(harness.GetDevice(1)) {}

  int ClicksOn(int device) {
    int count = 0;
    harness.On(device, [&](Device& d) { count = d.GetEngine().Find("Canvas")->GetComponent<Clicks>()->count; });
    return count;
  }
  void SetPopup(int device, bool shown) {
    harness.On(device, [&](Device& d) { d.GetEngine().Find("Canvas")->FindChild("Screens/Popup")->SetActive(shown); });
  }

  // Declared before the players: members are built in this order, and the players take their
  // devices from it.
  DuoHarness harness;
  ScriptedPlayer a;
  ScriptedPlayer b;
};

TEST_F(ScriptedPlayerTest, TapsAButtonByItsPathOnOneDeviceOnly) {
  TapResult tap = a.Tap("Canvas/Screens/Menu/Play");
  EXPECT_TRUE(tap.reached);
  EXPECT_EQ(tap.hit->Name(), "Play") << "the label inside takes no pointers";
  // No step is needed between the tap and the check: press, release and click are all done when
  // Tap returns.
  EXPECT_EQ(ClicksOn(0), 1);
  EXPECT_EQ(ClicksOn(1), 0);
}

TEST_F(ScriptedPlayerTest, ATapUnderAPopupLandsOnThePopup) {
  SetPopup(0, true);
  TapResult tap = a.Tap("Canvas/Screens/Menu/Play");
  // found says the path exists, reached says the pointer landed on it, and hit names what it
  // landed on.
  EXPECT_TRUE(tap.found);
  EXPECT_FALSE(tap.reached);
  EXPECT_EQ(tap.hit->Name(), "Popup");
  EXPECT_THAT(tap.reason, ::testing::HasSubstr("Popup"));
  EXPECT_EQ(ClicksOn(0), 0);
  EXPECT_TRUE(a.IsInteractable("Canvas/Screens/Menu/Play")) << "covered, not locked";
  // Interactable looks at the button's own state and not at what lies over it, so the popup leaves
  // it true and SetInteractable turns it false.
  harness.On(0, [](Device& d) {
    d.GetEngine().Find("Canvas/Screens/Menu/Play")->GetComponent<ui::Button>()->SetInteractable(false);
  });
  EXPECT_FALSE(a.IsInteractable("Canvas/Screens/Menu/Play"));

  TapResult missing = a.Tap("Canvas/Nowhere");
  EXPECT_FALSE(missing.found);
}

TEST_F(ScriptedPlayerTest, AHeldButtonSeesThePressThenTheReleaseFramesLaterWhileOtherTapsGoOn) {
  auto journal = [&] {
    std::vector<std::string> entries;
    harness.On(0, [&](Device& d) {
      entries = d.GetEngine().Find("Canvas/Screens/Menu/Shoot")->GetComponent<PressJournal>()->entries;
    });
    return entries;
  };
  TapResult hold = a.Hold("Canvas/Screens/Menu/Shoot");
  EXPECT_TRUE(hold.reached);
  // Three frames here and two below put the release at frame 5. The tap in between adds no frame
  // of its own, or the journal would show a later number.
  harness.StepFrames(3);
  harness.On(0, [](Device&) {
    EXPECT_TRUE(input::Input::GetMouseButton(0)) << "held across frames";
    EXPECT_EQ(input::Input::TouchCount(), 1);
  });
  EXPECT_TRUE(a.Tap("Canvas/Screens/Menu/Play"));
  EXPECT_EQ(ClicksOn(0), 1) << "another finger taps";
  EXPECT_THAT(journal(), ElementsAre("down@0")) << "the tap left the hold alone";
  harness.StepFrames(2);

  EXPECT_TRUE(a.Release());
  EXPECT_THAT(journal(), ElementsAre("down@0", "up@5"));
  // The release shows as an up edge in the frame it was made; the step below clears it.
  harness.On(0, [](Device&) { EXPECT_TRUE(input::Input::GetMouseButtonUp(0)); });
  harness.Step();
  harness.On(0, [](Device&) { EXPECT_FALSE(input::Input::GetMouseButton(0)); });
  EXPECT_FALSE(a.Release()) << "nothing is held any more";
  // A hold that finds no target must not leave a finger down, so the Release after it has nothing
  // to lift.
  EXPECT_FALSE(a.Hold("Canvas/Nowhere").found);
  EXPECT_FALSE(a.Release());
}

TEST_F(ScriptedPlayerTest, ReadsWhatTheScreenShows) {
  EXPECT_THAT(a.VisibleTexts(), ElementsAre("PLAY"));
  EXPECT_THAT(a.VisibleChildren("Canvas/Screens"), ElementsAre("Menu"));
  EXPECT_EQ(a.SpriteOf("Canvas/Screens/Menu/Play"), "PlayNormal");
  EXPECT_EQ(a.TextOf("Canvas/Screens/Menu/Play"), "PLAY");

  SetPopup(0, true);
  EXPECT_THAT(a.VisibleChildren("Canvas/Screens"), ElementsAre("Menu", "Popup"));
  // Being covered does not count as hidden: PLAY stays listed under the popup, and the menu's text
  // comes first, as it does in the hierarchy.
  EXPECT_THAT(a.VisibleTexts(), ElementsAre("PLAY", "Are you sure?"));
  EXPECT_THAT(a.VisibleTexts("Canvas/Screens/Popup"), ElementsAre("Are you sure?"));
  // Alpha 0 hides the menu though its object stays active, so visibility is more than the active
  // flag.
  harness.On(
      0, [](Device& d) { d.GetEngine().Find("Canvas/Screens/Menu")->AddComponent<ui::CanvasGroup>()->SetAlpha(0); });
  EXPECT_FALSE(a.IsVisible("Canvas/Screens/Menu"));
  EXPECT_THAT(b.VisibleTexts(), ElementsAre("PLAY"));

  EXPECT_TRUE(b.IsOnScreen("Canvas/Screens/Menu/Play"));
  harness.On(1, [](Device& d) {
    d.GetEngine().Find("Canvas/Screens/Menu/Play")->GetTransform().SetLocalPosition({-5000, 0, 0});
  });
  EXPECT_FALSE(b.IsOnScreen("Canvas/Screens/Menu/Play")) << "slid off the left edge";
  EXPECT_TRUE(b.IsVisible("Canvas/Screens/Menu/Play")) << "still shown";
  harness.On(1, [](Device& d) {
    auto& play = d.GetEngine().Find("Canvas/Screens/Menu/Play")->GetTransform();
    // Back to a position in view first, so that the zero scale is the only thing left that can
    // take the button off the screen.
    play.SetLocalPosition({0, 0, 0});
    play.SetLocalScale({0, 0, 1});
  });
  EXPECT_FALSE(b.IsOnScreen("Canvas/Screens/Menu/Play")) << "scaled to nothing";
}

TEST_F(ScriptedPlayerTest, TypesIntoAFieldThroughItsFilters) {
  // Typing reports success even when the field keeps less than was typed: the limit of 6 cuts
  // ABCDEFGH to ABCDEF.
  EXPECT_TRUE(a.TypeInto("Canvas/Screens/Menu/Code", "ABCDEFGH"));
  EXPECT_EQ(a.TextOf("Canvas/Screens/Menu/Code"), "ABCDEF");
  SetPopup(0, true);
  EXPECT_FALSE(a.TypeInto("Canvas/Screens/Menu/Code", "x")) << "the popup covers the field";
}

TEST_F(ScriptedPlayerTest, TiltsAndTouchesReachTheInputLayerOfItsDevice) {
  a.Tilt({0.5f, -0.8f, 0});
  harness.On(0, [](Device&) { EXPECT_FLOAT_EQ(input::Input::Gyro().gravity.x, 0.5f); });
  harness.On(1, [](Device&) { EXPECT_FLOAT_EQ(input::Input::Gyro().gravity.x, 0); });

  // The drag ends with its own release at the end point, so the up edge and x of 100 are read
  // before a step, and the empty touch list after one.
  a.DragBetween({0, 0}, {100, 0}, 4);
  harness.On(0, [](Device&) {
    EXPECT_TRUE(input::Input::GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(input::Input::MousePosition().x, 100);
  });
  harness.Step();
  harness.On(0, [](Device&) { EXPECT_EQ(input::Input::TouchCount(), 0); });
}

TEST_F(ScriptedPlayerTest, TapsAWorldObjectWhereTheMainCameraSeesIt) {
  harness.On(0, [](Device&) {
    auto camera = SceneObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<render::Camera>();
    auto portrait = SceneObject::Create("Portrait");
    // The camera keeps its default pose, so a box at 3, 2, 20 lies ahead of it, to the right and
    // above its axis. The tap must land right of 540 and above 960, the middle of a 1080 by 1920
    // screen.
    portrait->GetTransform().SetPosition({3, 2, 20});
    portrait->AddComponent<physics::BoxCollider>();
  });
  SetPopup(0, false);
  // With the canvas active the tap could land on the menu in place of the box.
  harness.On(0, [](Device& d) { d.GetEngine().Find("Canvas")->SetActive(false); });
  TapResult tap = a.Tap("Portrait");
  EXPECT_TRUE(tap.reached);
  EXPECT_GT(tap.position.x, 540);
  EXPECT_GT(tap.position.y, 960);
}

TEST_F(ScriptedPlayerTest, HearsOnlyWhatItsOwnDevicePlayedOnceTheBanksLoaded) {
  harness.On(0, [](Device&) {
    audio::AudioSystem::Current().PlayOneShot(audio::EventReference{"event:/UI/ClickUI"}, {});
    audio::AudioSystem::Current().LoadAllBanksNow();
    audio::AudioSystem::Current().PlayOneShot(audio::EventReference{"event:/UI/GameStarts"}, {});
  });
  harness.StepFrames(2);
  EXPECT_THAT(a.SoundsPlayed(), ElementsAre("event:/UI/GameStarts"));
  EXPECT_TRUE(b.SoundsPlayed().empty());
}

// The run's world as a player sees it: a main camera driven by a brain, two virtual cameras (the shooter's
// shaken by impulses), sparks and smoke, a laser line and a cut-scene director.
void BuildWorld(Scene&) {
  auto main = SceneObject::Create("Main Camera");
  main->SetTag("MainCamera");
  main->AddComponent<render::Camera>();
  main->AddComponent<camerarig::CameraBrain>();
  auto driver = SceneObject::Create("DriverCam");
  driver->GetTransform().SetPosition({0, 2, -5});
  driver->AddComponent<camerarig::VirtualCamera>()->SetFieldOfView(50);
  auto shooter = SceneObject::Create("ShooterCam");
  shooter->GetTransform().SetPosition({0, 4, -2});
  auto shooterCamera = shooter->AddComponent<camerarig::VirtualCamera>();
  // Below the driver's default priority, so the driver camera is live at the start; the camera
  // test raises this to 20 to swap them.
  shooterCamera->SetPriority(5);
  shooterCamera->SetFieldOfView(70);
  shooter->AddComponent<camerarig::ImpulseListener>();
  SceneObject::Create("Shaker")->AddComponent<camerarig::ImpulseSource>();

  auto effects = SceneObject::Create("Effects");
  for (const char* name : {"Sparks", "Smoke"}) {
    render::ParticleSystemConfig config;
    config.main.playOnAwake = false;
    SceneObject::Create(name, effects)->AddComponent<render::ParticleSystem>()->Configure(config);
  }
  auto laser = SceneObject::Create("Laser")->AddComponent<render::LineRenderer>();
  laser->SetPositionCount(2);
  laser->SetPosition(0, {0, 1, 0});
  laser->SetPosition(1, {0, 1, 30});
  laser->widthMultiplier = 0.25f;
  auto timeline = std::make_shared<render::TimelineAsset>();
  timeline->duration = 2;
  SceneObject::Create("Cutscene")->AddComponent<render::PlayableDirector>()->SetPlayableAsset(timeline);
}

class ScriptedPlayerWorldTest : public ::testing::Test {
 protected:
  ScriptedPlayerWorldTest()
      : harness(HarnessConfig{.install = [](Device& d) { d.GetEngine().RegisterScene("World", BuildWorld); },
                              .startScene = "World"}),
        a(harness.GetDevice(0)) {
    // The brain picks its camera in an update, so one frame must pass before a test reads the live
    // camera.
    harness.Step();
  }

  // T has to be named at the call, since it cannot be deduced from a lambda through std::function.
  // The path must name an object that has a T, as the result is dereferenced at once.
  template <class T>
  void With(const std::string& path, const std::function<void(T&)>& action) {
    harness.On(0, [&](Device& d) { action(*d.GetEngine().Find(path)->GetComponent<T>()); });
  }

  DuoHarness harness;
  ScriptedPlayer a;
};

TEST_F(ScriptedPlayerWorldTest, ReadsTheLiveCameraAfterAPriorityChangeAndWhileAnImpulseShakesIt) {
  CameraView live = a.LiveCamera();
  ASSERT_TRUE(live.found);
  EXPECT_EQ(live.name, "DriverCam");
  EXPECT_FLOAT_EQ(live.fieldOfView, 50);
  CameraView main = a.MainCamera();
  EXPECT_EQ(main.name, "Main Camera");
  EXPECT_TRUE(main.position.ExactlyEquals(live.position));
  EXPECT_FLOAT_EQ(main.fieldOfView, 50);

  With<camerarig::VirtualCamera>("ShooterCam", [](auto& camera) { camera.SetPriority(20); });
  EXPECT_EQ(a.LiveCamera().name, "DriverCam") << "the brain cuts at its next update";
  harness.Step();
  live = a.LiveCamera();
  EXPECT_EQ(live.name, "ShooterCam");
  EXPECT_TRUE(live.shake.ExactlyEquals(Vector3::Zero()));
  EXPECT_FLOAT_EQ(a.MainCamera().fieldOfView, 70);

  With<camerarig::ImpulseSource>("Shaker", [](auto& source) { source.GenerateImpulse(); });
  harness.Step();
  // The test does not fix the frame in which the shake shows, just that it comes within 0.2 s, or
  // 12 frames.
  harness.StepUntil([&] { return a.LiveCamera().shake.SqrMagnitude() > 0; }, 0.2, "the shooter's camera shakes");
  live = a.LiveCamera();
  main = a.MainCamera();
  EXPECT_TRUE(live.position.ExactlyEquals(Vector3(0, 4, -2))) << "the shake is not the camera's own pose";
  // The virtual camera reports its own pose and the shake apart; the main camera shows their sum,
  // compared with a tolerance for float rounding.
  EXPECT_NEAR((main.position - (live.position + live.shake)).Magnitude(), 0, 1e-5);
  harness.StepFor(0.5);
  EXPECT_TRUE(a.LiveCamera().shake.ExactlyEquals(Vector3::Zero()));
  // live was read during the shake, yet its position is the unshaken pose, so it still serves as
  // the expected value here.
  EXPECT_TRUE(a.MainCamera().position.ExactlyEquals(live.position));

  harness.On(0, [](Device& d) { d.GetEngine().Find("DriverCam")->SetActive(false); });
  harness.On(0, [](Device& d) { d.GetEngine().Find("ShooterCam")->SetActive(false); });
  harness.Step();
  EXPECT_FALSE(a.LiveCamera().found);
  EXPECT_TRUE(a.MainCamera().found);
}

TEST_F(ScriptedPlayerWorldTest, ListsTheParticleSystemsPlayingUntilTheyStop) {
  EXPECT_TRUE(a.PlayingParticleSystems().empty());
  With<render::ParticleSystem>("Effects/Sparks", [](auto& sparks) { sparks.Play(); });
  harness.Step();
  EXPECT_THAT(a.PlayingParticleSystems(), ElementsAre("Effects/Sparks"));
  // Checked without a step: a stopped system leaves the list at once.
  With<render::ParticleSystem>("Effects/Sparks", [](auto& sparks) { sparks.Stop(); });
  EXPECT_TRUE(a.PlayingParticleSystems().empty());
}

TEST_F(ScriptedPlayerWorldTest, ReadsALinesPointsAndWidth) {
  LineView laser = a.Line("Laser");
  ASSERT_TRUE(laser.found);
  ASSERT_EQ(laser.points.size(), 2u);
  EXPECT_TRUE(laser.points[1].ExactlyEquals(Vector3(0, 1, 30)));
  EXPECT_FLOAT_EQ(laser.width, 0.25f);
  EXPECT_FALSE(a.Line("Cutscene").found) << "no line renderer there";
}

TEST_F(ScriptedPlayerWorldTest, ReadsWhereADirectorStandsAsItsTimeAdvances) {
  EXPECT_FALSE(a.Director("Cutscene").playing);
  With<render::PlayableDirector>("Cutscene", [](auto& director) { director.Play(); });
  harness.StepFor(0.5);
  DirectorView cutscene = a.Director("Cutscene");
  EXPECT_TRUE(cutscene.playing);
  EXPECT_NEAR(cutscene.time, 0.5, 1e-5);
  // 0.5 s and 2 s more make 2.5 s, past the timeline's duration of 2.
  harness.StepFor(2);
  EXPECT_FALSE(a.Director("Cutscene").playing) << "play ends at the duration";
  EXPECT_FALSE(a.Director("Laser").found);
}

}  // namespace
}  // namespace platform::sim
