#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/node.h"

/// Lookups by an exact path from a node: "Window/CloseBtn" is a child's child.
namespace Quillbark::UIv2::UIComponentUtil {

Node* FindChild(Node* self, std::string_view path);

/// A missing node is a logged error; a node without the component is only null.
template <class T>
T* FindComponent(Node* self, std::string_view path) {
  if (const Node* child = FindChild(self, path)) return child->Get<T>();
  Log::Error("[UIv2.UIComponentUtil.FindComponent<{}>] 오브젝트를 찾지 못했습니다. path: {}",
             TypeName(typeid(T)), path);
  return nullptr;
}

template <class T>
T* FindComponent(const Component* self, std::string_view path) {
  return FindComponent<T>(self ? &self->GetNode() : nullptr, path);
}

}  // namespace Quillbark::UIv2::UIComponentUtil
