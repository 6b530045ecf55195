#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "kitchen/events/thema_event_type.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "progression/unlocks/unlock_condition.h"

/// A `product` slot costs ingredients; a `reward` slot is free once it is reached.
NAMED_ENUM(EventSlotType, product, reward);
NAMED_ENUM(EventProductType, interior, menu, customer);

/// One seasonal event: its dates, its puzzle and its look.
struct ThemaEventData {
  ThemaEventType type{};
  std::string startDate;
  std::string endDate;
  bool annually = false;
  Sprite icon;
  Sprite pbSprite;        ///< Behind its announcement.
  Color normalMeterial;   ///< Of letters.
  Color outlineMeterial;  ///< Of their outline.
  MatchGameType puzzleType{};
  UnlockConditionData unlockData;
  Sprite canvasBgSprite;
  Color contentsBgColor;
  Color rewardPanelColor;
  Color productPanelColor;
  RECORD_FIELDS(type, startDate, endDate, annually, puzzleType);
};

/// One step of an event's row of prizes.
struct ThemaEventSlotData {
  std::string key;
  ThemaEventType type{};
  EventSlotType slotType{};
  EventProductType productType{};
  std::string value;  ///< A menu key, a customer key, or an `InteriorOfType`.
  int order = 0;
  std::vector<UnlockIngredientData> unlockIngredients;
  Sprite thum;
  RECORD_FIELDS(key, type, slotType, productType, value, order);

  /// Not claimed yet, every earlier slot claimed, and the ingredients at hand.
  bool CheckAbleToGetReward() const;
  /// For furniture, the name of its kind.
  std::string GetValueName() const;
};

/// What `ThemaEventLoader` reads from its tables.
struct ThemaEventSetting {
  std::vector<ThemaEventData> themaEventDatas;
  std::vector<ThemaEventSlotData> themaEventSlotDatas;

  void LoadData();
  static Sprite GetValueThum(EventProductType productType, const std::string& value);
};

/// The catalogue of seasonal events and their slots.
class ThemaEventLoader : public Singleton<ThemaEventLoader> {
 public:
  static ThemaEventLoader& Instnace() { return Instance(); }

  ThemaEventLoader();

  const std::vector<ThemaEventData>& GetThemaEventDatas() const {
    return themaEventSetting.themaEventDatas;
  }
  const ThemaEventData* GetThemaEventData(ThemaEventType type) const;
  /// In the order in which they are claimed.
  std::vector<const ThemaEventSlotData*> GetThemaEventSlotDatas(ThemaEventType type) const;
  bool CheckEventSeason(ThemaEventType type) const;

 private:
  ThemaEventSetting themaEventSetting;
};
