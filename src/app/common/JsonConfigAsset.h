#pragma once

#include <string>

#include "platform/json/JsonTypes.h"

// Base of configuration assets that can print themselves as JSON, member by member.
class JsonConfigAsset {
 public:
  virtual ~JsonConfigAsset() = default;

  // The asset's full type name, as the copy command reports it.
  virtual std::string FullTypeName() const = 0;
  // The serialised members, each under its member name, in declared order.
  virtual platform::Json ToJsonValue() const = 0;

  // Compact: no indentation, no line breaks.
  std::string ToJson() const;
  // Editor maintenance command: the JSON goes to the clipboard and to the log.
  void CopyJsonToClipboard() const;
};
