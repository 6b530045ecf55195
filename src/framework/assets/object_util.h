#pragma once

#include <concepts>
#include <string_view>

#include "engine/scene/prefabs.h"
#include "framework/assets/prefab_loader.h"

/// Copies of templates with a given local pose. Without a parent a copy goes to the scene's root.
/// Whatever fails gives null.
namespace Quillbark::Util::ObjectUtil {

inline const Quat kNoRotation{1, 0, 0, 0};

Node* Instantiate(const Template<Node>& prefab, Node* parent, Vec3 pos = Vec3(0),
                  Vec3 scale = Vec3(1), Quat rot = kNoRotation);

/// The copy's component. A copy that lacks it stays in the scene.
template <std::derived_from<Component> T>
T* Instantiate(const Template<Node>& prefab, Node* parent, Vec3 pos = Vec3(0), Vec3 scale = Vec3(1),
               Quat rot = kNoRotation) {
  Node* copy = ObjectUtil::Instantiate(prefab, parent, pos, scale, rot);
  if (!copy) {
    Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: {0}",
               TypeName(typeid(T)));
    return nullptr;
  }
  T* component = copy->Get<T>();
  if (!component) {
    Log::Error("[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: {0}",
               TypeName(typeid(T)));
  }
  return component;
}

template <std::derived_from<Component> T>
T* Instantiate(const Template<T>& prefab, Node* parent, Vec3 pos = Vec3(0), Vec3 scale = Vec3(1),
               Quat rot = kNoRotation) {
  return prefab ? ObjectUtil::Instantiate<T>(NodeTemplate(prefab), parent, pos, scale, rot)
                : nullptr;
}

template <std::derived_from<Component> T>
T* LoadAndInstantiate(std::string_view path, Node* parent, Vec3 pos = Vec3(0), Vec3 scale = Vec3(1),
                      Quat rot = kNoRotation) {
  const Template<Node> prefab = Prefabs::Instance().Find<Node>(path);
  return prefab ? ObjectUtil::Instantiate<T>(prefab, parent, pos, scale, rot) : nullptr;
}

/// By the template's number in the PrefabLoader.
template <std::derived_from<Component> T>
T* LoadAndInstantiate(int key, Node* parent, Vec3 pos = Vec3(0), Vec3 scale = Vec3(1),
                      Quat rot = kNoRotation) {
  return ObjectUtil::Instantiate<T>(PrefabLoader::Instance().GetPrefab<T>(key), parent, pos, scale,
                                    rot);
}

/// Destroys the component's whole node.
void SafeDestroy(const Handle<Component>& t);
void ChangeLayerWithAllChilds(Node* go, int layer);

}  // namespace Quillbark::Util::ObjectUtil
