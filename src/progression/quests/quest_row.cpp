/*
 * Draws a quest row and pays its reward. A redraw stores the reward and the claimable flag in the
 * button through UpdateBtn, and a later tap checks that stored flag before it reaches the
 * subclass's Claim. Pay hands out the stored reward too, so what is paid is what the row last
 * showed.
 */
#include "progression/quests/quest_row.h"

#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/progress_fraction.h"
#include "progression/quests/quest_catalogue.h"
#include "world/wealth/currency_catalogue.h"
#include "world/wealth/wealth_counters.h"

void QuestClearBtn::UpdateBtn(RewardData reward, bool claimable) {
  rewardData = std::move(reward);
  ableToClear = claimable;
  rewardImg->SetSprite(rewardData.GetThumSprite());
  rewardText->SetText(CurrencyLoader::ConvertPrice(rewardData.GetAmount()));
  clearBgImg->SetSprite(claimable ? clearBgSprite : progressBgSprite);
  stateText->SetText(Localized(claimable ? "word_receive" : "word_in_progress"));
}

void QuestClearBtn::Pay(const std::string& placement, const std::string& itemId) const {
  PlaySound(SoundEffectName::get_wealth);
  if (!rewardData.IsCurrency()) return;
  rewardData.ReceiveReward(GetNode().Position(), placement, itemId, true);
  // ReceiveReward refreshes a counter itself only when it shows no flying icons, so the follow
  // counter is brought up to date here.
  if (rewardData.rewardType == RewardType::follow) RefreshCounter(WealthType::follow);
}

void QuestRowPanel::OnClickedClearBtn() {
  if (!clearBtn->ableToClear) return;
  PlayClick();
  Claim();
}

void QuestRowPanel::ShowMission(QuestMissionType type, int target) {
  const QuestLoader& missions = QuestLoader::Instance();
  // A mission without an entry in the settings keeps the icon that the row already had, and still
  // gets its texts.
  if (const QuestMissionTypeInfo* info = missions.GetQuestMissionTypeInfo(type)) {
    iconImg->SetSprite(info->thum);
  }
  titleText->SetText(missions.GetQuestMissionTitle(type));
  subText->SetText(missions.GetQuestMissionSubTitle(type, std::to_string(target)));
}

void QuestRowPanel::ShowProgress(int count, int target, bool done) {
  valueStateText->SetText(fmt::format("{}/{}", count, target));
  progressBarImg->SetFillAmount(done ? 1 : Fraction(count, target));
  clearedPanel->SetActive(done);
  clearBtn->SetActive(!done);
}
