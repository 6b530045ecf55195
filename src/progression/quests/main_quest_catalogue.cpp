/*
 * Answers what a main quest asks for, how many, at what price and how it is shown. The loader
 * reads the table in its constructor and then indexes the rows by key. The meaning of missionValue
 * depends on missionType, so GetTargetKey and GetTargetCount unpack the string on each call.
 * GetMainQuestValueState joins a quest with the player's state into the one structure that both
 * the HUD line and the window draw.
 */
#include "progression/quests/main_quest_catalogue.h"

#include "characters/experts/expert_catalogue.h"
#include "core/player/user_ingredient_loader.h"
#include "core/player/user_main_quest_loader.h"
#include "core/tables/packed_value.h"
#include "core/tables/table.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "kitchen/menus/menu_catalogue.h"
#include "progression/quests/quest_catalogue.h"
#include "shop/interiors/interior_catalogue.h"

namespace {

using enum QuestMissionType;

// Decides whether the window offers its guide button. The kinds listed here have to agree with
// those served by the guides that BuildGuides adds, because Guide returns without effect for a
// kind that has none.
bool HasGuide(QuestMissionType type) {
  switch (type) {
    case purchase_interior:
    case complete_menu:
    case collect_ingredient:
    case upgrade_menu:
    case upgrade_customer:
    case purchase_expert:
    case accum_invite:
    case hire_employee_count: return true;
    default: return false;
  }
}

/// The name of the slot that a `purchase_interior` quest asks to furnish.
std::string PlaceName(const MainQuestData& quest) {
  const auto piece = InteriorAtPlace::Parse(quest.missionValue);
  return piece ? Localized(NameOf(piece->placeType)) : "";
}

void ReadQuest(const TableRow& row, MainQuestData& quest) {
  row.RequireUnique("key");
  // The rewards are not among the RECORD_FIELDS, so they are filled in here from their own
  // columns.
  quest.rewardDatas = ReadRewardColumns(row);
  // A value has to yield a target key or be a number. A complete_menu row with just "croissant"
  // lacks the facility part, so it gives neither and fails, while a counted kind with "20" passes
  // as a number.
  if (quest.GetTargetKey().empty() && !ParseInt(quest.missionValue)) {
    row.Fail("missionValue", fmt::format("is not of the form that {} asks for", quest.missionType));
  }
}

}  // namespace

std::string MainQuestData::GetTargetKey() const {
  switch (missionType) {
    case purchase_interior:
      return InteriorAtPlace::Parse(missionValue).value_or(InteriorAtPlace{}).key;
    case complete_menu: {
      const auto parts = Split(missionValue, '-');
      // "bakery-croissant" splits into a known facility and the key "croissant", which is
      // returned. An unknown facility or a different number of parts gives an empty key, which
      // ReadQuest uses to detect a malformed row.
      return parts.size() == 2 && ParseEnum<FacilityType>(parts[0]) ? parts[1] : "";
    }
    case collect_ingredient: return KeyCount::Parse(missionValue).value_or(KeyCount{}).key;
    case purchase_expert: return missionValue;
    default: return "";
  }
}

int MainQuestData::GetTargetCount() const {
  switch (missionType) {
    case purchase_interior:
    case complete_menu:
    case purchase_expert: return 1;
    case collect_ingredient: return KeyCount::Parse(missionValue).value_or(KeyCount{}).count;
    default: return ParseInt(missionValue).value_or(0);
  }
}

// Gives 0 for kinds that are not purchases, for an unknown expert or offer, and for an interior
// sold in another currency. The HUD line then has no missing gold to show.
int MainQuestData::GetClearTargetPrice() const {
  if (missionType == purchase_expert) {
    const ExpertData* expert = ExpertLoader::Instance().GetExpertData(missionValue);
    return expert ? expert->price : 0;
  }
  if (missionType == purchase_interior) {
    const InteriorProductData* offer =
        InteriorLoader::Instance().GetInteriorProductData(missionValue);
    if (offer && offer->currency == Currency::gold) return ParseInt(offer->price).value_or(0);
  }
  return 0;
}

std::string MainQuestValueState::GetShortCutInfo(const MainQuestData& mQData) {
  const std::string text = Localized(NameOf(mQData.missionType) + "_shortcut");
  // Only the interior text has a place to fill in, namely the name of the slot; the other texts
  // are used as they stand.
  return mQData.missionType == purchase_interior ? Format(text, PlaceName(mQData)) : text;
}

void MainQuestSetting::LoadData() {
  mainQuestDatas = ReadTable<MainQuestData>("Json/MainQuestData", ReadQuest);
}

MainQuestLoader::MainQuestLoader() {
  // The rows have to be loaded before InitSetting, which builds the index from them.
  mainQuestSetting.LoadData();
  mainQuestSetting.InitSetting();
}

const MainQuestData* MainQuestLoader::GetMainQuestData(const std::string& key) const {
  return mainQuestSetting.mainQuestDic.Find(key);
}

const MainQuestData* MainQuestLoader::GetFirstMainQuest() const {
  return GetMainQuestDatas().empty() ? nullptr : &GetMainQuestDatas().front();
}

const MainQuestData* MainQuestLoader::NextMainQuest(const std::string& curKey) const {
  const MainQuestData* current = GetMainQuestData(curKey);
  // This relies on the index returning pointers into the table's own vector, so the next quest is
  // the next element. The last row is recognised by its address before the step could leave the
  // vector, and an unknown key stops before back() is called, which an empty table could not
  // answer.
  return current && current != &GetMainQuestDatas().back() ? current + 1 : nullptr;
}

MainQuestValueState MainQuestLoader::GetMainQuestValueState(
    const MainQuestData& mQData, const UserMainQuestState& uMQState) const {
  const QuestMissionType type = mQData.missionType;
  const std::string key = mQData.GetTargetKey();
  const int target = mQData.GetTargetCount();

  MainQuestValueState shown;
  shown.missionType = type;
  shown.haveGuide = HasGuide(type);
  shown.needToGatherGold = type == purchase_interior || type == purchase_expert;
  // This means that the reward can be claimed now. It is separate from the state's own clear flag,
  // which blocks a second claim.
  shown.isClear = uMQState.CheckAbleToClear(&mQData);
  shown.shortcutInfoText = MainQuestValueState::GetShortCutInfo(mQData);

  // The subject goes into the subtitle. It is the target number, such as "20", unless a case below
  // replaces it with the name of a slot or menu.
  std::string subject = std::to_string(target);
  switch (type) {
    case purchase_interior:
      shown.panelType = MainQuestValuePanelType::only_img;
      shown.sprite = ThumOf(InteriorLoader::Instance().GetInteriorData(mQData.missionValue));
      subject = PlaceName(mQData);
      break;
    case complete_menu:
      shown.panelType = MainQuestValuePanelType::only_img;
      shown.sprite = ThumOf(MenuLoader::Instance().GetMenuData(key));
      subject = Localized(key + "_name");
      break;
    case purchase_expert:
      shown.panelType = MainQuestValuePanelType::only_img;
      shown.sprite = ThumOf(ExpertLoader::Instance().GetExpertData(key));
      break;
    case collect_ingredient:
      shown.panelType = MainQuestValuePanelType::img_and_text;
      shown.sprite = ThumOf(IngredientLoader::Instance().GetIngredientData(key));
      // The stock in the player's ingredient state is shown here, so 3 held of 10 reads "3/10".
      shown.valueStateText = fmt::format(
          "{}/{}", UserIngredientLoader::Instance().GetUserIngredientState(key).count, target);
      break;
    default:
      shown.panelType = MainQuestValuePanelType::only_text;
      shown.valueStateText = fmt::format("{} / {}", uMQState.GetCount(&mQData), target);
      break;
  }
  shown.subTitleText = QuestLoader::Instance().GetQuestMissionSubTitle(type, subject);
  return shown;
}
