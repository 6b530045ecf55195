/*
 * Builds photo mode's nodes and wires them to the components that run it. The manager gets a pool
 * of bubbles, the viewfinder, the polaroid, the flash and the list of controls to fade. Taps go
 * from the buttons to the viewfinder, the polaroid and the share buttons, which reach the manager
 * through its singleton. The controls are collected before photo mode's own canvases exist, and
 * that order matters.
 */
#include "services/photos/photos_view.h"

#include "core/hud/main_ui.h"
#include "core/settings/game_setting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dimmer.h"
#include "services/photos/capture_mgr.h"
#include "services/photos/polaroid.h"
#include "services/photos/share_btn.h"
#include "services/photos/viewfinder.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

constexpr const char* kCameraIcon = "icons/camera";
/// From the customer's feet, for the bubble on its right.
constexpr Vec2 kBubbleOffset{62, 156};
/// The camera looks at the customer's feet. Any higher, and a squat screen's currency bar would be
/// in the photo.
constexpr float kFrameRise = 56;
constexpr Vec2 kActionTile{190, 190};

// The side is 1 for right and -1 for left. It mirrors the offset, so that (62, 156) becomes (-62,
// 156) on the left.
Node& BuildBubble(RequestCapturePanel& panel, float side) {
  const Vec2 mirror(side, 1);
  Node& node =
      Box(panel.GetNode(), "PhotoBubble", On(Anchor::center, kBubbleOffset * mirror, {112, 120}));
  PopIn(node);
  Image& balloon = Picture(node, "Balloon", Fill(), "ui/order_bubble");
  balloon.color = kButter;
  // The flip is put on the balloon alone. The icon is its sibling, not its child, and so is not
  // mirrored.
  balloon.GetNode().SetScale(mirror);
  Pulse(Picture(node, "Icon", On(Anchor::center, {0, 9}, {80, 80}), kCameraIcon).GetNode(), 0.1f);
  node.Add<Button>([&panel] { panel.OnClickedPanel(); }).tapMargin = 8;
  return node;
}

// The pool calls this to make a bubble. Both sides are built at once, and SetCaptureCustomer shows
// the one that suits the customer's direction. The node has no size of its own, so the offsets
// count from the point where it is placed.
RequestCapturePanel& BuildRequest(Node& parent) {
  auto& panel = Box(parent, "PhotoRequest", Square(0)).Add<RequestCapturePanel>();
  panel.leftObj = &BuildBubble(panel, -1);
  panel.rightObj = &BuildBubble(panel, 1);
  return panel;
}

CaptureCanvas& BuildViewfinder(Node& scene) {
  // In front of the currency bar, whose buttons would lead out of photo mode, but behind news.
  Node& canvas = Overlay(scene, "CaptureCanvas", Layer::currencyBar);
  auto& finder = canvas.Add<CaptureCanvas>();
  // It lies outside the panel, so it goes on catching taps while the panel is hidden for the grab.
  // It comes first, which leaves the panel's buttons in front of it.
  TapArea(canvas, "Blocker");
  Node& panel = Box(canvas, "Panel");
  finder.bgPanelObj = &panel;

  auto& dimmer = Box(panel, "Dim").Add<Dimmer>(kDim);
  // The size is provisional, as FitToScreen sets it to the shorter side of the screen. The rise is
  // kept and read back as the anchored y when the photo is taken, so moving the frame moves the
  // photo too.
  Node& frame = Box(panel, "Frame", On(Anchor::center, {0, kFrameRise}, {1080, 1080}));
  frame.Add<Hole>(dimmer);
  Picture(frame, "Marks", Fill(), "ui/viewfinder");
  finder.r_maskRectTr = &RectTransform::Of(frame);

  // FitToScreen sets the height. The reward is a child of this node and moves along with it.
  Node& shutter = Box(panel, "Shutter", On(Anchor::bottom, {0, 0}, {176, 176}));
  finder.captureBtnRectTr = &RectTransform::Of(shutter);
  Button& capture = PictureButton(shutter, "CaptureBtn", Fill(), "ui/shutter");
  capture.OnTap([&finder] { finder.OnClickedCapture(); });
  Picture(capture.GetNode(), "Icon", Square(104), kCameraIcon);
  Pulse(capture.GetNode(), 0.04f);
  Node& reward = Pill(shutter, "Reward", On(Anchor::center, {-280, 0}, {290, 84}));
  finder.captueValueText =
      &IconAmount(reward, "Amount", Fill({16, 8}), "icons/gold", kHeading).text;

  // On a squat screen FitToScreen moves this up beside the shutter.
  Node& side = Box(panel, "SideButtons", On(Anchor::center, {270, -610}, {116, 116}));
  finder.SMSBtnsRectTr = &RectTransform::Of(side);
  PictureButton(side, "CloseBtn", Fill(), "ui/close").OnTap([&finder] { finder.OnClickedClose(); });
  return finder;
}

// The type given to the panel also forms its save key, so each badge keeps a day of its own. The
// amount is constant, which is why its text is set just once.
ShareRewardPanel& BuildShareBadge(Node& button, ShareType type) {
  Node& badge = Pill(button, "Badge", On(Anchor::top, {0, 12}, {150, 64}));
  IconAmount(badge, "Amount", Fill({12, 8}), "icons/crystal")
      .text.SetText(fmt::format("+{}", ShareRewardPanel::kCrystals));
  Pulse(badge);
  return badge.Add<ShareRewardPanel>(type);
}

ShareBtn& BuildShareBtn(Node& row, ShareType type, Sprite icon, std::string captionKey) {
  const Btn tile =
      TileButton(row, fmt::format("Share_{}", type), Size(kActionTile.x, kActionTile.y),
                 std::move(icon), std::move(captionKey));
  auto& share = tile.node.Add<ShareBtn>(type);
  tile.Calls(share, &ShareBtn::OnClickedShareBtn);
  // A plain share is never rewarded, so it has no badge. ShareBtn relies on the other types having
  // one, because it pays through this pointer without a check.
  if (type != ShareType::normal) share.shareRewardPanel = &BuildShareBadge(tile.node, type);
  return share;
}

CapturePhotoCanvas& BuildPolaroid(Node& scene) {
  Node& canvas = Overlay(scene, "CapturePhotoCanvas", Layer::currencyBar);
  auto& polaroid = canvas.Add<CapturePhotoCanvas>();
  Box(canvas, "Dim").Add<Image>(kDim);

  Node& card = Plate(canvas, "Polaroid", On(Anchor::center, {0, 180}, {740, 830}));
  polaroid.polaroidBgTr = &card;
  // The card is 740 wide and the mount 668, which leaves 36 at either side, the same as above it.
  Node& mount = Box(card, "Mount", At(Anchor::top, {0, -36}, {668, 668}));
  mount.Add<Image>(kInk);
  polaroid.photoImg = &Picture(mount, "Photo", Fill(5));
  Text(card, "Signature", Dock(Edge::bottom, 104, {40, 16}), kHeading)
      .SetText(GameSetting::GameName);

  // Four tiles of 190 and three gaps of 36 take up 868 of the row's 960.
  Node& row = Row(canvas, "Actions", On(Anchor::center, {0, -400}, {960, kActionTile.y}), 36);
  // The slot keeps the others in place once the button has gone.
  Node& saveSlot = Box(row, "Save", Size(kActionTile.x, kActionTile.y));
  polaroid.saveBtnObj = &TileButton(saveSlot, "SaveBtn", Fill(), "icons/save", "word_save")
                             .Calls(polaroid, &CapturePhotoCanvas::OnClickedSaveBtn)
                             .node;
  // SetPhoto and UpdateShareBtn go through this list. A button left out of it would have no photo
  // to share.
  polaroid.shareBtns = {&BuildShareBtn(row, ShareType::instagram, kCameraIcon, "word_instagram"),
                        &BuildShareBtn(row, ShareType::twitter, "icons/message", "word_twitter"),
                        &BuildShareBtn(row, ShareType::normal, "icons/share", "word_share")};

  const Spot below = On(Anchor::center, {0, -610}, kButtonSize.sizeDelta);
  polaroid.closeBtnObj = &TextButton(canvas, "OkBtn", below, Tone::green, "word_ok")
                              .Calls(polaroid, &CapturePhotoCanvas::OnClickedOkBtn)
                              .node;
  PopIn(*polaroid.closeBtnObj);
  return polaroid;
}

/// The bubbles and labels that stand in the world, and the buttons of the areas and the HUD.
bool HoldsControls(const Canvas& canvas) {
  if (canvas.Kind() == CanvasKind::world) return true;
  // This needs the HUD to be in place already, one more reason to build photo mode late.
  const Canvas& hud = *MainUIMgr::Instance()->mainUICanvas->GetNode().Get<Canvas>();
  // Overlays sorted above the HUD are left alone, so they stay visible during photo mode.
  return canvas.Kind() == CanvasKind::overlay && canvas.sortingOrder <= hud.sortingOrder;
}

}  // namespace

void BuildPhotos(Node& scene) {
  Node& node = scene.AddChild("CaptureMgr");
  auto& mgr = node.Add<CaptureMgr>();
  // Hidden canvases count too, since one of them may be shown while photo mode is open. Photo
  // mode's own canvases come later in this function and must, or they would be candidates for
  // fading themselves.
  for (Canvas* canvas : scene.FindAllInChildren<Canvas>(Search::includeHidden)) {
    if (HoldsControls(*canvas))
      mgr.otherControls.push_back(&canvas->GetNode().GetOrAdd<CanvasGroup>());
  }
  mgr.poolingRequestCaptureStatePanels = {node, BuildRequest};
  mgr.captureCanvas = &BuildViewfinder(scene);
  mgr.photoCanvas = &BuildPolaroid(scene);
  mgr.captureEffectPanel = &Overlay(scene, "CaptureFlash", Layer::flyingIcons);
  // The light covers the screen but lets taps through to what lies behind it.
  Box(*mgr.captureEffectPanel, "Light").Add<Image>(Color::White()).raycastTarget = false;
}
