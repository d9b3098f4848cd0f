/*
 * Passes the configured scene name and load mode to the engine.
 */
#include "app/components/SceneLoader.h"

#include "platform/engine/Engine.h"

void SceneLoader::LoadScene() {
  GetSceneObject().GetEngine().LoadScene(sceneToLoad, mode);
}
