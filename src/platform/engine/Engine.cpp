/*
 * Runs the life of a device's scenes, objects and components, from building them to destroying
 * them. Reconcile is the centre: it compares a component's flags with its object's state and
 * delivers Awake, OnEnable and OnDisable. While a BuildScope is open nothing is woken; objects
 * gather in dirty_ and are reconciled when the outermost scope closes. New components wait in
 * added_ until MergeAdded sorts them into updateList_, which Frame walks by index. Destroy and
 * scene loads are queued for EndOfFrame, and component callbacks go through Call, which logs what
 * they throw.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "platform/engine/Component.h"
#include "platform/engine/Device.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"

namespace platform {

namespace {

// Objects that outlived their engine. The engines of all devices share this list, hence the mutex.
struct Kept {
  std::mutex mutex;
  std::vector<std::shared_ptr<Object>> objects;
};

// Never destroyed: released cycles would only be reported as leaks at exit.
Kept& KeptObjects() {
  static Kept* kept = new Kept;
  return *kept;
}

}  // namespace

Engine::Engine(Time& time, Logger& log) : time_(time), log_(log), routines_(time, log) {}

Engine::~Engine() {
  // Whatever can still be locked is held from elsewhere, for example by a reference cycle. Adding
  // a strong reference to the process-wide list keeps such objects from being destroyed after
  // their engine is gone.
  std::vector<std::shared_ptr<Object>> alive;
  for (auto& weak : tracked_) {
    if (auto object = weak.lock()) alive.push_back(std::move(object));
  }
  if (alive.empty()) return;
  Kept& kept = KeptObjects();
  std::lock_guard lock(kept.mutex);
  kept.objects.insert(kept.objects.end(), alive.begin(), alive.end());
}

std::size_t Engine::KeptAfterShutdown() {
  Kept& kept = KeptObjects();
  std::lock_guard lock(kept.mutex);
  return kept.objects.size();
}

void Engine::Track(const std::shared_ptr<Object>& object) {
  tracked_.push_back(object);
  // Expired entries are swept only at a threshold, which then becomes twice the number left, at
  // least 1024: with 3000 survivors the next sweep comes at 6000. This keeps the average cost of a
  // call constant.
  if (tracked_.size() < trackedPruneAt_) return;
  std::erase_if(tracked_, [](const std::weak_ptr<Object>& weak) { return weak.expired(); });
  trackedPruneAt_ = std::max<std::size_t>(1024, tracked_.size() * 2);
}

// Keeps a throwing callback from stopping the frame: the error is logged under the component's
// type and callback name, and the caller carries on with the next component.
template <class F>
void Engine::Call(Component& component, const char* callback, F&& body) {
  try {
    body();
  } catch (const std::exception& error) {
    log_.Exception(error, component.TypeName() + "::" + callback);
  } catch (...) {
    log_.Exception(component.TypeName() + "::" + callback + " : unknown exception");
  }
}

void Engine::CallHook(const Event<>& hook, const char* name) {
  try {
    hook.Invoke();
  } catch (const std::exception& error) {
    log_.Exception(error, std::string("Engine::") + name);
  }
}

// --- templates and scenes ---------------------------------------------------------------

void Engine::RegisterTemplate(std::string name, TemplateBuilder builder) {
  if (name.empty() || !builder)
    throw std::invalid_argument("Engine::RegisterTemplate : a template needs a name and a builder");
  // Registering a name again replaces its builder.
  templates_[std::move(name)] = std::move(builder);
}

bool Engine::HasTemplate(const std::string& name) const {
  return templates_.count(name) != 0;
}

Ref<SceneObject> Engine::Instantiate(const std::string& templateName, InstantiateOptions options) {
  auto it = templates_.find(templateName);
  if (it == templates_.end()) {
    log_.Error("Engine::Instantiate : unknown template '" + templateName + "'");
    return {};
  }
  // Holds back Awake and OnEnable until this function returns, so components wake with the
  // position, the rotation and the changes of beforeWake in place. Inside an outer build they wait
  // for that one to end.
  BuildScope build(*this);
  auto object = NewObject(templateName + "(Clone)", options.parent ? options.parent.Get() : nullptr);
  // Copied because the builder may register templates itself and so replace the entry it is
  // running from.
  TemplateBuilder builder = it->second;
  builder(*object);
  if (options.position) object->GetTransform().SetPosition(*options.position);
  if (options.rotation) object->GetTransform().SetRotation(*options.rotation);
  if (options.beforeWake) options.beforeWake(*object);
  return Ref<SceneObject>(object);
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
  if (name.empty() || !builder)
    throw std::invalid_argument("Engine::RegisterScene : a scene needs a name and a builder");
  sceneBuilders_[std::move(name)] = std::move(builder);
}

Scene* Engine::LoadSceneNow(const std::string& name) {
  auto it = sceneBuilders_.find(name);
  if (it == sceneBuilders_.end()) {
    log_.Error("Engine::LoadScene : unknown scene '" + name + "'");
    return nullptr;
  }
  scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
  Scene& scene = *scenes_.back();
  // The first scene becomes active even when it is loaded additively.
  if (!activeScene_) activeScene_ = &scene;
  {
    BuildScope build(*this);
    // While this is set, new root objects land in the scene being built. The earlier value is put
    // back afterwards, also when the builder throws, so that builds can nest.
    Scene* previous = std::exchange(buildingScene_, &scene);
    try {
      it->second(scene);
    } catch (...) {
      buildingScene_ = previous;
      throw;
    }
    buildingScene_ = previous;
  }
  // Set after the build scope has closed, so during Awake and OnEnable FindScene does not yet
  // return this scene.
  scene.loaded_ = true;
  OnSceneLoaded.Invoke(scene);
  return &scene;
}

void Engine::LoadScene(const std::string& name, LoadSceneMode mode, std::function<void(Scene&)> onLoaded) {
  // Only queued, and due one frame later: a request made while FrameCount is 10 is passed over by
  // that frame's EndOfFrame and runs in the first one that sees 11 or more.
  sceneRequests_.push_back(
      SceneRequest{SceneRequest::Kind::Load, name, mode, time_.FrameCount() + 1, std::move(onLoaded), {}});
}

void Engine::UnloadScene(const std::string& name, std::function<void()> onUnloaded) {
  sceneRequests_.push_back(SceneRequest{
      SceneRequest::Kind::Unload, name, LoadSceneMode::Additive, time_.FrameCount() + 1, {}, std::move(onUnloaded)});
}

bool Engine::IsSceneLoaded(const std::string& name) const {
  return FindScene(name) != nullptr;
}

Scene* Engine::FindScene(const std::string& name) const {
  for (const auto& scene : scenes_) {
    // A scene still being built or unloaded is passed over; of several with the same name, the one
    // loaded first is returned.
    if (scene->Name() == name && scene->IsLoaded()) return scene.get();
  }
  return nullptr;
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
  if (object.parent_ != nullptr) {
    log_.Warning("Engine::DontDestroyOnLoad : only root objects can be kept, '" + object.Name() + "' has a parent");
    return;
  }
  if (!persistent_) {
    // Kept outside scenes_, so neither a Single load nor FindScene reaches it.
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    persistent_->loaded_ = true;
  }
  if (object.scene_ == persistent_.get()) return;
  // Owns the object while it is in no scene's list; RemoveFromParent may release the last other
  // reference.
  auto self = std::static_pointer_cast<SceneObject>(object.shared_from_this());
  RemoveFromParent(object);
  AddRoot(*persistent_, self);
}

void Engine::RunSceneRequest(SceneRequest& request) {
  if (request.kind == SceneRequest::Kind::Unload) {
    Scene* scene = FindScene(request.name);
    if (!scene) {
      log_.Warning("Engine::UnloadScene : scene '" + request.name + "' is not loaded");
    } else {
      UnloadNow(*scene);
    }
    // Called even if the scene was not loaded, whereas onLoaded runs only after a successful load.
    if (request.onUnloaded) request.onUnloaded();
    return;
  }
  if (request.mode == LoadSceneMode::Single) {
    // The pointers are copied because UnloadNow erases from scenes_.
    std::vector<Scene*> others;
    for (auto& scene : scenes_) others.push_back(scene.get());
    for (Scene* scene : others) UnloadNow(*scene);
    activeScene_ = nullptr;
  }
  Scene* scene = LoadSceneNow(request.name);
  if (scene && request.mode == LoadSceneMode::Single) activeScene_ = scene;
  if (scene && request.onLoaded) request.onLoaded(*scene);
}

void Engine::UnloadNow(Scene& scene) {
  // Copied because DestroyObjectNow takes each root out of scene.roots_. The scene itself stays in
  // scenes_ until the callbacks of its objects have run.
  auto roots = scene.roots_;
  for (auto& root : roots) DestroyObjectNow(*root);
  scene.loaded_ = false;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
  if (activeScene_ == &scene) activeScene_ = nullptr;
  // This frees the scene, so the reference must not be used below. The oldest remaining scene then
  // takes over if the active one is gone.
  if (it != scenes_.end()) scenes_.erase(it);
  if (!activeScene_ && !scenes_.empty()) activeScene_ = scenes_.front().get();
}

// --- lookup -------------------------------------------------------------------------------

void Engine::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
  // Visits a parent before its children, scenes in load order and the persistent scene last. The
  // lists are walked in place, so visit must not create, move or destroy objects.
  std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
    visit(object);
    for (const auto& child : object.children_) walk(*child);
  };
  for (const auto& scene : scenes_) {
    for (const auto& root : scene->roots_) walk(*root);
  }
  if (persistent_) {
    for (const auto& root : persistent_->roots_) walk(*root);
  }
}

Ref<SceneObject> Engine::Find(const std::string& nameOrPath) const {
  // With a slash, the first part must name a root and the rest is looked up below it:
  // "Hud/Panel/Ok" takes root "Hud" and asks it for "Panel/Ok". Without one, an object at any
  // depth can match.
  auto slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    std::string rootName = nameOrPath.substr(0, slash);
    Ref<SceneObject> found;
    auto tryRoots = [&](const Scene& scene) {
      for (const auto& root : scene.roots_) {
        if (found || root->Name() != rootName) continue;
        auto candidate = root->FindChild(nameOrPath.substr(slash + 1));
        // A missing or inactive match does not end the search, since another root of the same name
        // may still have an active one.
        if (candidate && candidate->ActiveInHierarchy()) found = candidate;
      }
    };
    for (const auto& scene : scenes_) tryRoots(*scene);
    if (!found && persistent_) tryRoots(*persistent_);
    return found;
  }
  Ref<SceneObject> found;
  ForEachObject([&](SceneObject& object) {
    // The walk cannot stop early, so the test of found makes the first match win.
    if (!found && object.Name() == nameOrPath && object.ActiveInHierarchy())
      found = Ref<SceneObject>(std::static_pointer_cast<SceneObject>(object.shared_from_this()));
  });
  return found;
}

Ref<SceneObject> Engine::FindWithTag(const std::string& tag) const {
  auto all = FindAllWithTag(tag);
  return all.empty() ? Ref<SceneObject>() : all.front();
}

std::vector<Ref<SceneObject>> Engine::FindAllWithTag(const std::string& tag) const {
  std::vector<Ref<SceneObject>> found;
  ForEachObject([&](SceneObject& object) {
    if (object.CompareTag(tag) && object.ActiveInHierarchy())
      found.emplace_back(std::static_pointer_cast<SceneObject>(object.shared_from_this()));
  });
  return found;
}

// --- creation and activation --------------------------------------------------------------

std::shared_ptr<SceneObject> Engine::NewObject(std::string name, SceneObject* parent) {
  std::shared_ptr<SceneObject> object(new SceneObject(*this, std::move(name)));
  Track(object);
  if (parent) {
    object->parent_ = parent;
    object->scene_ = parent->scene_;
    parent->children_.push_back(object);
  } else {
    AddRoot(SceneFor(nullptr), object);
  }
  MarkDirty(*object);
  return object;
}

Scene& Engine::SceneFor(SceneObject* parent) {
  // The scene being built comes before the active one, so an additive load fills its own scene and
  // not the one in play.
  if (parent && parent->scene_) return *parent->scene_;
  if (buildingScene_) return *buildingScene_;
  if (activeScene_) return *activeScene_;
  // Objects made before any scene is loaded (tests, hosts) go to an implicit one.
  scenes_.push_back(std::make_unique<Scene>("Untitled", nextSceneHandle_++));
  scenes_.back()->loaded_ = true;
  activeScene_ = scenes_.back().get();
  return *activeScene_;
}

void Engine::AddRoot(Scene& scene, std::shared_ptr<SceneObject> object) {
  object->scene_ = &scene;
  object->parent_ = nullptr;
  scene.roots_.push_back(std::move(object));
}

void Engine::RemoveFromParent(SceneObject& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& s) { return s.get() == &object; });
  // May drop the last owning reference, and object is still written to below, so callers hold a
  // shared_ptr of their own.
  if (it != siblings.end()) siblings.erase(it);
  object.parent_ = nullptr;
}

void Engine::Attach(SceneObject& object, std::shared_ptr<Component> component) {
  // A strong reference: component and object keep each other alive until destruction takes the
  // component out of the object's list.
  component->object_ = std::static_pointer_cast<SceneObject>(object.shared_from_this());
  component->engine_ = this;
  component->sequence_ = ++nextSequence_;
  Track(component);
  // Taken before the move empties the pointer; it stays valid because the object's list now owns
  // the component.
  Component& added = *component;
  object.components_.push_back(std::move(component));
  added_.push_back(&added);
  if (buildDepth_ > 0) {
    MarkDirty(object);
  } else {
    // Outside a build, a component on an active object gets Awake and OnEnable before Attach
    // returns.
    Reconcile(added);
  }
}

void Engine::MarkDirty(SceneObject& object) {
  // An object can be listed more than once; reconciling it again finds its flags already matching.
  if (buildDepth_ > 0) dirty_.push_back(std::static_pointer_cast<SceneObject>(object.shared_from_this()));
}

// Brings a component's callbacks in line with its state: Awake once its object is active,
// OnEnable while enabled and active, OnDisable when that ends.
void Engine::Reconcile(Component& component) {
  if (buildDepth_ > 0 || component.IsDestroyed()) return;
  SceneObject& object = *component.object_;
  // A function and not a stored value, because Awake and the other callbacks can deactivate or
  // destroy the object. A pending destroy counts as inactive, which is how a dying component gets
  // its OnDisable.
  auto active = [&] { return object.ActiveInHierarchy() && !component.pendingDestroy_ && !object.IsDestroyed(); };
  if (active() && !component.awoken_) {
    // Set before the call, so that a Reconcile triggered from inside Awake does not run it twice.
    // live_ is changed ahead of its callbacks for the same reason.
    component.awoken_ = true;
    Call(component, "Awake", [&] { component.Awake(); });
  }
  bool wanted = active() && component.enabled_ && component.awoken_;
  if (wanted && !component.live_) {
    component.live_ = true;
    Call(component, "OnEnable", [&] { component.OnEnable(); });
  } else if (!wanted && component.live_) {
    component.live_ = false;
    Call(component, "OnDisable", [&] { component.OnDisable(); });
  }
  // Disabling a component leaves its routines running; they stop when its object becomes inactive
  // or either is being destroyed.
  if (!active()) routines_.StopAll(component);
}

void Engine::ReconcileTree(SceneObject& object) {
  if (buildDepth_ > 0) {
    MarkDirty(object);
    return;
  }
  // Callbacks may add or remove components and children. The copies keep the loops valid and the
  // entries alive.
  auto components = object.components_;
  for (auto& component : components) Reconcile(*component);
  auto children = object.children_;
  for (auto& child : children) ReconcileTree(*child);
}

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) {
  ++engine_.buildDepth_;
}

Engine::BuildScope::~BuildScope() noexcept(false) {
  // The depth is back at 0 before EndBuild runs, otherwise Reconcile would return at once.
  if (--engine_.buildDepth_ == 0) engine_.EndBuild();
}

void Engine::EndBuild() {
  // Moved out because an Awake may instantiate something, and that inner build fills and empties
  // dirty_ during this loop. Objects wake in the order they were marked.
  auto dirty = std::move(dirty_);
  dirty_.clear();
  for (auto& object : dirty) {
    auto components = object->components_;
    for (auto& component : components) Reconcile(*component);
  }
}

// --- frame ----------------------------------------------------------------------------------

void Engine::MergeAdded() {
  // Holes are closed only here, between passes, since the loops in Frame rely on fixed positions.
  if (updateListHasHoles_) {
    std::erase(updateList_, nullptr);
    updateListHasHoles_ = false;
  }
  for (Component* component : added_) {
    // Read once and stored, so a later change of ExecutionOrder does not disturb the sorting.
    component->order_ = component->ExecutionOrder();
    // Inserts after entries of equal order, which keeps creation order among them: into orders 0,
    // 0, 5 a new 0 goes at index 2.
    auto at = std::upper_bound(updateList_.begin(), updateList_.end(), component->order_,
                               [](int order, const Component* c) { return order < c->order_; });
    updateList_.insert(at, component);
  }
  added_.clear();
}

void Engine::Frame() {
  // A frame runs fixed steps, Start, Update, routines, LateUpdate and then the end-of-frame work.
  // New components are merged before the fixed steps, before Start and before LateUpdate.
  MergeAdded();
  fixedAccumulator_ += time_.ScaledDelta();
  const double step = time_.FixedDeltaTime();
  int steps = 0;
  // With a step of 0.02 and 0.05 accumulated, two steps run and about 0.01 stays for the next
  // frame.
  while (fixedAccumulator_ >= step && steps < MAX_FIXED_STEPS_PER_FRAME) {
    time_.SetInFixedStep(true);
    // Callbacks add new components to added_ and turn destroyed entries into null, so the size and
    // positions hold for the whole loop.
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = updateList_[i];
      // started_ keeps FixedUpdate from running before Start, which comes later in the frame.
      if (c && c->live_ && c->started_) Call(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
    }
    CallHook(OnFixedStep, "FixedStep");
    time_.SetInFixedStep(false);
    fixedAccumulator_ -= step;
    ++steps;
  }
  // Drops the backlog after a long stall: the simulation falls behind real time instead of forcing
  // the maximum number of steps on the following frames too.
  if (steps == MAX_FIXED_STEPS_PER_FRAME) fixedAccumulator_ = 0;

  // Components created during the fixed steps are merged now and can still start and update in
  // this frame.
  MergeAdded();
  const std::size_t count = updateList_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updateList_[i];
    if (c && c->live_ && !c->started_) {
      // Set first, so a Start that throws is not repeated. The Start loop finishes before the
      // first Update, so an Update can rely on what those Starts set up.
      c->started_ = true;
      Call(*c, "Start", [c] { c->Start(); });
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updateList_[i];
    if (c && c->live_ && c->started_) Call(*c, "Update", [c] { c->Update(); });
  }

  // Waiting routines are ticked after the Update calls and before LateUpdate.
  routines_.Tick();

  MergeAdded();
  const std::size_t lateCount = updateList_.size();
  for (std::size_t i = 0; i < lateCount; ++i) {
    Component* c = updateList_[i];
    // A component created during Update is in the list by now but has not started, so its first
    // LateUpdate comes in the next frame at the earliest.
    if (c && c->live_ && c->started_) Call(*c, "LateUpdate", [c] { c->LateUpdate(); });
  }
  CallHook(OnAfterLateUpdate, "AfterLateUpdate");

  EndOfFrame();
}

void Engine::EndOfFrame() {
  const double now = time_.TimeSinceStart();
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    // Delays run on TimeSinceStart and are checked once per frame, so an object goes at the end of
    // the first frame that reaches its due time.
    if (it->due <= now) {
      destroyQueue_.push_back(std::move(it->object));
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  // Callbacks of destroyed objects may destroy more; those go in the same frame.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Each queue is moved out before its walk, because a callback that calls Destroy appends to
    // the member. Within a round, components go before objects.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& component : components) DestroyComponentNow(*component.Get());
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& object : objects) DestroyObjectNow(*object.Get());
  }
  // Comes after the destroy queues, so objects destroyed in this frame get their callbacks before
  // scenes change. Requests made by the callbacks below, and those not yet due, collect in
  // sceneRequests_ for a later frame.
  auto requests = std::move(sceneRequests_);
  sceneRequests_.clear();
  for (auto& request : requests) {
    if (request.dueFrame <= time_.FrameCount()) {
      RunSceneRequest(request);
    } else {
      sceneRequests_.push_back(std::move(request));
    }
  }
  CallHook(OnEndOfFrame, "EndOfFrame");
}

// --- destruction --------------------------------------------------------------------------------

void Engine::Destroy(const Ref<SceneObject>& object, double delaySeconds) {
  if (!object || object->pendingDestroy_) return;
  if (delaySeconds > 0) {
    // The object is not marked as pending, so it goes on as usual and can still be destroyed
    // earlier.
    delayed_.push_back(DelayedDestroy{object, time_.TimeSinceStart() + delaySeconds});
    return;
  }
  // The flag keeps a second Destroy from queueing the object again; OnDisable and OnDestroy
  // normally wait for EndOfFrame.
  object->pendingDestroy_ = true;
  destroyQueue_.push_back(object);
}

void Engine::Destroy(const Ref<Component>& component) {
  if (!component || component->pendingDestroy_) return;
  // From here on Reconcile treats the component as inactive, so it cannot be enabled again before
  // EndOfFrame.
  component->pendingDestroy_ = true;
  componentDestroyQueue_.push_back(component);
}

void Engine::DestroyImmediate(const Ref<SceneObject>& object) {
  // Runs OnDisable and OnDestroy before returning, unlike Destroy.
  if (object) DestroyObjectNow(*object.Get());
}

void Engine::DestroyImmediate(const Ref<Component>& component) {
  if (component) DestroyComponentNow(*component.Get());
}

void Engine::DestroyObjectNow(SceneObject& object) {
  if (object.IsDestroyed()) return;
  // Keeps the object alive to the end of this function, since RemoveFromParent may release the
  // last other reference.
  auto keep = std::static_pointer_cast<SceneObject>(object.shared_from_this());
  object.pendingDestroy_ = true;
  // Pre-order over the subtree: all OnDisable first, then all OnDestroy.
  std::vector<std::shared_ptr<SceneObject>> subtree;
  std::function<void(const std::shared_ptr<SceneObject>&)> collect = [&](const std::shared_ptr<SceneObject>& o) {
    subtree.push_back(o);
    for (const auto& child : o->children_) collect(child);
  };
  collect(keep);
  for (auto& o : subtree) {
    // The whole subtree is marked before the first callback, so a Destroy called from one of them
    // on a member of it does nothing, and Reconcile sees these components as inactive.
    o->pendingDestroy_ = true;
    for (auto& component : o->components_) component->pendingDestroy_ = true;
  }
  for (auto& o : subtree) {
    auto components = o->components_;
    for (auto& component : components) Reconcile(*component);
  }
  for (auto& o : subtree) {
    auto components = o->components_;
    for (auto& component : components) {
      // An earlier OnDestroy may have destroyed this component already through DestroyImmediate.
      if (component->IsDestroyed()) continue;
      // A component whose object was never active had no Awake and gets no OnDestroy either. It is
      // marked destroyed only after the call, so the callback still runs on an undestroyed
      // component.
      if (component->awoken_) Call(*component, "OnDestroy", [&] { component->OnDestroy(); });
      component->MarkDestroyed();
      Unregister(*component);
    }
  }
  if (object.parent_ || object.scene_) RemoveFromParent(object);
  for (auto& o : subtree) {
    o->MarkDestroyed();
    // Breaks the cycle between the object and its components, which own it through object_.
    o->components_.clear();
    o->children_.clear();
  }
}

void Engine::DestroyComponentNow(Component& component) {
  if (component.IsDestroyed()) return;
  // The erase at the end may drop the last other reference, and component is used up to that
  // point.
  auto keep = std::static_pointer_cast<Component>(component.shared_from_this());
  component.pendingDestroy_ = true;
  // With the pending flag set, this delivers OnDisable if the component was live.
  Reconcile(component);
  if (component.awoken_) Call(component, "OnDestroy", [&] { component.OnDestroy(); });
  component.MarkDestroyed();
  Unregister(component);
  routines_.StopAll(component);
  auto& list = component.object_->components_;
  // Removed last, so the component is still in its object's list during OnDisable and OnDestroy.
  std::erase_if(list, [&](auto& c) { return c.get() == &component; });
}

void Engine::Unregister(Component& component) {
  // The entry becomes null and is not erased, because this can run from a callback while Frame
  // walks the list by index.
  auto it = std::find(updateList_.begin(), updateList_.end(), &component);
  if (it != updateList_.end()) {
    *it = nullptr;
    updateListHasHoles_ = true;
  }
  // A component destroyed before its first merge is still listed here, and the raw pointer would
  // dangle in the next MergeAdded.
  std::erase(added_, &component);
  routines_.StopAll(component);
}

std::size_t Engine::ComponentCount() const {
  // Counts the entries that are not null and the components still waiting to be merged; a
  // component moves from one list to the other.
  return static_cast<std::size_t>(std::count_if(updateList_.begin(), updateList_.end(), [](auto* c) { return c; })) +
         added_.size();
}

// --- application events -------------------------------------------------------------------------

void Engine::BroadcastFocus(bool hasFocus) {
  // Merging first lets components created since the last pass hear the event too. It goes out in
  // update order to live components, started or not.
  MergeAdded();
  auto list = updateList_;
  for (Component* c : list) {
    if (c && c->live_) Call(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); });
  }
}

void Engine::BroadcastPause(bool paused) {
  MergeAdded();
  auto list = updateList_;
  for (Component* c : list) {
    if (c && c->live_) Call(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  }
}

void Engine::BroadcastQuit() {
  MergeAdded();
  auto list = updateList_;
  // Only delivers the callback; the objects are destroyed later by Shutdown, which the Device
  // destructor calls.
  for (Component* c : list) {
    if (c && c->live_) Call(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  }
}

void Engine::Shutdown() {
  // Owning copies, because each destruction edits the scene's root list. Persistent objects go
  // last.
  std::vector<std::shared_ptr<SceneObject>> roots;
  for (auto& scene : scenes_) roots.insert(roots.end(), scene->roots_.begin(), scene->roots_.end());
  if (persistent_) roots.insert(roots.end(), persistent_->roots_.begin(), persistent_->roots_.end());
  for (auto& root : roots) DestroyObjectNow(*root);
  // Callbacks of the roots may have queued more destroys, and no frame follows to carry them out.
  // Delayed destroys and scene requests are dropped without running.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& object : objects) DestroyObjectNow(*object.Get());
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& component : components) DestroyComponentNow(*component.Get());
  }
  delayed_.clear();
  sceneRequests_.clear();
  // Scenes are freed after the objects, which point to them through scene_.
  scenes_.clear();
  persistent_.reset();
  activeScene_ = nullptr;
}

// --- current device --------------------------------------------------------------------------------

Engine& CurrentEngine() {
  // Throws std::logic_error outside a Device::Scope, and so do the free functions below, which act
  // on the device current on the calling thread.
  return Device::Current().GetEngine();
}

Ref<SceneObject> Instantiate(const std::string& templateName, InstantiateOptions options) {
  return CurrentEngine().Instantiate(templateName, std::move(options));
}

void Destroy(const Ref<SceneObject>& object, double delaySeconds) {
  CurrentEngine().Destroy(object, delaySeconds);
}

void Destroy(const Ref<Component>& component) {
  CurrentEngine().Destroy(component);
}

}  // namespace platform
