/*
 * Builds the ten tutorial overlays in code and wires up the pointers that their canvases use
 * later. Small builders for the dimmer, the hole, the hand and the dialogue box are shared, and
 * one function per canvas puts them together. The order of building matters: what comes later lies
 * in front, so a dimmer goes first, a hole that takes taps goes after the next button, and a hand
 * goes after its frame. Sizes and places given to holes and hands are only provisional, since
 * TutorialHighlight sets them from the target.
 */
#include "progression/tutorial/overlays/overlays_view.h"

#include "engine/graphics/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/dimmer.h"
#include "kitchen/puzzle/item_focus.h"
#include "kitchen/puzzle/puzzle_view.h"
#include "progression/tutorial/overlays/dialogue_overlays.h"
#include "progression/tutorial/overlays/show_overlays.h"
#include "progression/tutorial/overlays/touch_overlays.h"
#include "ui_kit/kit.h"
#include "world/effects/effect.h"

using namespace kit;

namespace {

// For plain dialogue, which has no target to single out, so the scene stays visible behind it.
constexpr Color kLightDim = kDim.WithAlpha(0.35f);
constexpr float kHandScale = 1.1f;
constexpr float kHandTiltDegrees = 20;

// The boxes keep to the middle of the screen, as the café does. On the squattest screen the
// characters' heads stay below its top edge.
constexpr Vec2 kBoxSize{1000, 220};
// Offsets from the middle of the overlay, with y pointing up: one box sits above the middle and
// the other below it.
constexpr float kTopBoxY = 330;
constexpr float kBottomBoxY = -570;
constexpr float kCharacterSide = 400;
constexpr float kCharacterX = 320;

// Puts the canvas on the overlay's root node, so its GetNode() is the parent of everything that
// its builder adds.
template <class T>
T& BuildOverlay(Node& scene, std::string name) {
  return Overlay(scene, std::move(name), Layer::tutorial).Add<T>();
}

// Returned because a hole needs the dimmer that it cuts through, and because some canvases keep it
// as bgImg to recolour it for each step.
Dimmer& BuildDimmer(Node& overlay, Color color = kDim) {
  return Box(overlay, "Dim").Add<Dimmer>(color);
}

/// Its position is the fingertip's.
Node& BuildPointer(Node& parent) {
  // TutorialHighlight::Place overwrites the position and scale of this outer node every frame. The
  // tilt and the enlargement therefore need a node of their own, and the bobbing belongs to the
  // picture inside that.
  Node& pointer = Box(parent, "Pointer", Square(0));
  Node& tilt = Box(pointer, "Tilt", Square(0)).SetAngle(kHandTiltDegrees).SetScale(kHandScale);
  const Sprite hand = "icons/hand";
  // Shifting the picture by the centre of its bounds brings the sprite's own origin, the
  // fingertip, onto the node. The hand can then be mirrored without the fingertip leaving the
  // target.
  const Spot spot = On(Anchor::center, hand.Bounds().Center(), hand.Size());
  Bob(Picture(tilt, "Hand", spot, hand).GetNode(), 12);
  return pointer;
}

/// A hand alone. Build it last, so that the hand is in front.
TutorialHighlight& BuildHighlight(Node& overlay) {
  // Leaves touchImg null and margin zero. Place then moves only the hand, with its fingertip right
  // on the middle of the target, until a caller supplies a frame.
  auto& highlight = overlay.Add<TutorialHighlight>();
  highlight.pointerRectTr = &BuildPointer(overlay);
  // On a screen 1080 wide, the hand comes from the left once the target's middle passes 1080 - 170
  // = 910.
  highlight.pointerLength = 170;
  return highlight;
}

/// A framed hole in the dimmer, and the hand.
TutorialHighlight& BuildHole(Node& overlay, Dimmer& dimmer) {
  // Starts with no size, because Place stretches it over the target.
  Hole& hole = Box(overlay, "TutorialHole", Square(0)).Add<Hole>(dimmer);
  Picture(hole.GetNode(), "Frame", Fill(-10), "ui/highlight");
  TutorialHighlight& highlight = BuildHighlight(overlay);
  highlight.touchImg = &hole;
  // Added on every side: a target of 200 by 100 gets a hole of 232 by 132.
  highlight.margin = 16;
  return highlight;
}

// Needs a highlight whose touchImg is already set. The button shares the node that Place moves and
// sizes, so the place to tap follows a target that is still moving.
void MakeTappable(TutorialHighlight& highlight, Action onTap) {
  highlight.touchImg->GetNode().Add<Button>(std::move(onTap)).Plain().tapMargin = 24;
}

/// Stands behind the box, from the waist up. The speaker bobs, and the listener is shaded.
std::pair<Image*, Animator*> BuildCharacter(Node& box, std::string name, float x) {
  Node& place = Box(box, std::move(name), On(Anchor::top, {x, 90}, Vec2(kCharacterSide)));
  // Figures are drawn facing left.
  if (x < 0) place.SetScale({-1, 1});
  Image& image = Picture(place, "Figure", Fill());
  // Both motions write the same colour, so talking has to put back the white that listening
  // shaded. They hold the image by reference, which works because it sits below the node that
  // carries the animator.
  const auto listen = [&image](float) { image.color = Color::Hex(0xC9BBB0); };
  // The hop is zero at t = 0 and t = 1 and peaks at 48 * 0.5 * 0.5 = 12 halfway, so repeats join
  // without a jump.
  const auto talk = [&image](float t) {
    image.color = Color::White();
    image.RectTr().SetAnchoredPosition({0, 48 * t * (1 - t)});
  };
  Animator& anim = place.Add<Animator>()
                       .AddClip("idle", {.motion = listen, .motionSec = 1})
                       .AddClip("active", {.motion = talk, .motionSec = 0.6f});
  return {&image, &anim};
}

// The characters are built before the paper, which therefore covers their lower part. The tails
// and the name stay unset here; BuildDialogue alone adds them.
TutorialDialogueBox& BuildBox(Node& overlay, std::string name, float y) {
  Node& node = Box(overlay, std::move(name), On(Anchor::center, {0, y}, kBoxSize));
  auto& box = node.Add<TutorialDialogueBox>();
  // The sign of x also decides the facing: the left figure is mirrored, so the two look at each
  // other.
  std::tie(box.leftCharImg, box.leftAnim) = BuildCharacter(node, "Left", -kCharacterX);
  std::tie(box.rightCharImg, box.rightAnim) = BuildCharacter(node, "Right", kCharacterX);
  Picture(node, "Paper", Fill(), "ui/window");
  box.dialogueText = &Text(node, "TutorialLine", Fill({52, 30, 84, 36}), Left(Inked(44)));

  box.nextMarkObj = &Box(node, "NextMark", On(Anchor::bottomRight, {-58, 62}, {52, 52}));
  Picture(*box.nextMarkObj, "Arrow", Fill(), "ui/next");
  Pulse(*box.nextMarkObj, 0.12f);
  return box;
}

/// The whole screen is the next button. Build the hole after it.
void BuildNextButton(TypingTutorialCanvas& canvas) {
  canvas.nextBtn =
      &TapArea(canvas.GetNode(), "TutorialNextBtn").OnTap([&canvas] { canvas.OnClickedNextBtn(); });
}

// The top box takes the first slot and the bottom box the second. BuildDialogue keeps to the same
// order.
void BuildBothBoxes(TypingTutorialCanvas& canvas) {
  canvas.dialogueObj = {&BuildBox(canvas.GetNode(), "TopBox", kTopBoxY),
                        &BuildBox(canvas.GetNode(), "BottomBox", kBottomBoxY)};
}

// The picture suits the left side, so the caller mirrors it for the right.
Node& BuildTail(Node& box, std::string name, float x) {
  const Spot spot = On(Anchor::top, {x, 12}, {56, 42});
  return Picture(box, std::move(name), spot, "ui/dialogue_tail").GetNode();
}

DialogueTutorialCanvas& BuildDialogue(Node& scene) {
  auto& canvas = BuildOverlay<DialogueTutorialCanvas>(scene, "DialogueTutorialCanvas");
  BuildDimmer(canvas.GetNode(), kLightDim);
  BuildNextButton(canvas);
  TutorialDialogueBox& box = BuildBox(canvas.GetNode(), "BottomBox", kBottomBoxY);
  // There is no top box here, but its slot stays, so that the bottom box is still the second.
  canvas.dialogueObj = {nullptr, &box};

  Node& node = box.GetNode();
  box.leftTailObj = &BuildTail(node, "LeftTail", -215);
  box.rightTailObj = &BuildTail(node, "RightTail", 215).SetScale({-1, 1});
  Node& plate =
      Picture(node, "NamePlate", On(Anchor::top, {0, 14}, {340, 88}), Face(Tone::red)).GetNode();
  box.nameText = &Text(plate, "Name", Fill({16, 2, 16, 14}), Outlined(38));
  return canvas;
}

// The hole has no button here and is built before the next button, so a tap on the highlighted
// thing also moves the dialogue on.
DialogueWithFocusTutorialCanvas& BuildFocusDialogue(Node& scene) {
  auto& canvas = BuildOverlay<DialogueWithFocusTutorialCanvas>(scene, "FocusTutorialCanvas");
  canvas.highlight = &BuildHole(canvas.GetNode(), BuildDimmer(canvas.GetNode()));
  BuildNextButton(canvas);
  BuildBothBoxes(canvas);
  return canvas;
}

// Has no dimmer and no frame. The hand comes after the boxes, so that neither can cover it.
DialogueWithPointerTutorialCanvas& BuildPointerDialogue(Node& scene) {
  auto& canvas = BuildOverlay<DialogueWithPointerTutorialCanvas>(scene, "PointerTutorialCanvas");
  BuildNextButton(canvas);
  BuildBothBoxes(canvas);
  canvas.highlight = &BuildHighlight(canvas.GetNode());
  return canvas;
}

DialogueWithTouchTutorialCanvas& BuildTouchDialogue(Node& scene) {
  auto& canvas =
      BuildOverlay<DialogueWithTouchTutorialCanvas>(scene, "TouchDialogueTutorialCanvas");
  Dimmer& dimmer = BuildDimmer(canvas.GetNode());
  canvas.bgImg = &dimmer;
  BuildNextButton(canvas);
  BuildBothBoxes(canvas);
  // Comes after the next button and the boxes, so that a tap inside the hole reaches its own
  // button and not the one that spans the screen.
  canvas.highlight = &BuildHole(canvas.GetNode(), dimmer);
  MakeTappable(*canvas.highlight, [&canvas] { canvas.OnClickedTouchBtn(); });
  return canvas;
}

CartoonTutorialCanvas& BuildCartoon(Node& scene) {
  auto& canvas = BuildOverlay<CartoonTutorialCanvas>(scene, "CartoonTutorialCanvas");
  Node& screen = canvas.GetNode();
  Box(screen, "Ground").Add<Image>(kSand);
  canvas.nextBtn =
      &TapArea(screen, "TutorialNextBtn").OnTap([&canvas] { canvas.OnClickedNextBtn(); });
  Node& page = Box(screen, "Page", On(Anchor::center, {0, 40}, {960, 1280}));
  // Has no sprite yet; ShowPage sets one for each page.
  canvas.img = &Picture(page, "Picture", Fill());

  const Spot corner = On(Anchor::bottomRight, {-60, -10}, {140, 140});
  canvas.nextActiveObj = &Picture(page, "NextMark", corner, Face(Tone::yellow)).GetNode();
  Picture(*canvas.nextActiveObj, "Arrow", Fill({36, 30, 32, 42}), "ui/next");
  Pulse(*canvas.nextActiveObj);
  return canvas;
}

CongEffectTutorialCanvas& BuildCelebration(Node& scene) {
  auto& canvas = BuildOverlay<CongEffectTutorialCanvas>(scene, "CongEffectTutorialCanvas");
  // Invisible, but it covers the screen and takes the taps during the celebration.
  Box(canvas.GetNode(), "Block").Add<Image>(Color::Clear());
  Node& burst = Box(canvas.GetNode(), "Burst", Square(0));
  // Otherwise the confetti would start as soon as the canvas is activated, rather than when
  // PlayEffect gives it a point.
  Confetti(burst).playOnEnable = false;
  canvas.effect = &burst.Add<ParticleEffect>();
  return canvas;
}

TouchTutorialCanvas& BuildTouch(Node& scene) {
  auto& canvas = BuildOverlay<TouchTutorialCanvas>(scene, "TouchTutorialCanvas");
  Dimmer& dimmer = BuildDimmer(canvas.GetNode());
  canvas.bgImg = &dimmer;
  canvas.highlight = &BuildHole(canvas.GetNode(), dimmer);
  MakeTappable(*canvas.highlight, [&canvas] { canvas.TouchBtn(); });
  return canvas;
}

TouchFreePanelTutorialCanvas& BuildFreePanel(Node& scene) {
  auto& canvas = BuildOverlay<TouchFreePanelTutorialCanvas>(scene, "FreePanelTutorialCanvas");
  canvas.bgImg = &BuildDimmer(canvas.GetNode());
  const Btn panel = TextButton(canvas.GetNode(), "TutorialPanel", kButtonSize, Tone::green)
                        .Calls(canvas, &TouchFreePanelTutorialCanvas::TouchBtn);
  canvas.infoText = &panel.label;
  canvas.highlight = &BuildHighlight(canvas.GetNode());
  // The button's own face serves as the frame, so Place lays it over the target and replaces the
  // size given above. With no margin set, the two match exactly.
  canvas.highlight->touchImg = &panel.face;
  return canvas;
}

BlockTouchTutorialCanvas& BuildBlocker(Node& scene) {
  auto& canvas = BuildOverlay<BlockTouchTutorialCanvas>(scene, "BlockTouchTutorialCanvas");
  canvas.bgImg = &Box(canvas.GetNode(), "Block").Add<Image>(Color::Clear());
  return canvas;
}

TouchMatchGameItemtutorialCanvas& BuildPieceMarkers(Node& scene) {
  auto& canvas = BuildOverlay<TouchMatchGameItemtutorialCanvas>(scene, "PuzzleTutorialCanvas");
  Dimmer& dimmer = BuildDimmer(canvas.GetNode());
  // The pool may call this after the function has returned. That works because the capture refers
  // to the Dimmer itself, not to the local name for it. Each marker cuts a hole of its own in that
  // one dimmer.
  canvas.focusPool = {Box(canvas.GetNode(), "Markers"),
                      [&dimmer](Node& parent) -> MatchGameItemFocus& {
                        MatchGameItemFocus& marker = BuildMatchGameItemFocus(parent);
                        Box(marker.GetNode(), "Hole").Add<Hole>(dimmer, "ui/round");
                        return marker;
                      }};
  canvas.highlight = &BuildHighlight(canvas.GetNode());
  return canvas;
}

}  // namespace

// A braced list is evaluated from left to right, so the overlays are also created in this order.
std::vector<TutorialCanvas*> BuildTutorialOverlays(Node& scene) {
  return {&BuildCartoon(scene),       &BuildDialogue(scene),      &BuildTouch(scene),
          &BuildBlocker(scene),       &BuildPieceMarkers(scene),  &BuildPointerDialogue(scene),
          &BuildTouchDialogue(scene), &BuildFocusDialogue(scene), &BuildFreePanel(scene),
          &BuildCelebration(scene)};
}
