#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/OrderedMap.h"

namespace platform {

// A JSON document. Objects keep their members in insertion order, on read and on write.
using Json = nlohmann::ordered_json;

namespace detail {

struct MemberProbe {
  template <class M>
  void operator()(std::string_view, M&) {}
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};

}  // namespace detail

// A record declares its members once, in order, with their exact JSON names:
//   template <class V> void Members(V& v) { v("mateShortId", mateShortId); v("isRoomOwner", isRoomOwner); }
template <class T>
concept JsonRecord = requires(T& record, detail::MemberProbe& probe) {
  record.Members(probe);
};

}  // namespace platform
