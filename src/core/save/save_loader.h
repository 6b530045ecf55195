#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/singleton.h"

/// The keys of the player record and of a few shared counters.
struct SaveReference {
  static constexpr const char* USER_PURCHASE_STATE = "tc_ups";
  static constexpr const char* USER_DATA_GOLD = "tc_udg";
  static constexpr const char* USER_DATA_CRYSTAL = "tc_udc";
  static constexpr const char* USER_DATA_FOLLOW = "tc_udf";
  static constexpr const char* USER_DATA_AD_TICKET = "tc_at";
  static constexpr const char* USER_FACILITY_STATE = "tc_ufs";
  static constexpr const char* USER_INGREDIENT_STATE = "tc_uings";
  static constexpr const char* USER_CUSTOMER_STATE = "tc_ucus";
  static constexpr const char* USER_INTERIOR_STATE = "tc_uints";
  static constexpr const char* USER_EMPLOYEE_STATE = "tc_uems";
  static constexpr const char* USER_EXPERT_STATE = "tc_uexs";
  static constexpr const char* USER_RECIPE_STATE = "tc_ures";
  static constexpr const char* USER_MENU_STATE = "tc_mes";
  static constexpr const char* USER_RUDE_STATE = "tc_urus";
  static constexpr const char* USER_SPECIAL_STATE = "tc_usps";
  static constexpr const char* USER_MAIN_QUEST_STATE = "tc_umqs";
  static constexpr const char* USER_SUBSCRIPTION_STATE = "tc_usubs";
  static constexpr const char* PUZZLE_PLAY_COUNT = "tc_ppc";
  static constexpr const char* USER_THEMA_SLOT_STATE = "tc_utss";

  // Formats: {0} is a product key.
  static constexpr const char* LAST_PURCHASE_TIME_IDX = "LAST_PURCHASE_TIME_{0}_IDX";
  static constexpr const char* PURCHASE_COUNT_IDX = "PURCHASE_COUNT_{0}_IDX";
};

/// The values that the game can store under a number key, both ends included. A float outside it,
/// which a NaN always is, and an infinity too while no end is given, is damage.
template <class T>
struct SavedRange {
  T least = std::numeric_limits<T>::lowest();
  T most = std::numeric_limits<T>::max();

  bool Holds(T value) const { return least <= value && value <= most; }
};

/// Logs a saved number found out of range, which reads as the fallback.
void ReportOutOfRange(std::string_view key, int value, int fallback);
void ReportOutOfRange(std::string_view key, float value, float fallback);

/// Counts and tallies, which the game only ever adds to or empties.
inline constexpr SavedRange<int> kSavedCount{0};

/// The game's one door to the preference store. A value is on the device when its setter returns;
/// nothing is left to save on pause or quit. A missing key, or one of another kind, gives the
/// fallback; so does a number out of its range, which is logged once a run.
class SaveLoader : public Singleton<SaveLoader> {
 public:
  void SetStr(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetBool(const std::string& key, bool value);
  /// The one setter that does not flush: the value goes out with the next write.
  void SetULong(const std::string& key, std::uint64_t value);

  std::string GetStr(const std::string& key, const std::string& fallback = "") const;
  int GetInt(const std::string& key, int fallback = 0, SavedRange<int> range = {}) const;
  float GetFloat(const std::string& key, float fallback = 0, SavedRange<float> range = {}) const;
  bool GetBool(const std::string& key, bool fallback = false) const;
  std::uint64_t GetULong(const std::string& key, std::uint64_t fallback = 0) const;

  void DeleteAllData();

 private:
  template <class T>
  T InRange(const std::string& key, T value, T fallback, SavedRange<T> range) const;

  /// The keys whose damage has been logged.
  mutable std::set<std::string> reported_;
};
