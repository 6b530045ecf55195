/*
 * Assembles two developer scenes, the character sheet and the Bézier curve. Both begin with
 * BuildStage, which adds the camera and a bar with the way back, and returns the bar's row for the
 * scene's own buttons. Each then adds its component, fills in the public fields it works from, and
 * ties the buttons to its methods.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "services/developer/bezier_curve.h"
#include "services/developer/character_sheet.h"
#include "services/developer/developer_view.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

/// A camera that shows this many world units across, and a bar with the way back. Returns the
/// bar's row.
Node& BuildStage(Node& scene, float viewWidth) {
  auto& camera = scene.AddChild("Camera").Add<Camera>();
  camera.backgroundColor = kPeach;
  // An orthographic size is half the view's height, so the width is scaled by the screen's shape
  // and halved. A width of 10.8 on a 1080 by 1920 screen gives 9.6.
  camera.orthographicSize = viewWidth * Screen::Size().y / Screen::Size().x / 2;

  Node& canvas = Overlay(scene, "Controls", Layer::hud);
  Node& row = Row(Plate(canvas, "Bar", Dock(Edge::bottom, 140, 12), kCream), "Row", Fill(), 12);
  IconTile(row, "BackBtn", Square(104), "icons/back").button.OnTap([] { Scenes::Load("Bakery"); });
  return row;
}

template <class Anim>
Anim& BuildTestCharacter(Node& parent) {
  // The sprite starts empty; SetData gives it the record's picture when the sheet is laid out.
  SpriteRenderer& renderer = AddSprite(parent, "Character", {});
  auto& anim = renderer.GetNode().Add<Anim>();
  anim.spriteRdr = &renderer;
  anim.animator = &renderer.GetNode().Add<Animator>();
  return anim;
}

}  // namespace

void BuildCharacterSheetScene(Node& scene) {
  Node& row = BuildStage(scene, 10.8f);
  Node& node = scene.AddChild("TestCharAnimMgr");
  auto& sheet = node.Add<TestCharAnimMgr>();
  // Each pool gets the parent node and the builder for its own kind of figure, and LayOut then
  // takes one for each record.
  sheet.anims = {node, BuildTestCharacter<TestCustomerAnim>};
  sheet.rudeAnims = {node, BuildTestCharacter<TestRudeAnim>};
  sheet.specialAnims = {node, BuildTestCharacter<TestSpecialAnim>};
  sheet.employeeAnims = {node, BuildTestCharacter<TestEmployeeAnim>};
  // The columns are 2.6 apart and centred on 0. In a view 10.8 wide, the outer ones stand 1.5 from
  // the sides.
  sheet.xPosList = {-3.9f, -1.3f, 1.3f, 3.9f};
  sheet.yHeight = -2.4f;
  const float top = Screen::Size().y / kPixelsPerUnit / 2;
  // yHeight is negative, so adding it goes down. With the top at 9.6, the first row is at 7.2 and
  // the second at 4.8.
  sheet.startPosTr = &node.AddChild("Start", {0, top + sheet.yHeight});

  const auto addArrow = [&](const char* name, Edge towards, auto operation) {
    // The bound action holds its own copy of the sheet's address, so it does not depend on this
    // lambda once the scene is built.
    ArrowButton(row, name, Square(96), towards).OnTap(std::bind_front(operation, &sheet));
  };
  addArrow("LeftBtn", Edge::left, &TestCharAnimMgr::LeftBtn);
  addArrow("UpBtn", Edge::top, &TestCharAnimMgr::UpBtn);
  addArrow("DownBtn", Edge::bottom, &TestCharAnimMgr::DownBtn);
  addArrow("RightBtn", Edge::right, &TestCharAnimMgr::RightBtn);
  const auto addButton = [&](const char* name, const char* text, float width, auto operation) {
    TextButton(row, name, Size(width, 104), Tone::blue).Calls(sheet, operation).label.SetText(text);
  };
  addButton("ZoomInBtn", "+", 104, &TestCharAnimMgr::ZoomInBtn);
  addButton("ZoomOutBtn", "-", 104, &TestCharAnimMgr::ZoomOutBtn);
  addButton("ChangeAnimBtn", "Pose", 210, &TestCharAnimMgr::ChangeAnimBtn);
}

void BuildBezierScene(Node& scene) {
  // The view reaches 16 units to either side, so a handle thrown up to 15 sideways stays in sight.
  Node& row = BuildStage(scene, 32);
  Node& node = scene.AddChild("BezierTest");
  auto& curve = node.Add<BezierTest>();
  curve.ctrPoints = {&node.AddChild("P0", {-10, -10}), &node.AddChild("P1", {-12, 6}),
                     &node.AddChild("P2", {12, -8}), &node.AddChild("P3", {10, 5})};
  curve.dot = "ui/circle";
  curve.dotColor = kBerry;
  curve.handleColor = kInk;

  TextButton(row, "RerollBtn", Size(420, 104), Tone::blue)
      .Calls(curve, &BezierTest::Reroll)
      .label.SetText("New curve (R)");
}
