#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

/// While one exists, new nodes and components do not wake, so that a builder can fill in their
/// fields. When the outermost one ends they all wake, in tree order.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

/// A builder that the game calls again for each copy it needs.
template <class T>
using Template = std::function<T&(Node& parent)>;

/// Calls a builder in a running scene. The copy is awake on return, if it is shown.
template <class Builder, class... Args>
decltype(auto) Instantiate(const Builder& builder, Node& parent, Args&&... args) {
  const BuildScope scope;
  return builder(parent, std::forward<Args>(args)...);
}

namespace Scenes {

/// Scenes are numbered from 0 in the order of these calls.
void Register(std::string name, Callback<Node&> builder);

// The load happens next frame, and the old scene's objects die first.
void Load(std::string_view name);
void Load(int buildIndex);

/// Empty before the first load.
const std::string& CurrentName();
/// The parent of the current scene's objects.
Node& Root();
/// The parent of the objects that outlive scene loads.
Node& PersistentRoot();
/// The parent of both.
Node& Top();

}  // namespace Scenes
