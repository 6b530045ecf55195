/*
 * Shows, hides and labels parts of a screen by their unlock conditions. UnlockButtons gathers the
 * gates of a screen in Init, StartGame hands each gate's conditions to its button and lock, and
 * Update then tests them. The calls need that order: before StartGame the panels hold empty lists,
 * which count as fulfilled. Button and lock test the same conditions, so the lock goes when they
 * hold.
 */
#include "progression/unlocks/unlock_panels.h"

#include <algorithm>

#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "progression/unlocks/unlock_condition_catalogue.h"
#include "world/areas/area_mgr.h"

namespace {

// True for an empty list, so a button without conditions shows and its lock does not.
bool AllHold(const UnlockConditions& conditions) {
  return std::ranges::all_of(conditions, &UnlockConditionData::CheckUnlockCondition);
}

/// A kind without an icon leaves the image as it is.
void ShowIcon(Image& image, UnlockConditionType type) {
  if (const auto* info = UnlockConditionLoader::Instance().GetUnlockConditionInfo(type)) {
    image.SetSprite(info->thum);
  }
}

}  // namespace

void UnlockButtonPanel::SetUnlockConditionData(UnlockConditions conditions) {
  unlockConditionDatas = std::move(conditions);
}

void UnlockButtonPanel::UpdatePanel() { ActivePanel(AllHold(unlockConditionDatas)); }

void UnlockButtonWithAreaTypePanel::UpdatePanel() {
  // The area is looked up only once the conditions hold, and needs an AreaMgr in the scene by
  // then.
  ActivePanel(AllHold(unlockConditionDatas) && AreaMgr::Instance()->curAreaType == areaType);
}

void LockButtonPanel::SetUnlockConditionData(UnlockConditions conditions) {
  unlockConditionDatas = std::move(conditions);
  // Without conditions there is nothing to show, and front() on an empty vector would be
  // undefined.
  if (unlockConditionDatas.empty()) return;
  const auto& [type, value] = unlockConditionDatas.front();
  // The raw value stands for all kinds but recipe: a level of 12 shows as "12", beside the icon
  // that the lock was built with.
  lockValueText->SetText(value);
  if (type == UnlockConditionType::follow) {
    ShowIcon(*lockImg, type);
  } else if (type == UnlockConditionType::recipe) {
    if (const RecipeData* recipe = RecipeLoader::Instance().GetRecipeData(value)) {
      lockImg->SetSprite(recipe->thum);
    }
    // Replaces the recipe's key, set above, with a text whose placeholder is filled with nothing;
    // the picture says which recipe it is.
    lockValueText->SetText(Format(Localized("unlocked_condition_follow"), ""));
  }
}

void LockButtonPanel::UpdatePanel() { SetActive(!AllHold(unlockConditionDatas)); }

void UnlockButtonMainPanel::StartGame() {
  // Each panel gets its own copy, so later changes to this list reach them only through another
  // StartGame.
  if (lockButtonPanel) lockButtonPanel->SetUnlockConditionData(unlockConditionDatas);
  unlockButtonPanel->SetUnlockConditionData(unlockConditionDatas);
}

void UnlockButtonMainPanel::UpdatePanel() {
  if (lockButtonPanel) lockButtonPanel->UpdatePanel();
  unlockButtonPanel->UpdatePanel();
}

void UnlockButtons::Init(const Node& screen) {
  // Hidden gates are included, because a part of the screen may be closed at this time and open
  // later.
  panels_ = screen.FindAllInChildren<UnlockButtonMainPanel>(Search::includeHidden);
}

void UnlockButtons::StartGame() {
  for (UnlockButtonMainPanel* panel : panels_) panel->StartGame();
}

void UnlockButtons::Update() {
  for (UnlockButtonMainPanel* panel : panels_) panel->UpdatePanel();
}

void UnlockConditionPanel::CheckCondition() { obj->SetActive(unlockData.CheckUnlockCondition()); }

void UnlockDisplayPanel::SetUnlockData(const UnlockConditionData& condition) {
  ShowIcon(*img, condition.conditionType);
  valueText->SetText(condition.GetUnlockConditionInfo());
}

// Only the text is set, so the image keeps the icon it was built with.
void UnlockDisplayGardenOpenPanel::SetUnlockData(const UnlockConditionData& condition) {
  const std::string pattern = Localized("garden_unlock_condition");
  valueText->SetText(Format(pattern, condition.conditionValue));
}
