/*
 * Creates areas and their buttons from one table of names, positions and move types, and finds
 * them again for later builders. BuildArea and AreaRoot take the node's name from the same table
 * row, so the lookup works only for areas built here.
 */
#include "world/areas/area_scene.h"

#include "core/hud/main_ui.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "world/areas/area_canvas.h"

namespace {

struct AreaPlan {
  const char* name;
  Vec2 position;
  AreaMoveType moveType;
};

/// In the order of AreaType. The garden's lane joins the bakery's, and the showcase keeps clear of
/// the wait line.
constexpr AreaPlan kAreaPlans[] = {
    {"BakeryArea", {0, 0}, AreaMoveType::moveToArea},
    {"ShowcaseArea", {24, 0}, AreaMoveType::moveToArea},
    {"MatchGameArea", {0, -40}, AreaMoveType::immediately},
    {"GardenArea", {-16, 0}, AreaMoveType::moveToArea},
};

// The enum value is the index, with no range check: garden is 3 and gets the fourth row, at {-16,
// 0}. A new AreaType needs its row at the same position.
const AreaPlan& PlanOf(AreaType type) { return kAreaPlans[static_cast<int>(type)]; }

}  // namespace

Area& BuildArea(Node& scene, AreaType type) {
  const AreaPlan& plan = PlanOf(type);
  return scene.AddChild(plan.name, plan.position).Add<Area>(type, plan.moveType);
}

kit::Btn BuildAreaButton(Node& canvas, std::string name, const kit::Spot& spot, AreaType target,
                         Sprite icon, std::string captionKey) {
  const kit::Btn tile =
      kit::TileButton(canvas, std::move(name), spot, std::move(icon), std::move(captionKey));
  tile.node.Add<MoveToAreaBtn>(target);
  return tile;
}

Node& AreaRoot(AreaType type) {
  if (Node* root = Scenes::Root().Find(PlanOf(type).name)) return *root;
  Log::Error("The {} area is not built yet", type);
  // Callers always get a node, so whatever they add for an unbuilt area ends up directly under the
  // scene's root.
  return Scenes::Root();
}

Node& AreaCanvasNode(AreaType type) {
  Node& root = AreaRoot(type);
  const Area* area = root.Get<Area>();
  // Until BuildAreaCanvas has set the canvas, this is the area's root.
  return area && area->areaCanvas ? area->areaCanvas->GetNode() : root;
}
