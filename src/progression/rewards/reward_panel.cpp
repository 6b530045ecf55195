#include "progression/rewards/reward_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/rewards/reward_data.h"

void RewardPanel::SetData(const RewardData& reward) {
  SetData(reward.GetThumSprite(), reward.GetValueString());
}

void RewardPanel::SetData(const Sprite& thum, std::string text) {
  thumImg->SetSprite(thum).SetActive(static_cast<bool>(thum));
  valueText->SetText(std::move(text));
}
