#pragma once

#include <string>

#include "core/callback_result.h"
#include "engine/base/date_time.h"
#include "engine/base/named_enum.h"
#include "engine/scene/component.h"
#include "services/photos/photo.h"

NAMED_ENUM(ShareType, instagram, twitter, normal);

/// A share button's badge, and the crystals that it promises for the day's first share.
class ShareRewardPanel : public Component {
 public:
  static constexpr int kCrystals = 5;

  explicit ShareRewardPanel(ShareType type) : shareType(type) {}

  void ActivePanel(bool active) { SetActive(active); }
  void UpdatePanel();
  bool CheckAbleToGetReward(DateTime now) const;
  /// Whether it paid. The date decides, since the badge may be as old as yesterday.
  CallbackResult GetReward(DateTime now);

 private:
  std::string SaveKey() const;

  const ShareType shareType;
};

/// Shares the polaroid's photo in one way.
class ShareBtn : public Component {
 public:
  explicit ShareBtn(ShareType type) : shareType(type) {}

  void UpdateBtn();
  void SetPhoto(Photo texture) { texture2d = std::move(texture); }
  void OnClickedShareBtn();
  /// Answers with success when the share was rewarded. The plain share sheet never answers.
  void TryShare(Photo texture, ResultCallback callback = {});

  /// Null on the plain share sheet's button alone.
  ShareRewardPanel* shareRewardPanel = nullptr;

 private:
  CallbackResult Finish(bool shared);
  void SendLog(bool reward) const;

  const ShareType shareType;
  Photo texture2d;
};
