/*
 * Parses and prints JSON, turning the library's exceptions into JsonError. During a parse, the
 * callback mirrors the nesting in a stack of open containers, which enforces the depth limit and
 * from which PathOf works out the place of an error.
 */
#include "platform/json/Json.h"

#include <optional>
#include <vector>

namespace platform {
namespace {

// Deeper documents are refused: nothing the game stores nests this far, and printing or
// copying a document recurses once per level.
constexpr std::size_t MAX_DEPTH = 128;

// One open object or array while parsing.
struct OpenContainer {
  bool isArray = false;
  // The last key read; while there is none, the path stops at the object itself.
  std::optional<std::string> key;
  std::size_t index = 0;
};

std::string PathOf(const std::vector<OpenContainer>& open) {
  std::vector<JsonPath> chain;
  // Room for the root and one entry per container, so no push_back moves the entries that later
  // ones are built from.
  chain.reserve(open.size() + 1);
  chain.emplace_back();
  for (const OpenContainer& container : open) {
    if (container.isArray) {
      chain.push_back(JsonPath::Element(chain.back(), container.index));
    } else if (container.key) {
      chain.push_back(JsonPath::Member(chain.back(), *container.key));
    }
  }
  return chain.back().ToString();
}

// nlohmann's message without its "[json.exception.parse_error.101] " tag.
std::string_view ReasonOf(const nlohmann::json::exception& error) {
  // The result points into the exception's own text and must be used while the exception lives.
  std::string_view message = error.what();
  std::size_t end = message.find("] ");
  return end == std::string_view::npos ? message : message.substr(end + 2);
}

}  // namespace

Json ParseJson(std::string_view text) {
  std::vector<OpenContainer> open;
  auto track = [&open](int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        if (open.size() >= MAX_DEPTH) {
          throw JsonError(PathOf(open), "nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
        }
        open.push_back({event == Json::parse_event_t::array_start});
        break;
      case Json::parse_event_t::key: open.back().key = parsed.get<std::string>(); break;
      case Json::parse_event_t::object_end:
      // A closed container is itself a finished element of the array around it: in [[1],x the
      // error at x gets index 1.
      case Json::parse_event_t::array_end: open.pop_back(); [[fallthrough]];
      case Json::parse_event_t::value:
        if (!open.empty() && open.back().isArray) ++open.back().index;
        break;
    }
    // Returning false would discard the value from the result.
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), track);
  } catch (const nlohmann::json::exception& error) {
    throw JsonError(PathOf(open), ReasonOf(error));
  }
}

std::string ToJsonText(const Json& json) {
  try {
    return json.dump();
  } catch (const nlohmann::json::exception& error) {
    // dump throws for a string that is not valid UTF-8, and no path is tracked while printing.
    throw JsonError({}, ReasonOf(error));
  }
}

}  // namespace platform
