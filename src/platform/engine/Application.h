#pragma once

#include <string>
#include <vector>

namespace platform {

enum class RuntimePlatform { Android, IPhonePlayer, Other };

// Facts about the running application and requests it makes of the OS, recorded for the host.
class Application {
 public:
  Application(std::string version, std::string identifier, RuntimePlatform platform)
      : version_(std::move(version)), identifier_(std::move(identifier)), platform_(platform) {}

  const std::string& Version() const { return version_; }
  const std::string& Identifier() const { return identifier_; }
  RuntimePlatform Platform() const { return platform_; }

  // Recorded, never executed: there is no browser or store here.
  void OpenURL(const std::string& url) { openedUrls_.push_back(url); }
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

  void SetClipboard(std::string text) { clipboard_ = std::move(text); }
  const std::string& Clipboard() const { return clipboard_; }

  // The host decides what a quit means; the game only asks.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  std::string version_;
  std::string identifier_;
  RuntimePlatform platform_;
  std::vector<std::string> openedUrls_;
  std::string clipboard_;
  bool quitRequested_ = false;
};

}  // namespace platform
