#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"

/// The same template, giving the copy's node in place of its component. Empty for an empty one.
template <class T>
Template<Node> NodeTemplate(Template<T> builder) {
  if constexpr (std::is_same_v<T, Node>) {
    return builder;
  } else {
    if (!builder) return {};
    return [builder](Node& parent) -> Node& { return builder(parent).GetNode(); };
  }
}

/// Templates that can be asked for by resource path, for code that cannot name their builders.
class Prefabs : public Singleton<Prefabs> {
 public:
  template <class T>
  void Register(const std::string& path, Template<T> builder) {
    entries_[path] = {NodeTemplate(builder), builder};
  }

  bool Has(std::string_view path) const { return entries_.contains(path); }

  /// `T` is `Node`, or the component that the template was registered with. Else it is empty.
  template <class T>
  Template<T> Find(std::string_view path) const {
    const auto found = entries_.find(path);
    if (found == entries_.end()) return {};
    if constexpr (std::is_same_v<T, Node>) {
      return found->second.ofNode;
    } else {
      const auto* builder = std::any_cast<Template<T>>(&found->second.asRegistered);
      return builder ? *builder : Template<T>();
    }
  }

 private:
  struct Entry {
    Template<Node> ofNode;
    std::any asRegistered;
  };

  std::map<std::string, Entry, std::less<>> entries_;
};
