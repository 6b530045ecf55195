#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/record.h"
#include "engine/base/signal.h"

namespace Quillbark::Core {

/// The framework's own small record of this install, in a file of the profile. It is not the
/// game's player: here only the ad layer uses it. The first use loads it; setters never save.
class User {
 public:
  static constexpr int BANNER_ID_MAX = 10;
  static constexpr int SKIN_ID_MAX = 100;

  /// The file's format.
  struct UserData {
    int score = 0;
    int last_ranking = 0;
    std::string fb_id;
    int color = -1;
    int skin = -1;
    int item = -1;
    int coin = 0;
    int key = 0;
    int stage = 1;
    int adimpressionCount = 0;
    int rvimpressionCount = 0;  ///< Rewarded videos.
    int isimpressionCount = 0;  ///< Interstitials.
    std::string nick_name;
    std::string country = "US";
    std::string createTime;
    std::string updateTime;
    std::vector<int> banner_total_cnt = std::vector<int>(BANNER_ID_MAX + 1);
    std::vector<int> banner_daily_cnt = std::vector<int>(BANNER_ID_MAX + 1);
    /// The day of the month that each daily count belongs to.
    std::vector<int> banner_daily_time = std::vector<int>(BANNER_ID_MAX + 1);
    std::vector<int> skin_piece_cnt = std::vector<int>(SKIN_ID_MAX + 1);
    std::vector<bool> skin_unlock = std::vector<bool>(SKIN_ID_MAX + 1);
    std::vector<bool> skin_find = std::vector<bool>(SKIN_ID_MAX + 1);
    bool is_country_unlocked = false;
    bool is_reward_shown = false;
    int roundCoin = 0;

    RECORD_FIELDS(score, last_ranking, fb_id, color, skin, item, coin, key, stage,
                  adimpressionCount, rvimpressionCount, isimpressionCount, nick_name, country,
                  createTime, updateTime, banner_total_cnt, banner_daily_cnt, banner_daily_time,
                  skin_piece_cnt, skin_unlock, skin_find, is_country_unlocked, is_reward_shown,
                  roundCoin);
  };

  using ChangedCoinEvent = Signal<int>;

  static void Init() { Read(); }
  static bool IsInitialize();
  /// Writes the file if anything has changed.
  static void Save();

  static int Stage() { return Read().stage; }
  static void SetStage(int value) { Change().stage = value; }
  static int Score() { return Read().score; }
  static void SetScore(int value) { Change().score = value; }
  static int LastRanking() { return Read().last_ranking; }
  static void SetLastRanking(int value) { Change().last_ranking = value; }
  static int Skin() { return Read().skin; }
  static void SetSkin(int value) { Change().skin = value; }
  static int Item() { return Read().item; }
  static void SetItem(int value) { Change().item = value; }
  static int Color() { return Read().color; }
  static void SetColor(int value) { Change().color = value; }
  static std::string NickName() { return Read().nick_name; }
  static void SetNickName(const std::string& value) { Change().nick_name = value; }
  static std::string Country() { return Read().country; }
  static void SetCountry(const std::string& value) { Change().country = value; }
  static std::string FIREBASE_UID() { return Read().fb_id; }
  static void SetFIREBASE_UID(const std::string& value) { Change().fb_id = value; }
  static bool IsCountryUnlocked() { return Read().is_country_unlocked; }
  static void SetIsCountryUnlocked(bool value) { Change().is_country_unlocked = value; }
  static bool IsRewardShown() { return Read().is_reward_shown; }
  static void SetIsRewardShown(bool value) { Change().is_reward_shown = value; }
  static int AdImpressionCount() { return Read().adimpressionCount; }
  static void SetAdImpressionCount(int value) { Change().adimpressionCount = value; }
  static int IsImpressionCount() { return Read().isimpressionCount; }
  static void SetIsImpressionCount(int value) { Change().isimpressionCount = value; }
  static int RvImpressionCount() { return Read().rvimpressionCount; }
  static void SetRvImpressionCount(int value) { Change().rvimpressionCount = value; }

  // These three never go below 0.
  static int Coin() { return Read().coin; }
  static void SetCoin(int value);
  static int RoundCoin() { return Read().roundCoin; }
  static void SetRoundCoin(int value);
  static int Key() { return Read().key; }
  static void SetKey(int value);
  static ChangedCoinEvent& OnChangedCoinEvent();

  // These two are not saved.
  static int LastLoseCoin();
  static void SetLastLoseCoin(int value);
  static DateTime LastAdTime();
  static void SetLastAdTime(DateTime time);

  // An id that is not stored reads as 0 or false. Writing a skin makes room for its id.
  static int GetSkinCnt(int skinId);
  static void IncreaseSkinCnt(int skinId, int value);
  static bool IsSkinFound(int skinId);
  static void SetSkinFound(int skinId);
  static bool IsSkinUnlocked(int skinId);
  static void SetSkinUnlocked(int skinId);
  static void SetSkinUnlockedAll();

  static int GetBannerCount(int bannerId);
  static int GetDailyBannerCount(int bannerId);
  static void IncreaseBannerCount(int bannerId);

 private:
  static const UserData& Read();
  /// Marks the record as unsaved.
  static UserData& Change();
  /// Starts a banner's daily count again on a new day. False when the id has no such count.
  static bool CheckBannerDay(int bannerId);
};

}  // namespace Quillbark::Core
