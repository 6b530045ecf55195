/*
 * Adds the world's nodes to the scene that the caller passes in: the camera with its width
 * markers, the walkable bounds, the two areas, the facility manager and the invite controls, in
 * that order. The area manager has a call of its own, so the caller can put other things into the
 * scene before it. The marker nodes hang under CameraMgr, which is handed pointers to them and to
 * the camera.
 */
#include "world/world_scene.h"

#include "engine/graphics/camera.h"
#include "engine/paths/path_finder.h"
#include "engine/scene/node.h"
#include "ui_kit/theme.h"
#include "world/areas/area_mgr.h"
#include "world/bakery/bakery_area_scene.h"
#include "world/camera/camera_mgr.h"
#include "world/facilities/facility_mgr.h"
#include "world/garden/garden_area_scene.h"
#include "world/invites/invite_view.h"

namespace {

constexpr float kPhoneFieldWidth = 10.8f;
constexpr float kTabletFieldWidth = 14.4f;

/// From the far end of the garden's lane to the tail of the bakery's wait line.
constexpr Vec2 kFloorMin{-24, -7};
constexpr Vec2 kFloorMax{15, 4};

// The markers stand half the width to either side of the parent, so 10.8 puts them at -5.4 and
// 5.4. The result points at the nodes, which must last as long as it is used.
ResolutionWidth BuildFieldMarkers(Node& parent, ResolutionType type, float width) {
  return {type, &parent.AddChild("FieldLeft", {-width / 2, 0}),
          &parent.AddChild("FieldRight", {width / 2, 0})};
}

void BuildCamera(Node& scene) {
  auto& camera = scene.AddChild("Camera").Add<Camera>();
  camera.backgroundColor = kit::kGrass;

  Node& node = scene.AddChild("CameraMgr");
  auto& mgr = node.Add<CameraMgr>();
  mgr.main = &camera;
  mgr.resolutionWidths = {BuildFieldMarkers(node, ResolutionType::normal, kPhoneFieldWidth),
                          BuildFieldMarkers(node, ResolutionType::pad, kTabletFieldWidth)};
}

}  // namespace

void BuildWorld(Node& scene) {
  BuildCamera(scene);
  // The two corners make a floor 39 units wide and 11 high.
  scene.AddChild("PathFinder").Add<PathFinder>().bounds = Rect::FromCorners(kFloorMin, kFloorMax);
  BuildBakeryArea(scene);
  BuildGardenArea(scene);
  scene.AddChild("FacilityMgr").Add<FacilityMgr>();
  BuildInvites(scene);
}

void BuildAreaMgr(Node& scene) { scene.AddChild("AreaMgr").Add<AreaMgr>(); }
