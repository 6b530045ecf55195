/*
 * Fits an orthographic camera to marked field edges, then moves it between areas and in and out of
 * zooms. `Start` centres the camera and launches `FindSize`, which settles the size over several
 * frames. A switch runs as a routine that moves either the camera or an area's node, and leaves in
 * `preMoveType` and `preArea` what the next switch has to undo or repeat. `initPos` and
 * `initOrthSize` hold the view that `ResetZoom` goes back to.
 */
#include "world/camera/camera_mgr.h"

#include "characters/customers/customer.h"
#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "world/areas/area_mgr.h"

namespace {

/// Screens wider than this, for their height, are tablets.
constexpr float kWidestPhoneAspect = 0.6f;
// In world units of width.
constexpr float kFitTolerance = 0.1f;
constexpr float kFitSizePerSec = 5;
constexpr float kSwitchSec = 0.5f;
// An orthographic size is half the visible height, so this shows 10 units from top to bottom.
constexpr float kZoomedSize = 5;
constexpr float kZoomSec = 0.5f;
constexpr float kResetZoomSec = 0.25f;

// Width over height: 1080 by 1920 gives 0.56, a phone, and 1536 by 2048 gives 0.75, a tablet.
float ScreenAspect() { return Screen::Size().x / Screen::Size().y; }

}  // namespace

void CameraMgr::Start() {
  const auto type =
      ScreenAspect() > kWidestPhoneAspect ? ResolutionType::pad : ResolutionType::normal;
  const ResolutionWidth* width = GetResolutionWidth(type);
  if (!width) return Log::Error("The scene has no field markers for this screen");
  fieldRect = Rect::FromCorners(width->lRectTr->Position(), width->rRectTr->Position());
  initPos = fieldRect.Center();
  main->GetNode().SetPosition(initPos);
  StartRoutine(FindSize());
}

const ResolutionWidth* CameraMgr::GetResolutionWidth(ResolutionType type) const {
  const auto found = std::ranges::find(resolutionWidths, type, &ResolutionWidth::resolutionType);
  return found == resolutionWidths.end() ? nullptr : &*found;
}

Rect CameraMgr::GetWorldRect() const { return main->WorldRect(); }

// Worked out from the field and not from the camera, so a zoom does not change it. A field 10 wide
// at an aspect of 0.5 gives 20.
float CameraMgr::GetRestHeight() const { return fieldRect.width / ScreenAspect(); }

Routine CameraMgr::FindSize() {
  while (std::abs(fieldRect.width - GetWorldRect().width) >= kFitTolerance) {
    // A step never passes the wanted size, or slow frames would swing around it for ever.
    const float wanted = fieldRect.width / ScreenAspect() / 2;
    // At 0.02 seconds a frame the size changes by at most 0.1, and a remainder of 0.03 is taken
    // whole.
    const float step = kFitSizePerSec * GameTime::Delta();
    main->orthographicSize += std::clamp(wanted - main->orthographicSize, -step, step);
    co_await NextFrame();
  }
  // Stored only after the fit, since this is the size that `ResetZoom` restores.
  initOrthSize = main->orthographicSize;
}

void CameraMgr::SwitchArea(AreaType aType, Action eCallback) {
  StartRoutine(ProcessSwitchArea(aType, std::move(eCallback)));
}

Routine CameraMgr::ProcessSwitchArea(AreaType aType, Action eCallback) {
  Area* leaving = AreaMgr::Instance()->curArea;
  Area* target = AreaMgr::Instance()->GetArea(aType);
  // Without both areas nothing moves, and the callback is not called.
  if (!leaving || !target) co_return;
  Node& cameraTr = main->GetNode();
  // A move that is still under way would carry the camera off again after a jump.
  KillTweens(cameraTr);

  // The switch after a jump is a jump too, whatever the target's own type. Setting the type back
  // afterwards lets the one after that follow its target again.
  if (preMoveType == AreaMoveType::immediately) {
    cameraTr.SetPosition(RestOn(*target));
    co_await NextFrame();
    eCallback();
    preMoveType = AreaMoveType::moveToArea;
    co_return;
  }

  preMoveType = target->areaMoveType;
  // A set `preArea` means that the area being left was slid to the camera. Sliding it back to its
  // own place is enough, and the exchange clears the mark.
  if (std::exchange(preArea, nullptr)) {
    co_await TweenMove(leaving->GetNode(), leaving->initAreaPosition, kSwitchSec);
  } else if (preMoveType == AreaMoveType::moveToArea) {
    co_await TweenMove(cameraTr, RestOn(*target), kSwitchSec);
  } else if (preMoveType == AreaMoveType::moveToCamera) {
    // Here the target comes to the camera, so `initPos` stays as it is and a zoom still returns to
    // the right spot.
    preArea = leaving;
    co_await TweenMove(target->GetNode(), leaving->GetNode().Position(), kSwitchSec);
  } else {
    cameraTr.SetPosition(RestOn(*target));
    co_await NextFrame();
  }
  eCallback();
}

Vec2 CameraMgr::RestOn(const Area& area) { return initPos = area.GetNode().Position(); }

void CameraMgr::Zoom(const Customer& cus) { TweenView(cus.Position(), kZoomedSize, kZoomSec); }

void CameraMgr::ResetZoom() {
  // The position tween belongs to the node and the size tween to the camera, so each needs its own
  // stop. One left running would compete with the tweens started below.
  KillTweens(main->GetNode());
  KillTweens(*main);
  TweenView(initPos, initOrthSize, kResetZoomSec);
}

// Counts tweens of the camera's node, such as a zoom or a camera slide. An area that slides to the
// camera does not count.
bool CameraMgr::IsMoving() const { return IsTweening(main->GetNode()); }

void CameraMgr::TweenView(Vec2 position, float orthographicSize, float seconds) {
  TweenMove(main->GetNode(), position, seconds);
  TweenTo<float>(
      *main, [camera = main] { return camera->orthographicSize; },
      [camera = main](float size) { camera->orthographicSize = size; }, orthographicSize, seconds);
}
