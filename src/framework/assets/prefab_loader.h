#pragma once

#include <any>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/type_name.h"
#include "engine/scene/prefabs.h"

namespace Quillbark::Util {

/// Finds the templates of a component type by number, through a path format for each type.
class PrefabLoader : public Singleton<PrefabLoader> {
 public:
  /// In a format, "{0}" stands for the number.
  void AddResourcePathes(const std::vector<std::type_index>& types,
                         const std::vector<std::string>& pathFormats);

  /// Empty, with an error logged, when there is none.
  template <class T>
  Template<T> GetPrefab(int id) {
    auto& loaded = _resourceSetSet[typeid(T)];
    if (loaded.contains(id)) return std::any_cast<Template<T>>(loaded[id]);

    const auto format = _resourcePathSet.find(typeid(T));
    if (format == _resourcePathSet.end()) {
      Log::Error(
          "[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: {}",
          TypeName(typeid(T)));
      return {};
    }
    const std::string path = Format(format->second, id);
    Template<T> prefab = Prefabs::Instance().Find<T>(path);
    if (prefab) {
      loaded[id] = prefab;
    } else {
      Log::Error("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: {},  path: {}",
                 TypeName(typeid(T)), path);
    }
    return prefab;
  }

  /// Forgets the templates of this one type.
  template <class T>
  void ClearAllPrefabs() {
    _resourceSetSet.erase(typeid(T));
  }

 private:
  std::map<std::type_index, std::string> _resourcePathSet;
  std::map<std::type_index, std::map<int, std::any>> _resourceSetSet;
};

}  // namespace Quillbark::Util
