#pragma once

#include <string>

#include "engine/scene/node.h"
#include "ui_kit/buttons.h"
#include "ui_kit/windows.h"
#include "world/areas/area.h"

// How an area is put into the scene:
//
//     Area& area = BuildArea(scene, AreaType::bakery_showcase);
//     area.GetNode().Add<BakeryShowcaseMgr>();
//     AddSprite(area.GetNode(), "Room", "places/showcase_room", {0, 0}, SortingLayer::ground);
//     auto& canvas = BuildAreaCanvas<ShowcaseCanvas>(area, "ShowcaseCanvas");
//     BuildAreaButton(canvas.GetNode(), "BackBtn", spot, AreaType::bakery, icon, "word_bakery");

/// An empty area at its place in the world. The camera centres on its root, and shows between
/// 10.8 x 24 and 14.4 x 19.2 units of it.
Area& BuildArea(Node& scene, AreaType type);

/// The area's screen canvas, behind the HUD. Every area needs one.
template <class CanvasType>
CanvasType& BuildAreaCanvas(Area& area, std::string name) {
  auto& canvas = kit::Overlay(area.GetNode(), std::move(name), kit::Layer::area).Add<CanvasType>();
  area.areaCanvas = &canvas;
  return canvas;
}

/// A tile that takes the view to `target`.
kit::Btn BuildAreaButton(Node& canvas, std::string name, const kit::Spot& spot, AreaType target,
                         Sprite icon, std::string captionKey);

/// For later builders, which add to an area that exists: its root, and its screen canvas.
Node& AreaRoot(AreaType type);
Node& AreaCanvasNode(AreaType type);
