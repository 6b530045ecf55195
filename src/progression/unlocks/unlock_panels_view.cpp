/*
 * Attaches unlock conditions to nodes that are already built. Each gate sits on a sibling of what
 * it controls, because a component on the hidden node itself would be hidden along with it.
 * GateButton leaves the showing to the screen's UnlockButtons, while ShowOnlyWhen makes a panel
 * that checks by itself when enabled.
 */
#include "progression/unlocks/unlock_panels_view.h"

#include "progression/rewards/reward_data.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

// Copies the button's whole placement, so the lock covers exactly the same place.
Spot SpotOf(Node& node) {
  const RectTransform& rect = RectTransform::Of(node);
  return {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(),
          rect.SizeDelta()};
}

LockButtonPanel& BuildLock(Node& button) {
  // Placed under the button's parent, since the lock must show while the button is hidden. The
  // button needs its parent and its final rectangle before this runs.
  Node& tile = Box(*button.Parent(), button.Name() + "Lock", SpotOf(button));
  tile.Add<Image>(Face(Tone::grey));
  Picture(tile, "Padlock", Fill({22, 14, 22, 68}), "icons/lock");
  const Amount needed =
      IconAmount(tile, "Needed", On(Anchor::bottom, {0, 42}, {134, 52}), "icons/level", Inked(32));
  auto& lock = tile.Add<LockButtonPanel>();
  lock.lockImg = &needed.icon;
  lock.lockValueText = &needed.text;
  return lock;
}

/// A sibling without a rectangle: it stays shown, and takes no room in a row or column.
Node& AddGate(Node& gated) { return gated.Parent()->AddChild(gated.Name() + "Gate"); }

}  // namespace

UnlockButtonMainPanel& GateButton(Node& button, UnlockConditions conditions, LockLook look,
                                  std::optional<AreaType> area) {
  auto& gate = AddGate(button).Add<UnlockButtonMainPanel>();
  gate.unlockConditionDatas = std::move(conditions);
  // The area version overrides UpdatePanel, so the gate can hold either through the base pointer.
  gate.unlockButtonPanel =
      area ? &button.Add<UnlockButtonWithAreaTypePanel>(*area) : &button.Add<UnlockButtonPanel>();
  // With LockLook::hidden the pointer stays null, and the gate skips the lock.
  if (look == LockLook::tile) gate.lockButtonPanel = &BuildLock(button);
  return gate;
}

UnlockButtonMainPanel& GateButton(Node& button, FunctionType function) {
  // The function's name serves as the save key that the active_function condition reads.
  return GateButton(button, {{UnlockConditionType::active_function, NameOf(function)}});
}

UnlockConditionPanel& ShowOnlyWhen(Node& obj, UnlockConditionData condition) {
  auto& panel = AddGate(obj).Add<UnlockConditionPanel>();
  panel.unlockData = std::move(condition);
  panel.obj = &obj;
  return panel;
}
