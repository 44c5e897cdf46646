/*
 * Holds just a pointer to the caller's map, so a change made there shows here at once, and
 * whatever invalidates that map's iterators also invalidates the ones handed out here. Keys,
 * Values and CopyTo make copies that stay as they were taken. All three walk the map in its own
 * unspecified order, so positions in Keys and Values match as long as the map is not changed in
 * between.
 */
#pragma once
// A read-only view over another dictionary, which must outlive it. Reads pass through; every
// changing operation throws NotSupportedException ("This dictionary is read-only") and leaves
// the wrapped dictionary unchanged.
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Stellmark::Shared {

class NotSupportedException : public std::logic_error {
 public:
  NotSupportedException() : std::logic_error("This dictionary is read-only") {}
};

template <class K, class V>
class ReadOnlyDictionary {
 public:
  using Map = std::unordered_map<K, V>;
  // A temporary map would bind here too and be gone once the statement ends, so pass one that is
  // stored elsewhere.
  explicit ReadOnlyDictionary(const Map& dictionary) : dictionary(&dictionary) {}

  // Throws std::out_of_range for a missing key.
  const V& operator[](const K& key) const { return dictionary->at(key); }
  bool ContainsKey(const K& key) const { return dictionary->count(key) != 0; }
  // On a missing key value keeps what the caller had in it.
  bool TryGetValue(const K& key, V& value) const {
    auto it = dictionary->find(key);
    if (it == dictionary->end()) return false;
    value = it->second;
    return true;
  }
  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (const auto& [k, v] : *dictionary) keys.push_back(k);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    for (const auto& [k, v] : *dictionary) values.push_back(v);
    return values;
  }
  std::size_t Count() const { return dictionary->size(); }
  // Key and value must both match, so V needs an operator== once this is called.
  bool Contains(const std::pair<const K, V>& item) const {
    auto it = dictionary->find(item.first);
    return it != dictionary->end() && it->second == item.second;
  }
  // Grows the array when needed but never shrinks it: 3 entries copied to index 1 of a 2-element
  // array resize it to 4 and fill slots 1 to 3.
  void CopyTo(std::vector<std::pair<K, V>>& array, std::size_t index) const {
    if (array.size() < index + dictionary->size()) array.resize(index + dictionary->size());
    for (const auto& entry : *dictionary) array[index++] = entry;
  }
  typename Map::const_iterator begin() const { return dictionary->begin(); }
  typename Map::const_iterator end() const { return dictionary->end(); }
  bool IsReadOnly() const { return true; }

  void Add(const K&, const V&) { throw NotSupportedException(); }
  void Add(const std::pair<const K, V>&) { throw NotSupportedException(); }
  bool Remove(const K&) { throw NotSupportedException(); }
  bool Remove(const std::pair<const K, V>&) { throw NotSupportedException(); }
  void Set(const K&, const V&) { throw NotSupportedException(); }
  void Clear() { throw NotSupportedException(); }

 private:
  const Map* dictionary;
};

}  // namespace Stellmark::Shared
