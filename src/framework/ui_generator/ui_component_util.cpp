/*
 * Walks down from a node one level for each name in the path, and stops at the first name that has
 * no match.
 */
#include "framework/ui_generator/ui_component_util.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace Quillbark::UIv2::UIComponentUtil {

Node* FindChild(Node* self, std::string_view path) {
  if (!self) {
    Log::Error("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
    return nullptr;
  }
  if (path.empty()) return self;
  for (const std::string& name : Split(path, '/')) {
    // Only the first child of that name is followed. With two children called "Window", a
    // "CloseBtn" under the second is not found.
    const auto child = std::ranges::find(self->Children(), name, &Node::Name);
    if (child == self->Children().end()) return nullptr;
    self = *child;
  }
  return self;
}

}  // namespace Quillbark::UIv2::UIComponentUtil
