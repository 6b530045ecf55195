#pragma once

#include <optional>
#include <string>

#include "progression/unlocks/unlock_panels.h"
#include "ui_kit/widgets.h"

enum class FunctionType;

/// What stands in a button's place while it is locked: nothing, or a grey tile with the level or
/// follow that it needs.
enum class LockLook { hidden, tile };

/// Shows `button` only while the conditions hold, and only in `area` if one is given. The screen
/// that it is on redraws it, through its `UnlockButtons`.
UnlockButtonMainPanel& GateButton(Node& button, UnlockConditions conditions,
                                  LockLook look = LockLook::hidden,
                                  std::optional<AreaType> area = std::nullopt);
/// The same for a button that a main quest switches on.
UnlockButtonMainPanel& GateButton(Node& button, FunctionType function);

/// Shows `obj` only if the condition held when its parent was last shown.
UnlockConditionPanel& ShowOnlyWhen(Node& obj, UnlockConditionData condition);

/// A padlock beside the text of a condition.
template <class Panel = UnlockDisplayPanel>
Panel& BuildUnlockDisplay(Node& parent, std::string name, const kit::Spot& spot) {
  const kit::Amount line = kit::IconAmount(parent, std::move(name), spot, "icons/lock");
  auto& panel = line.node.Add<Panel>();
  panel.img = &line.icon;
  panel.valueText = &line.text;
  return panel;
}
