#pragma once

#include <string>

namespace platform::render {

// Something a director can play; a timeline is the one kind there is.
class PlayableAsset {
 public:
  virtual ~PlayableAsset() = default;

  std::string name;
};

}  // namespace platform::render
