#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/singleton.h"
#include "framework/util/json_decoding.h"

namespace Quillbark::Statics {

/// The base of a row type, which also gives its `RECORD_FIELDS` and, for the log, its `kName`.
struct Data {
  virtual ~Data() = default;
  /// Runs once the row is filled.
  virtual void ParseJson() {}

  int id = 0;
  std::string key;
};

/// The rows of the versioned static tables, by row type and then by id or key.
class DataBase {
 public:
  enum class TYPE_BY { ID, KEY };

  /// Adds a table's rows; a later row replaces an earlier one. The first element is the header,
  /// whose members "id" and "key" say how the rows can be found.
  template <class T>
  static void Parse(std::string_view jsonString) {
    using Util::StringExtensions::TextOf;
    const Json::Array elements = ReadElements(jsonString, T::kName);
    for (std::size_t i = 1; i < elements.size(); ++i) {
      if (!elements[i].AsObject()) continue;
      const auto row = std::make_shared<T>();
      const int id = Util::CollectionExtensions::IntValue(TextOf(elements[i]["id"]));
      const std::string key = TextOf(elements[i]["key"]);
      if (elements[0].Find("id") && id > 0) Rows<T>::Instance().object_set_by_id[id] = row;
      if (elements[0].Find("key") && !key.empty()) Rows<T>::Instance().object_set_by_key[key] = row;
      Util::StringExtensions::DecodeTo(elements[i], *row);
      row->ParseJson();
    }
  }

  /// Null when there is no such row.
  template <class T>
  static const T* Get(const std::string& key) {
    return FindIn(Rows<T>::Instance().object_set_by_key, key);
  }

  template <class T>
  static const T* Get(int id) {
    return FindIn(Rows<T>::Instance().object_set_by_id, id);
  }

  /// Of the rows that have an id.
  template <class T>
  static int GetCount() {
    return static_cast<int>(Rows<T>::Instance().object_set_by_id.size());
  }

  template <class T>
  static std::vector<int> GetIds() {
    return KeysOf(Rows<T>::Instance().object_set_by_id);
  }

  template <class T>
  static std::vector<std::string> GetKeys() {
    return KeysOf(Rows<T>::Instance().object_set_by_key);
  }

  template <class T>
  static std::vector<const T*> GetValues(TYPE_BY by) {
    const Rows<T>& rows = Rows<T>::Instance();
    return by == TYPE_BY::ID ? RowsOf(rows.object_set_by_id) : RowsOf(rows.object_set_by_key);
  }

  template <class T>
  static std::vector<const T*> GetValuesToList(TYPE_BY by) {
    return GetValues<T>(by);
  }

  static void SetInitialized();
  static bool Initialized();

 private:
  template <class Key, class T>
  using Index = tsl::ordered_map<Key, std::shared_ptr<T>>;

  template <class T>
  struct Rows : Singleton<Rows<T>> {
    Index<int, T> object_set_by_id;
    Index<std::string, T> object_set_by_key;
  };

  /// Empty, with an error logged, unless there is a header and a row.
  static Json::Array ReadElements(std::string_view jsonString, std::string_view typeName);

  template <class Key, class T>
  static const T* FindIn(const Index<Key, T>& index, const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second.get();
  }

  template <class Key, class T>
  static std::vector<Key> KeysOf(const Index<Key, T>& index) {
    std::vector<Key> keys;
    for (const auto& entry : index) keys.push_back(entry.first);
    return keys;
  }

  template <class Key, class T>
  static std::vector<const T*> RowsOf(const Index<Key, T>& index) {
    std::vector<const T*> rows;
    for (const auto& entry : index) rows.push_back(entry.second.get());
    return rows;
  }
};

}  // namespace Quillbark::Statics
