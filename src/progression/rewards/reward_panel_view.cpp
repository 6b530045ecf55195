/*
 * Builds the reward tile and hands its panel the picture and the label that the panel fills.
 */
#include "progression/rewards/reward_panel.h"
#include "ui_kit/kit.h"

using namespace kit;

RewardPanel& BuildRewardPanel(Node& parent, std::string name, float side) {
  Node& tile = Inset(parent, std::move(name), Square(side), kPeach);
  auto& panel = tile.Add<RewardPanel>();
  // At a side of 160 this is 19.2, and the picture's largest inset is 30.72. Its letters are 35.2
  // high there, unless the floor is larger.
  const float margin = side * 0.12f;
  panel.thumImg = &Picture(tile, "Thum", Fill({margin, margin * 0.7f, margin, margin * 1.6f}));
  const float letters = std::max(kSmallestText + 2, side * 0.22f);
  panel.valueText = &Text(tile, "Value", Dock(Edge::bottom, letters * 1.4f), Outlined(letters));
  return panel;
}
