/*
 * Polls the link manager until an invite is held, then fills the field, clears the held link and
 * clicks the button.
 */
#include "online/DeepLinkPartyJoiner.h"

#include "online/DeepLinkManager.h"
#include "platform/engine/Logger.h"

void DeepLinkPartyJoiner::Start() {
  *instance_ = platform::Ref<DeepLinkPartyJoiner>::FromThis(this);
  const auto links = DlmInstance();
  if (links && links->HasDeeplinkData()) {
    if (const auto code = links->CurrentDeepLinkData()->Parameter("code"))
      platform::LogInfo("DeepLinkPartyJoiner::Start : " + *code);
  }
}

void DeepLinkPartyJoiner::Update() {
  if (_joined) return;
  const auto links = DlmInstance();
  if (!links || !links->HasDeeplinkData()) return;
  std::string code;
  links->CurrentDeepLinkData()->TryGetInviteCode(code);
  if (input) input->SetText(code);
  // Cleared before the click, so the button's handlers no longer find this link held.
  links->ClearDeepLink();
  if (joinCodeButton) joinCodeButton->onClick.Invoke();
  _joined = true;
}

platform::Ref<DeepLinkManager> DeepLinkPartyJoiner::DlmInstance() {
  // The lookup repeats while no manager is found, so the manager may appear after this component.
  if (!_dlmInstance) _dlmInstance = DeepLinkManager::Instance();
  return _dlmInstance;
}
