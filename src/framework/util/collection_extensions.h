#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/random.h"

/// Forgiving conversions from text, and small helpers for lists and maps. Nothing here logs.
namespace Quillbark::Util::CollectionExtensions {

// Each gives the fallback unless the whole text, but for surrounding spaces, is such a value.
bool BoolValue(std::string_view text, bool fallback = false);
float FloatValue(std::string_view text, float fallback = 0);
double DoubleValue(std::string_view text, double fallback = 0);
int8_t SbyteValue(std::string_view text, int8_t fallback = 0);
int16_t ShortValue(std::string_view text, int16_t fallback = 0);
int32_t IntValue(std::string_view text, int32_t fallback = 0);
int64_t LongValue(std::string_view text, int64_t fallback = 0);
uint8_t ByteValue(std::string_view text, uint8_t fallback = 0);
uint16_t UshortValue(std::string_view text, uint16_t fallback = 0);
uint32_t UintValue(std::string_view text, uint32_t fallback = 0);
uint64_t UlongValue(std::string_view text, uint64_t fallback = 0);

/// The text "null" counts as empty.
bool IsNullOrEmpty(std::string_view text);

template <class Collection>
requires requires(const Collection& collection) { collection.empty(); }
bool IsNullOrEmpty(const Collection* collection) { return !collection || collection->empty(); }

/// Every piece, as it stands.
std::vector<std::string> ToStringList(std::string_view text, char separator = ',');

/// Converts the pieces that are not empty.
template <class Converter>
auto ToList(std::string_view text, Converter converter, char separator = ',') {
  std::vector<std::invoke_result_t<Converter, const std::string&>> values;
  for (const std::string& piece : ToStringList(text, separator)) {
    if (!IsNullOrEmpty(piece)) values.push_back(converter(piece));
  }
  return values;
}

// A piece that does not parse stays in the list, as 0 or false.
std::vector<bool> ToBoolList(std::string_view text, char separator = ',');
std::vector<float> ToFloatList(std::string_view text, char separator = ',');
std::vector<double> ToDoubleList(std::string_view text, char separator = ',');
std::vector<int8_t> ToSbyteList(std::string_view text, char separator = ',');
std::vector<int16_t> ToShortList(std::string_view text, char separator = ',');
std::vector<int32_t> ToIntList(std::string_view text, char separator = ',');
std::vector<int64_t> ToLongList(std::string_view text, char separator = ',');
std::vector<uint8_t> ToByteList(std::string_view text, char separator = ',');
std::vector<uint16_t> ToUshortList(std::string_view text, char separator = ',');
std::vector<uint32_t> ToUintList(std::string_view text, char separator = ',');
std::vector<uint64_t> ToUlongList(std::string_view text, char separator = ',');

template <class List>
bool IsWithinRange(const List* list, int index) {
  return list && index >= 0 && index < std::ssize(*list);
}

/// An index is neither within nor out of the range of a null list.
template <class List>
bool IsOutOfRange(const List* list, int index) {
  return list && !IsWithinRange(list, index);
}

template <class List>
bool TryGetValue(const List* list, int index, typename List::value_type& value) {
  const bool found = IsWithinRange(list, index);
  value = found ? (*list)[index] : typename List::value_type{};
  return found;
}

/// Null for a null map.
template <class Map>
typename Map::mapped_type* GetOrNew(Map* map, const typename Map::key_type& key) {
  return map ? &(*map)[key] : nullptr;
}

template <class Map>
typename Map::mapped_type* GetOrNewArray(Map* map, const typename Map::key_type& key,
                                         std::size_t length) {
  return map ? &map->try_emplace(key, length).first->second : nullptr;
}

/// Not a fair shuffle: items only trade places between the two halves, and the last of an odd
/// number never moves. A read-only list stays as it is.
template <class List>
void Shuffle(List& list) {
  if constexpr (!std::is_const_v<List>) {
    constexpr int kPasses = 5;
    const int half = static_cast<int>(std::size(list) / 2);
    for (int pass = 0; pass < kPasses; ++pass) {
      for (int i = 0; i < half; ++i) {
        std::iter_swap(std::begin(list) + i, std::begin(list) + half + Random::Range(0, half));
      }
    }
  }
}

// Other names for Shuffle.
void ShuffleArray(auto& array) { Shuffle(array); }
void ShuffleList(auto& list) { Shuffle(list); }
void ShffleTArray(auto& array) { Shuffle(array); }
void ShuffleTList(auto& list) { Shuffle(list); }
void ShuffleIntArray(auto& array) { Shuffle(array); }
void ShuffleIntList(auto& list) { Shuffle(list); }
void ShuffleStringList(auto& list) { Shuffle(list); }

}  // namespace Quillbark::Util::CollectionExtensions
