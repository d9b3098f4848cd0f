#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/os/AsyncOperation.h"

namespace platform::os {

// A downloaded picture: its size and pixel format from the PNG header, and the file's bytes.
struct WebImage {
  int width = 0;
  int height = 0;
  std::string format;  // "RGBA32", "RGB24", or "PNG" for other colour types
  std::vector<std::uint8_t> bytes;
};

// The current device's picture downloads. There is no internet here: the host serves addresses
// from local PNG files; any other address, an unreachable internet, a missing file or a file that
// is not a PNG fails with an error text.
class WebImages {
 public:
  static WebImages& Current();

  AsyncOperation<WebImage> Download(const std::string& url);

  // Host side.
  void Serve(std::string url, std::filesystem::path file);
  void SetFrames(int frames) { frames_ = frames < 0 ? 0 : frames; }
  const std::vector<std::string>& Requested() const { return requested_; }

 private:
  std::map<std::string, std::filesystem::path> served_;
  std::vector<std::string> requested_;
  int frames_ = 1;
};

}  // namespace platform::os
