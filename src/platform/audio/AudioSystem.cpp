#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"

namespace platform::audio {

namespace {

DeviceLocal<AudioSystem> current;

std::string ParentBus(const std::string& path) {
  if (path == "bus:/") return {};
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos || slash < 4) return "bus:/";
  std::string parent = path.substr(0, slash);
  return parent == "bus:" ? "bus:/" : parent;
}

}  // namespace

AudioSystem::AudioSystem()
    : engine_(Device::Current().GetEngine()), time_(Device::Current().GetTime()), log_(Device::Current().GetLog()) {
  hook_ = engine_.OnAfterLateUpdate.Subscribe([this] { Advance(); });
  LoadProject(AudioProject::FromFile(VANTREL_DATA_DIR "/audio.json"));
}

AudioSystem::~AudioSystem() {
  engine_.OnAfterLateUpdate.Unsubscribe(hook_);
}

AudioSystem& AudioSystem::Current() {
  return *current;
}

void AudioSystem::LoadProject(AudioProject project) {
  project.Validate();
  project_ = std::move(project);
  loadedBanks_ = 0;
  framesIntoBank_ = 0;
  announced_ = false;
  busVolumes_.clear();
  busVolumes_["bus:/"] = 1;
  for (const auto& bus : project_.buses) busVolumes_[bus] = 1;
  instances_.clear();
  reported_.clear();
}

void AudioSystem::SetBankLoading(BankLoading loading) {
  if (loading.framesPerBank < 0) throw std::invalid_argument("BankLoading: framesPerBank must not be negative");
  loading_ = loading;
}

void AudioSystem::FinishBank() {
  ++loadedBanks_;
  framesIntoBank_ = 0;
  log_.Info("AudioSystem : bank '" + project_.banks[loadedBanks_ - 1] + "' loaded");
}

void AudioSystem::LoadAllBanksNow() {
  while (!HaveAllBanksLoaded()) FinishBank();
  if (!announced_) {
    announced_ = true;
    OnBanksLoaded.Invoke();
  }
}

void AudioSystem::Advance() {
  if (!HaveAllBanksLoaded() && !loading_.hold) {
    if (loading_.framesPerBank == 0) {
      while (!HaveAllBanksLoaded()) FinishBank();
    } else if (++framesIntoBank_ >= loading_.framesPerBank) {
      FinishBank();
    }
  }
  if (HaveAllBanksLoaded() && !announced_) {
    announced_ = true;
    OnBanksLoaded.Invoke();
  }

  const double delta = time_.UnscaledDeltaTime();
  std::vector<std::uint64_t> ended;
  for (auto& [id, instance] : instances_) {
    if (instance.state == PlaybackState::Stopping ||
        (instance.state == PlaybackState::Playing && instance.definition->length > 0)) {
      instance.remaining -= delta;
      if (instance.remaining <= 0) ended.push_back(id);
    }
  }
  for (auto id : ended) {
    if (auto* instance = FindInstance(id)) SetStopped(id, *instance);
  }
}

const AudioEventDefinition* AudioSystem::FindEvent(const std::string& path) const {
  for (const auto& event : project_.events) {
    if (event.path == path) return &event;
  }
  return nullptr;
}

void AudioSystem::ReportUnknown(const std::string& kind, const std::string& name) {
  if (reported_.insert(kind + " " + name).second) log_.Error("AudioSystem : unknown " + kind + " '" + name + "'");
}

float AudioSystem::EffectiveVolume(const std::string& busPath) const {
  float volume = 1;
  for (std::string path = busPath; !path.empty(); path = ParentBus(path)) {
    if (auto it = busVolumes_.find(path); it != busVolumes_.end()) volume *= it->second;
  }
  return volume;
}

Bus AudioSystem::GetBus(const std::string& path) {
  if (!HaveAllBanksLoaded()) {
    log_.Warning("AudioSystem::GetBus : banks not loaded; bus '" + path + "' is not available yet");
    throw AudioError("bus '" + path + "' not found: banks not loaded");
  }
  if (!busVolumes_.contains(path)) {
    ReportUnknown("bus", path);
    throw AudioError("bus '" + path + "' not found");
  }
  return Bus(this, path);
}

EventInstance AudioSystem::CreateInstance(const EventReference& event) {
  if (!HaveAllBanksLoaded()) {
    ++ignoredBeforeReady_;
    log_.Warning("AudioSystem::CreateInstance : banks not loaded; '" + event.path + "' gives no instance");
    return {};
  }
  const auto* definition = FindEvent(event.path);
  if (!definition) {
    ReportUnknown("event", event.path);
    throw AudioError("event '" + event.path + "' not found");
  }
  std::uint64_t id = nextInstance_++;
  instances_[id].definition = definition;
  return EventInstance(this, id);
}

void AudioSystem::PlayOneShot(const EventReference& event, Vector3 position) {
  if (!HaveAllBanksLoaded()) {
    ++ignoredBeforeReady_;
    log_.Warning("AudioSystem::PlayOneShot : banks not loaded; '" + event.path + "' is not played");
    return;
  }
  const auto* definition = FindEvent(event.path);
  if (!definition) {
    ReportUnknown("event", event.path);
    return;
  }
  PlayRecord record;
  record.event = definition->path;
  record.oneShot = true;
  record.position = position;
  record.volume = EffectiveVolume(definition->bus);
  record.frame = time_.FrameCount();
  Record(std::move(record));
}

void AudioSystem::Record(PlayRecord record) {
  ++totalPlayed_;
  played_.push_back(std::move(record));
  if (played_.size() > PLAYED_CAPACITY) played_.pop_front();
}

AudioSystem::Instance* AudioSystem::FindInstance(std::uint64_t id) {
  auto it = instances_.find(id);
  return it == instances_.end() ? nullptr : &it->second;
}

const AudioSystem::Instance* AudioSystem::FindInstance(std::uint64_t id) const {
  auto it = instances_.find(id);
  return it == instances_.end() ? nullptr : &it->second;
}

void AudioSystem::SetStopped(std::uint64_t id, Instance& instance) {
  instance.state = PlaybackState::Stopped;
  if (instance.released) instances_.erase(id);
}

void AudioSystem::StopInstance(std::uint64_t id, StopMode mode) {
  auto* instance = FindInstance(id);
  if (!instance || instance->state == PlaybackState::Stopped) return;
  if (mode == StopMode::Immediate || instance->definition->fadeOut <= 0) {
    SetStopped(id, *instance);
    return;
  }
  if (instance->state == PlaybackState::Playing) {
    instance->state = PlaybackState::Stopping;
    instance->remaining = instance->definition->fadeOut;
  }
}

std::vector<InstanceInfo> AudioSystem::Instances() const {
  std::vector<InstanceInfo> infos;
  for (const auto& [id, instance] : instances_) {
    infos.push_back({id, instance.definition->path, instance.state, instance.released, instance.parameters});
  }
  return infos;
}

bool AudioSystem::IsPlaying(const std::string& eventPath) const {
  return std::any_of(instances_.begin(), instances_.end(), [&](const auto& entry) {
    return entry.second.definition->path == eventPath && entry.second.state != PlaybackState::Stopped;
  });
}

float AudioSystem::BusVolume(const std::string& path) const {
  auto it = busVolumes_.find(path);
  return it == busVolumes_.end() ? 0.0f : it->second;
}

// --- handles ------------------------------------------------------------------------------

void Bus::SetVolume(float volume) {
  if (!system_) return;
  if (std::isnan(volume)) {
    system_->log_.Error("Bus::SetVolume : NaN refused for '" + path_ + "'");
    return;
  }
  if (volume < 0 || volume > 1) {
    system_->log_.Warning("Bus::SetVolume : " + std::to_string(volume) + " for '" + path_ + "' clamped to 0..1");
    volume = std::clamp(volume, 0.0f, 1.0f);
  }
  system_->busVolumes_[path_] = volume;
}

float Bus::Volume() const {
  return system_ ? system_->BusVolume(path_) : 0.0f;
}

bool EventInstance::IsValid() const {
  return system_ && system_->FindInstance(id_) != nullptr;
}

void EventInstance::Start() {
  auto* instance = system_ ? system_->FindInstance(id_) : nullptr;
  if (!instance) return;
  instance->state = PlaybackState::Playing;
  instance->remaining = instance->definition->length;
  PlayRecord record;
  record.event = instance->definition->path;
  record.instance = id_;
  record.parameters.assign(instance->parameters.begin(), instance->parameters.end());
  record.volume = system_->EffectiveVolume(instance->definition->bus);
  record.frame = system_->time_.FrameCount();
  system_->Record(std::move(record));
}

void EventInstance::Stop(StopMode mode) {
  if (system_) system_->StopInstance(id_, mode);
}

void EventInstance::Release() {
  auto* instance = system_ ? system_->FindInstance(id_) : nullptr;
  if (!instance) return;
  instance->released = true;
  if (instance->state == PlaybackState::Stopped) system_->instances_.erase(id_);
}

bool EventInstance::SetParameter(const std::string& name, float value) {
  auto* instance = system_ ? system_->FindInstance(id_) : nullptr;
  if (!instance) return false;
  const auto& accepted = instance->definition->parameters;
  if (std::find(accepted.begin(), accepted.end(), name) == accepted.end()) {
    system_->ReportUnknown("parameter", instance->definition->path + ":" + name);
    return false;
  }
  instance->parameters[name] = value;
  return true;
}

std::optional<float> EventInstance::GetParameter(const std::string& name) const {
  const auto* instance = system_ ? system_->FindInstance(id_) : nullptr;
  if (!instance) return std::nullopt;
  auto it = instance->parameters.find(name);
  if (it == instance->parameters.end()) return std::nullopt;
  return it->second;
}

PlaybackState EventInstance::State() const {
  const auto* instance = system_ ? system_->FindInstance(id_) : nullptr;
  return instance ? instance->state : PlaybackState::Stopped;
}

}  // namespace platform::audio
