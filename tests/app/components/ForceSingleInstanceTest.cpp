/*
 * Reloads a scene whose objects survive loading and checks that the guard component leaves one
 * live object per guarded type. Each load builds new copies beside the kept ones, and the surplus
 * is destroyed within the frames that follow.
 */
#include <gtest/gtest.h>

#include "app/components/ForceSingleInstance.h"
#include "platform/engine/EngineTestSupport.h"

namespace {

class MusicBox : public platform::Component {};
class Clock : public platform::Component {};

template <class T>
void AddKeptObject(platform::Engine& engine, const std::string& name) {
  auto object = platform::SceneObject::Create(name);
  // The assigned component decides what counts as a duplicate, so the music object competes with
  // other music objects and not with the clock.
  object->AddComponent<ForceSingleInstance>()->component = object->AddComponent<T>();
  engine.DontDestroyOnLoad(*object);
}

template <class T>
int LiveCount(platform::Engine& engine) {
  int count = 0;
  engine.ForEachObject([&](platform::SceneObject& object) {
    if (!object.IsDestroyed() && object.GetComponent<T>()) ++count;
  });
  return count;
}

struct ReloadedScene : platform::testing::DeviceFixture {
  ReloadedScene() {
    engine.RegisterScene("Menu", [this](platform::Scene&) {
      AddKeptObject<MusicBox>(engine, "Music");
      AddKeptObject<Clock>(engine, "Clock");
    });
    engine.LoadSceneNow("Menu");
  }
  void Reload() {
    engine.LoadScene("Menu", platform::LoadSceneMode::Single);
    Frame();
    Frame();
  }
};

TEST(ForceSingleInstanceTest, ReloadKeepsOneLiveObjectPerComponentType) {
  ReloadedScene scene;
  scene.Reload();
  scene.Reload();
  EXPECT_EQ(LiveCount<MusicBox>(scene.engine), 1);
  EXPECT_EQ(LiveCount<Clock>(scene.engine), 1);
}

TEST(ForceSingleInstanceTest, DestroyedKeptObjectMakesRoomForTheNextCopy) {
  ReloadedScene scene;
  // With the kept copy gone, the one built by the reload must survive. Two entries, one per type,
  // show that the destroyed object left none behind.
  scene.engine.DestroyImmediate(scene.engine.Find("Music"));
  scene.Reload();
  EXPECT_EQ(LiveCount<MusicBox>(scene.engine), 1);
  EXPECT_EQ(LiveCount<Clock>(scene.engine), 1);
  EXPECT_EQ(ForceSingleInstance::Instances().size(), 2U);
}

}  // namespace
