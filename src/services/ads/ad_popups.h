#pragma once

#include <deque>
#include <optional>

#include "core/popups/popup_mgr.h"
#include "core/ui/common_ui.h"
#include "progression/rewards/reward_data.h"

class Image;
class Label;
class RectTransform;

/// Offers to spend a ticket in place of an ad. It answers fail at once to a player without one.
class AdTicketPopupCanvas : public BasePopupCanvas {
 public:
  AdTicketPopupCanvas() : BasePopupCanvas(PopupType::ad_ticket) {}
  void OpenCanvas(ResultCallback callback) override;
  void OnClickedYes() { Close(CallbackResult::success); }
  void OnClickedNo() { Close(CallbackResult::fail); }

  Label* ticketCountText = nullptr;

 private:
  void Close(CallbackResult result);

  ResultCallback endCallback;
};

/// Asks, with a picture, whether to watch an ad.
class AdYesOrNoPopupCanvas : public BasePopupCanvas {
 public:
  AdYesOrNoPopupCanvas() : BasePopupCanvas(PopupType::AdYesOrNo) {}
  void OpenCanvas(Text title, Text text, const Sprite& picture, ResultCallback callback) override;
  /// For an offer that needs neither ad nor ticket. It lasts until the next opening.
  void ShowAsFree(bool free = true);
  void OnClickedYes() { Close(CallbackResult::success); }
  void OnClickedNo() { Close(CallbackResult::fail); }

  Image* thumImg = nullptr;
  Label* titleText = nullptr;
  Label* subText = nullptr;
  RectTransform* yesBtnRectTr = nullptr;
  Node* freeBtnObj = nullptr;

 private:
  void Close(CallbackResult result);

  ResultCallback endCallback;
};

/// One offer of gold or crystals for an ad.
struct SuggestAdInfo {
  Sprite bgSprite;
  Sprite charSprite;
  std::string titleStr;
  std::string contentsStr;
  RewardData rewardData;
  ResultCallback endCallback;
};

/// Offers gold or crystals for an ad. Offers that come meanwhile wait their turn.
class SuggestAdPopupCanvas : public BasePopupCanvas {
 public:
  SuggestAdPopupCanvas() : BasePopupCanvas(PopupType::suggest_ad) {}
  void OpenCanvas(const Sprite& background, const Sprite& character, Text title, Text text,
                  const RewardData& reward, ResultCallback callback) override;
  void OnClickedYes() { Close(CallbackResult::success); }
  void OnClickedNo() { Close(CallbackResult::fail); }

  Image* bgImg = nullptr;
  Image* charImg = nullptr;
  Label* titleText = nullptr;
  Label* subText = nullptr;
  Image* rewardImg = nullptr;
  Label* rewardText = nullptr;

 private:
  void ShowNext();
  void ShowReward(const RewardData& reward);
  void Close(CallbackResult result);

  std::deque<SuggestAdInfo> suggestAdInfos;
  std::optional<SuggestAdInfo> curSuggesAdInfo;
};

/// Shows how many ad tickets the player has, and nothing when there are none.
class AdTicketBtn : public CommonBtn {
 public:
  void ActiveUI(bool active) override;
  void UpdateUI() override;

  Node* btnObj = nullptr;
  Label* ticketCountText = nullptr;

 private:
  void Awake() override;
  void OnEnable() override { UpdateUI(); }
};
