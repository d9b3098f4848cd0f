#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"

namespace platform {

class Device;
class Logger;
class Time;

// Fills a new object: adds components, children and their editor values.
using TemplateBuilder = std::function<void(SceneObject& root)>;
// Creates a scene's objects with SceneObject::Create.
using SceneBuilder = std::function<void(Scene& scene)>;

struct InstantiateOptions {
  Ref<SceneObject> parent;
  std::optional<Vector3> position;     // world
  std::optional<Quaternion> rotation;  // world
  // Runs after the object is built and before any of its callbacks (binds networked models).
  std::function<void(SceneObject& root)> beforeWake;
};

// The scene graph and frame loop of one device. One frame: fixed steps with FixedUpdate and
// the physics hook; Start of new components, then Update in execution order; routines;
// LateUpdate and the after-late hook (tweens, animators, particles, directors); end of frame: destruction, scene
// loads and unloads and their callbacks.
class Engine {
 public:
  static constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

  Engine(Time& time, Logger& log);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void RegisterTemplate(std::string name, TemplateBuilder builder);
  bool HasTemplate(const std::string& name) const;
  // Builds a copy named "<template>(Clone)"; callbacks run once the whole copy is built.
  // An unknown template is logged and gives an empty reference.
  Ref<SceneObject> Instantiate(const std::string& templateName, InstantiateOptions options = {});

  void RegisterScene(std::string name, SceneBuilder builder);
  // Builds a scene at once (the app scene at start-up) and makes it active when none is.
  Scene* LoadSceneNow(const std::string& name);
  // Loads at the end of the next frame, then calls onLoaded once. Single mode unloads the others first.
  void LoadScene(const std::string& name, LoadSceneMode mode, std::function<void(Scene&)> onLoaded = {});
  // Unloads at the end of the next frame, then calls onUnloaded once.
  void UnloadScene(const std::string& name, std::function<void()> onUnloaded = {});
  bool IsSceneLoaded(const std::string& name) const;
  Scene* FindScene(const std::string& name) const;
  Scene* ActiveScene() const { return activeScene_; }
  // Keeps an object (a root) through single-mode loads.
  void DontDestroyOnLoad(SceneObject& object);
  Event<Scene&> OnSceneLoaded;

  // An active object by name, or by path from a root ("Root/Child").
  Ref<SceneObject> Find(const std::string& nameOrPath) const;
  Ref<SceneObject> FindWithTag(const std::string& tag) const;
  std::vector<Ref<SceneObject>> FindAllWithTag(const std::string& tag) const;
  template <class T>
  Ref<T> FindObjectOfType(bool includeInactive = false) const;
  void ForEachObject(const std::function<void(SceneObject&)>& visit) const;

  // Deferred to the end of the frame (or after a delay of scaled time); repeating is harmless.
  void Destroy(const Ref<SceneObject>& object, double delaySeconds = 0);
  void Destroy(const Ref<Component>& component);
  // Gone from the hierarchy before the call returns.
  void DestroyImmediate(const Ref<SceneObject>& object);
  void DestroyImmediate(const Ref<Component>& component);

  // Objects created inside a build wake (Awake, OnEnable) only when the outermost build ends.
  class BuildScope {
   public:
    explicit BuildScope(Engine& engine);
    ~BuildScope() noexcept(false);
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
  };

  void Frame();
  void BroadcastFocus(bool hasFocus);
  void BroadcastPause(bool paused);
  void BroadcastQuit();
  // Destroys every object with its callbacks; the device calls it before it goes.
  void Shutdown();

  Event<> OnFixedStep;
  Event<> OnAfterLateUpdate;
  Event<> OnEndOfFrame;

  RoutineScheduler& Routines() { return routines_; }
  Time& GetTime() { return time_; }
  Logger& GetLog() { return log_; }
  std::size_t ComponentCount() const;
  // Objects of ended devices still held through reference cycles (a component holding a Ref
  // to itself or to a peer that holds it back). They are kept, reachable, until the process ends.
  static std::size_t KeptAfterShutdown();

 private:
  friend class SceneObject;
  friend class Component;

  struct SceneRequest {
    enum class Kind { Load, Unload } kind;
    std::string name;
    LoadSceneMode mode;
    std::int64_t dueFrame;
    std::function<void(Scene&)> onLoaded;
    std::function<void()> onUnloaded;
  };
  struct DelayedDestroy {
    Ref<SceneObject> object;
    double due;
  };

  std::shared_ptr<SceneObject> NewObject(std::string name, SceneObject* parent);
  void AddRoot(Scene& scene, std::shared_ptr<SceneObject> object);
  void RemoveFromParent(SceneObject& object);
  void Attach(SceneObject& object, std::shared_ptr<Component> component);
  void Reconcile(Component& component);
  void ReconcileTree(SceneObject& object);
  void MarkDirty(SceneObject& object);
  void EndBuild();
  void MergeAdded();
  void DestroyObjectNow(SceneObject& object);
  void DestroyComponentNow(Component& component);
  void Unregister(Component& component);
  void EndOfFrame();
  void RunSceneRequest(SceneRequest& request);
  void UnloadNow(Scene& scene);
  template <class F>
  void Call(Component& component, const char* callback, F&& body);
  void CallHook(const Event<>& hook, const char* name);
  Scene& SceneFor(SceneObject* parent);

  Time& time_;
  Logger& log_;
  RoutineScheduler routines_;
  std::map<std::string, TemplateBuilder> templates_;
  std::map<std::string, SceneBuilder> sceneBuilders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* activeScene_ = nullptr;
  Scene* buildingScene_ = nullptr;
  int nextSceneHandle_ = 1;

  void Track(const std::shared_ptr<Object>& object);

  std::vector<std::weak_ptr<Object>> tracked_;
  std::size_t trackedPruneAt_ = 1024;
  std::vector<Component*> updateList_;  // sorted by (execution order, creation)
  std::vector<Component*> added_;
  bool updateListHasHoles_ = false;
  std::uint64_t nextSequence_ = 0;

  int buildDepth_ = 0;
  std::vector<std::shared_ptr<SceneObject>> dirty_;

  std::vector<Ref<SceneObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayed_;
  std::vector<SceneRequest> sceneRequests_;
  double fixedAccumulator_ = 0;
};

template <class T>
Ref<T> Engine::FindObjectOfType(bool includeInactive) const {
  Ref<T> found;
  ForEachObject([&](SceneObject& object) {
    if (found || (!includeInactive && !object.ActiveInHierarchy())) return;
    found = object.GetComponent<T>();
  });
  return found;
}

// The current device's engine, for game code.
Engine& CurrentEngine();
Ref<SceneObject> Instantiate(const std::string& templateName, InstantiateOptions options = {});
void Destroy(const Ref<SceneObject>& object, double delaySeconds = 0);
void Destroy(const Ref<Component>& component);

}  // namespace platform
