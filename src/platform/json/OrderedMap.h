#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace platform {

// A map that keeps keys in insertion order, as the JSON records need (a reward table's order is
// its draw's walk order). Lookup is linear: meant for the small maps records hold.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedMap() = default;
  // A repeated key keeps its first place and takes the later value.
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  // The value of a key, or nullptr.
  const V* Find(const K& key) const {
    for (const auto& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  bool Contains(const K& key) const { return Find(key) != nullptr; }

  // The value of a key; a new key is appended with a default value.
  V& operator[](const K& key) {
    if (V* value = Find(key)) return *value;
    return entries_.emplace_back(key, V{}).second;
  }

  // Removes a key, keeping the others' order; false when it was absent.
  bool Erase(const K& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }
  void Clear() { entries_.clear(); }

  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  // Equal when the same entries are in the same order.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace platform
