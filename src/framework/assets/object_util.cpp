/*
 * Copies templates into the scene with a given pose, destroys nodes and sets layers through a
 * whole subtree.
 */
#include "framework/assets/object_util.h"

#include "engine/scene/node_layer.h"

namespace Quillbark::Util::ObjectUtil {

Node* Instantiate(const Template<Node>& prefab, Node* parent, Vec3 pos, Vec3 scale, Quat rot) {
  if (!prefab) {
    Log::Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
    return nullptr;
  }
  // Stays alive until the function returns, so the scope covers both the copying and the setting
  // of the pose.
  const BuildScope wakeInPlace;
  Node& copy = prefab(parent ? *parent : Scenes::Root());
  return &copy.SetLocalPosition3D(pos).SetScale3D(scale).SetLocalRotation(rot);
}

void SafeDestroy(const Handle<Component>& t) {
  if (t) t->GetNode().Destroy();
}

void ChangeLayerWithAllChilds(Node* go, int layer) {
  if (!go) return;
  go->GetOrAdd<NodeLayer>().layer = layer;
  for (Node* child : go->Children()) ChangeLayerWithAllChilds(child, layer);
}

}  // namespace Quillbark::Util::ObjectUtil
