/*
 * Turns a chain of frames into text by recursing to the root first, so the outermost name is
 * appended first.
 */
#include "platform/json/JsonPath.h"

namespace platform {

std::string JsonPath::ToString() const {
  std::string text;
  Append(text);
  return text;
}

void JsonPath::Append(std::string& text) const {
  if (parent_ == nullptr) return;
  parent_->Append(text);
  if (isElement_) {
    text += '[';
    text += std::to_string(index_);
    text += ']';
    return;
  }
  if (!text.empty()) text += '.';
  text.append(name_);
}

}  // namespace platform
