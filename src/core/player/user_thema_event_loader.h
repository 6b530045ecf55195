#pragma once

#include <string>

#include "core/save/record_set.h"
#include "core/save/stored_form.h"
#include "engine/scene/singleton.h"

struct ThemaEventSlotData;

/// Whether one of an event's prizes has been claimed.
struct UserThemaEventSlot {
  std::string key;
  bool rewarded = false;

  const std::string& Id() const { return key; }

  RECORD_FIELDS(key, rewarded);
  static constexpr StoredForm kStoredForm{};
};

/// Which slots of the seasonal events the player has claimed. A claim lasts beyond its season.
class UserThemaEventLoader : public Singleton<UserThemaEventLoader> {
 public:
  static UserThemaEventLoader& Instnace() { return Instance(); }

  UserThemaEventLoader();

  UserThemaEventSlot& GetUserThemaEventSlot(const std::string& key);
  /// Grants the slot's product and spends its ingredients. The caller tests that it may be claimed.
  void GetReward(const ThemaEventSlotData& sData, UserThemaEventSlot& uSlot);
  void SaveSlot();

 private:
  RecordSet<UserThemaEventSlot> userThemaEventSlotDic;
};
