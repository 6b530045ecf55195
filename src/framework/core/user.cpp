#include "framework/core/user.h"

#include <algorithm>

#include "engine/base/clocks.h"
#include "engine/base/saturate.h"
#include "engine/scene/singleton.h"
#include "framework/core/file_save_util.h"
#include "framework/util/collection_extensions.h"

namespace Quillbark::Core {
namespace {

using Util::CollectionExtensions::IsWithinRange;

constexpr const char* kFileName = "UserData";

/// Such as "3/7/2024 2:05:09 PM".
std::string NowInGeneralForm() {
  const DateTime now = DeviceClock::Now();
  return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", now.Month(), now.Day(), now.Year(),
                     (now.Hour() + 11) % 12 + 1, now.Minute(), now.Second(),
                     now.Hour() < 12 ? "AM" : "PM");
}

struct Loaded : Singleton<Loaded> {
  Loaded() { LoadFromLocal(); }

  void LoadFromLocal() {
    const std::optional<Json> json = Json::Parse(FileSaveUtil::Load(kFileName, true, true));
    JsonError error;
    if (!json || !FromJson(*json, data, error)) {
      data = {.createTime = NowInGeneralForm()};
      SaveToLocal();
    }
    if (data.banner_total_cnt.empty()) {
      data.banner_total_cnt.assign(User::BANNER_ID_MAX + 1, 0);
      data.banner_daily_cnt = data.banner_daily_time = data.banner_total_cnt;
    }
  }

  void SaveToLocal() {
    data.updateTime = NowInGeneralForm();
    FileSaveUtil::Save(kFileName, ToJson(data).Dump(), true, true);
    dirty = false;
  }

  User::UserData data;
  bool dirty = false;
  int lastLoseCoin = 0;
  DateTime lastAdTime = DeviceClock::Now();
  User::ChangedCoinEvent changedCoinEvent;
};

template <class T>
T ValueAt(const std::vector<T>& values, int id) {
  return IsWithinRange(&values, id) ? values[id] : T{};
}

template <class T>
void GrowAndSet(std::vector<T>& values, int id, T value) {
  values.resize(std::max(values.size(), static_cast<std::size_t>(id) + 1));
  values[id] = value;
}

}  // namespace

const User::UserData& User::Read() { return Loaded::Instance().data; }

User::UserData& User::Change() {
  Loaded::Instance().dirty = true;
  return Loaded::Instance().data;
}

bool User::IsInitialize() { return Loaded::Find() != nullptr; }

void User::Save() {
  if (Loaded::Instance().dirty) Loaded::Instance().SaveToLocal();
}

void User::SetCoin(int value) {
  Change().coin = std::max(value, 0);
  OnChangedCoinEvent().Emit(Coin());
}

void User::SetRoundCoin(int value) { Change().roundCoin = std::max(value, 0); }

void User::SetKey(int value) { Change().key = std::max(value, 0); }

User::ChangedCoinEvent& User::OnChangedCoinEvent() { return Loaded::Instance().changedCoinEvent; }

int User::LastLoseCoin() { return Loaded::Instance().lastLoseCoin; }

void User::SetLastLoseCoin(int value) { Loaded::Instance().lastLoseCoin = value; }

DateTime User::LastAdTime() { return Loaded::Instance().lastAdTime; }

void User::SetLastAdTime(DateTime time) { Loaded::Instance().lastAdTime = time; }

int User::GetSkinCnt(int skinId) { return ValueAt(Read().skin_piece_cnt, skinId); }

void User::IncreaseSkinCnt(int skinId, int value) {
  if (skinId < 0) return;
  GrowAndSet(Change().skin_piece_cnt, skinId, SaturatingAdd(GetSkinCnt(skinId), value));
}

bool User::IsSkinFound(int skinId) { return ValueAt(Read().skin_find, skinId); }

void User::SetSkinFound(int skinId) {
  if (skinId >= 0) GrowAndSet(Change().skin_find, skinId, true);
}

bool User::IsSkinUnlocked(int skinId) { return ValueAt(Read().skin_unlock, skinId); }

void User::SetSkinUnlocked(int skinId) {
  if (skinId >= 0) GrowAndSet(Change().skin_unlock, skinId, true);
}

void User::SetSkinUnlockedAll() { Change().skin_unlock.assign(Read().skin_unlock.size(), true); }

int User::GetBannerCount(int bannerId) { return ValueAt(Read().banner_total_cnt, bannerId); }

int User::GetDailyBannerCount(int bannerId) {
  return CheckBannerDay(bannerId) ? Read().banner_daily_cnt[bannerId] : 0;
}

void User::IncreaseBannerCount(int bannerId) {
  if (!IsWithinRange(&Read().banner_total_cnt, bannerId)) return;
  UserData& data = Change();
  data.banner_total_cnt[bannerId] = SaturatingAdd(data.banner_total_cnt[bannerId], 1);
  if (!CheckBannerDay(bannerId)) return;
  data.banner_daily_cnt[bannerId] = SaturatingAdd(data.banner_daily_cnt[bannerId], 1);
}

bool User::CheckBannerDay(int bannerId) {
  if (!IsWithinRange(&Read().banner_daily_cnt, bannerId) ||
      !IsWithinRange(&Read().banner_daily_time, bannerId)) {
    return false;
  }
  const int today = DeviceClock::Now().Day();
  if (Read().banner_daily_time[bannerId] != today) {
    Change().banner_daily_cnt[bannerId] = 0;
    Change().banner_daily_time[bannerId] = today;
  }
  return true;
}

}  // namespace Quillbark::Core
