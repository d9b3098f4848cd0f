/*
 * Covers building objects from templates, loading and unloading scenes, and looking objects up.
 * SetUp registers a "Crate" template and a "World" scene as callbacks, which the engine runs when
 * a test instantiates or loads them by name. LoadScene and UnloadScene take effect in a later
 * frame, so the tests step frames and check the state on both sides. Refs are tested as booleans
 * to see whether their object is still alive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

class Probe : public Component {
 public:
  Ref<Probe> sibling;
  // Counts the calls so that a test can show Awake ran once and not again after the build.
  int awakeCount = 0;
  void Awake() override {
    ++awakeCount;
    // Siblings placed by the same template are reachable from Awake.
    sibling = GetSceneObject().GetComponentInChildren<Probe>(true);
  }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.engine.RegisterTemplate("Crate", [](SceneObject& root) {
      root.SetTag("Loot");
      // The callback receives a plain reference, while a parent is passed as a Ref, so one is made
      // from the object itself.
      auto lid = SceneObject::Create("Lid", Ref<SceneObject>::FromThis(&root));
      lid->AddComponent<Probe>();
      root.AddComponent<Probe>();
    });
    // Objects created inside this callback belong to the scene being loaded. That is how they are
    // found through it and removed with it.
    fixture.engine.RegisterScene("World", [](Scene&) {
      auto sky = SceneObject::Create("SkyCube");
      sky->SetTag("SkyCube");
      SceneObject::Create("Ground");
    });
  }
  DeviceFixture fixture;
};

TEST_F(SceneTest, InstantiateNamesTheCopyAndWakesItWhenWhole) {
  auto crate = fixture.engine.Instantiate("Crate", {.position = Vector3(1, 2, 3)});
  ASSERT_TRUE(crate);
  EXPECT_EQ(crate->Name(), "Crate(Clone)");
  EXPECT_EQ(crate->GetTransform().Position(), Vector3(1, 2, 3));
  auto probe = crate->GetComponent<Probe>();
  EXPECT_EQ(probe->awakeCount, 1);
  EXPECT_TRUE(probe->sibling);
  EXPECT_TRUE(fixture.engine.Find("Crate(Clone)/Lid"));
  EXPECT_EQ(fixture.engine.FindWithTag("Loot"), crate);
}

TEST_F(SceneTest, UnknownTemplateIsLoggedAndGivesNothing) {
  EXPECT_FALSE(fixture.engine.Instantiate("Nope"));
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Error, "unknown template 'Nope'"));
}

TEST_F(SceneTest, InstantiateUnderAParentAtAWorldPose) {
  auto holder = SceneObject::Create("Holder");
  holder->GetTransform().SetPosition(Vector3(10, 0, 0));
  // The position is in world space even with a parent, so the local x becomes 12 - 10 = 2.
  auto crate = fixture.engine.Instantiate("Crate", {.parent = holder, .position = Vector3(12, 0, 0)});
  EXPECT_EQ(crate->Parent(), holder.Get());
  EXPECT_EQ(crate->GetTransform().LocalPosition(), Vector3(2, 0, 0));
}

// Asks for a load from its Update, as game code does.
class Loader : public Component {
 public:
  // Owned by the test, which must set it before the load completes because the callback writes
  // through it.
  std::vector<std::string>* events = nullptr;
  bool asked = false;
  void Update() override {
    // Update runs again in later frames, so without this latch a new load would be requested each
    // time.
    if (asked) return;
    asked = true;
    // The callback captures this, so the component must still exist when the load finishes. An
    // additive load leaves it in place.
    GetSceneObject().GetEngine().LoadScene("World", LoadSceneMode::Additive,
                                           [this](Scene&) { events->push_back("callback"); });
  }
};

TEST_F(SceneTest, AdditiveLoadAndUnloadCompleteAFrameLaterWithOneShotCallbacks) {
  std::vector<std::string> events;
  fixture.engine.OnSceneLoaded.Subscribe([&](Scene& scene) { events.push_back("loaded " + scene.Name()); });
  SceneObject::Create("Loader")->AddComponent<Loader>()->events = &events;
  fixture.Frame();
  EXPECT_FALSE(fixture.engine.IsSceneLoaded("World")) << "a load asked for in a frame is not done in that frame";
  fixture.Frame();
  EXPECT_TRUE(fixture.engine.IsSceneLoaded("World"));
  // An extra frame, to show that the callback does not fire a second time.
  fixture.Frame();
  EXPECT_THAT(events, ElementsAre("loaded World", "callback"));
  auto sky = fixture.engine.FindScene("World")->FindWithTag("SkyCube");
  ASSERT_TRUE(sky);

  fixture.engine.UnloadScene("World", [&] { events.push_back("unloaded"); });
  // The unload has only been requested, so the scene's objects live on until the next frame.
  EXPECT_TRUE(sky);
  fixture.Frame();
  EXPECT_FALSE(fixture.engine.IsSceneLoaded("World"));
  EXPECT_FALSE(sky);
  EXPECT_THAT(events, ElementsAre("loaded World", "callback", "unloaded"));
}

TEST_F(SceneTest, SingleLoadKeepsOnlyPersistentObjects) {
  fixture.engine.RegisterScene("App", [](Scene&) { SceneObject::Create("AppRoot"); });
  // Loads at once, without a frame, so Popup is created while App is the loaded scene.
  fixture.engine.LoadSceneNow("App");
  auto popup = SceneObject::Create("Popup");
  // Without this call the popup would go away with App, as AppRoot does.
  fixture.engine.DontDestroyOnLoad(*popup);
  auto root = fixture.engine.Find("AppRoot");
  fixture.engine.LoadScene("World", LoadSceneMode::Single);
  fixture.Frame();
  fixture.Frame();
  EXPECT_FALSE(root);
  EXPECT_TRUE(popup);
  EXPECT_EQ(fixture.engine.ActiveScene()->Name(), "World");
}

TEST_F(SceneTest, FindSeesOnlyActiveObjects) {
  auto a = SceneObject::Create("A");
  auto b = SceneObject::Create("B", a);
  a->SetActive(false);
  // B's own active flag is still set, but an inactive parent hides it from the engine-wide search.
  // FindChild on the parent still reaches it.
  EXPECT_FALSE(fixture.engine.Find("B"));
  EXPECT_TRUE(a->FindChild("B"));
  a->SetActive(true);
  EXPECT_EQ(fixture.engine.Find("A/B"), b);
  EXPECT_EQ(b->Path(), "A/B");
}

TEST_F(SceneTest, LookupInChildrenAndParents) {
  auto root = SceneObject::Create("Root");
  auto mid = SceneObject::Create("Mid", root);
  auto leaf = SceneObject::Create("Leaf", mid);
  auto top = root->AddComponent<Probe>();
  auto hidden = leaf->AddComponent<Probe>();
  // Leaf becomes inactive through its parent, although its own flag is untouched.
  mid->SetActive(false);
  // The upward search starts at the object itself, and finds its component even though the object
  // is inactive.
  EXPECT_EQ(leaf->GetComponentInParent<Probe>(), hidden);
  // The default search skips inactive objects and finds just the one on the root. Passing true
  // includes the one under mid.
  EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
  EXPECT_FALSE(mid->GetComponent<Probe>());
  EXPECT_EQ(mid->GetComponentInParent<Probe>(), top);
}

}  // namespace
}  // namespace platform::testing
