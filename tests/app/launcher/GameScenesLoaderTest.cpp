/*
 * Checks that the launcher moves the local player to the intro state once its listed scenes are
 * all loaded, and then disappears. The loader requests what is absent on its first frame, and the
 * loads complete over later frames. Scenes that are already there count as loaded and are not
 * loaded twice.
 */
#include <gtest/gtest.h>

#include "app/launcher/GameScenesLoader.h"
#include "online/PlayersManager.h"
#include "platform/engine/EngineTestSupport.h"

namespace {

bool InIntro() {
  return PlayersManager::Instance().LocalPlayerHandler().CurrentState() == QyrPlayerStateEnum::Intro;
}

struct LauncherFixture : platform::testing::DeviceFixture {
  LauncherFixture() {
    for (const char* name : {"World", "Hud"}) {
      // The root object left by each load lets a test count how often a scene was built.
      engine.RegisterScene(name,
                           [name](platform::Scene&) { platform::SceneObject::Create(std::string(name) + "Root"); });
    }
  }
  platform::Ref<GameScenesLoader> AddLoader() {
    auto loader = platform::SceneObject::Create("Launcher")->AddComponent<GameScenesLoader>();
    // Set before the loader's first frame, when it reads the list.
    loader->gameScenes = {"World", "Hud"};
    return loader;
  }
};

TEST(GameScenesLoaderTest, IntroComesOnlyOnceBothListedScenesHaveLoaded) {
  LauncherFixture fixture;
  auto loader = fixture.AddLoader();
  fixture.Frame();
  EXPECT_FALSE(InIntro());
  // Subscribed after the loader, so each line shows what the loader made of that load.
  std::vector<std::pair<std::string, bool>> loads;
  fixture.engine.OnSceneLoaded.Subscribe([&](platform::Scene& scene) { loads.emplace_back(scene.Name(), InIntro()); });
  fixture.Frame();
  fixture.Frame();
  // World alone is not enough; the state changes during Hud's load notification.
  EXPECT_EQ(loads, (std::vector<std::pair<std::string, bool>>{{"World", false}, {"Hud", true}}));
  fixture.Frame();
  EXPECT_FALSE(loader);
}

TEST(GameScenesLoaderTest, ScenesAlreadyLoadedGiveTheIntroAtOnceWithoutLoadingAgain) {
  LauncherFixture fixture;
  fixture.engine.LoadSceneNow("World");
  fixture.engine.LoadSceneNow("Hud");
  auto loader = fixture.AddLoader();
  fixture.Frame();
  EXPECT_TRUE(InIntro());
  // These frames would let a needless second load finish, which would then show up as a second
  // WorldRoot.
  fixture.Frame();
  fixture.Frame();
  EXPECT_FALSE(loader);
  int worldRoots = 0;
  fixture.engine.ForEachObject([&](platform::SceneObject& object) { worldRoots += object.Name() == "WorldRoot"; });
  EXPECT_EQ(worldRoots, 1);
}

TEST(GameScenesLoaderTest, OneSceneAlreadyThereWaitsForTheOther) {
  LauncherFixture fixture;
  fixture.engine.LoadSceneNow("World");
  fixture.AddLoader();
  fixture.Frame();
  EXPECT_FALSE(InIntro());
  fixture.Frame();
  fixture.Frame();
  EXPECT_TRUE(InIntro());
}

}  // namespace
