/*
 * Pairs component types with path formats by position in two equal lists.
 */
#include "framework/assets/prefab_loader.h"

namespace Quillbark::Util {

void PrefabLoader::AddResourcePathes(const std::vector<std::type_index>& types,
                                     const std::vector<std::string>& pathFormats) {
  if (types.empty() || types.size() != pathFormats.size()) {
    return Log::Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
  }
  // Registering a type again overwrites its format but keeps its cached templates.
  for (size_t i = 0; i < types.size(); ++i) _resourcePathSet[types[i]] = pathFormats[i];
}

}  // namespace Quillbark::Util
