/*
 * Fills a reward's tile with its picture and amount, and applies a picture's scale and lift to an
 * image.
 */
#include "progression/rewards/reward_panel.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/rewards/reward_data.h"

void PictureFit::ApplyTo(Image& image) const {
  image.RectTr().SetAnchoredPosition({0, lift});
  image.GetNode().SetScale(scale);
}

void RewardPanel::SetData(const RewardData& reward) {
  SetData(reward.GetThumSprite(), reward.GetValueString());
}

void RewardPanel::SetData(const Sprite& thum, std::string text) {
  // An empty sprite switches the image off, so a tile filled again does not keep its former
  // picture.
  thumImg->SetSprite(thum).SetActive(static_cast<bool>(thum));
  valueText->SetText(std::move(text));
}
