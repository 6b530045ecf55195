/*
 * Works out which pieces a tap takes, and runs the offers behind the two ad pieces. An ordinary
 * piece spreads to neighbours of its ingredient, while a special clears an area and sets off the
 * specials in it; both searches gather into a `Collection` that lives for a single tap. An offer
 * asks first, then shows the ad, and pays out only in the ad's own callback.
 */
#include "kitchen/puzzle/item_matching.h"

#include <algorithm>

#include "core/player/user_match_game_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/text/text_loader.h"
#include "kitchen/puzzle/item_mgr.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "progression/quests/quest_catalogue.h"
#include "services/ads/ad_mgr.h"

namespace {

constexpr int kTurnsFromAdPiece = 3;

/// How many columns and rows a piece clears on each side of itself.
Vector2Int ReachOf(ItemType type, Vector2Int boardSize) {
  switch (type) {
    case ItemType::bomb: return {1, 1};
    case ItemType::big_bomb: return {2, 2};
    // A full board width each way reaches both edges from any column: at x 2 on a board 7 wide,
    // `Fire` tries -5 to 9, and `ItemAt` gives null for what lies outside.
    case ItemType::row: return {boardSize.x, 0};
    case ItemType::col: return {0, boardSize.y};
    default: return {0, 0};
  }
}

/// False when the list had the piece already.
bool AddOnce(std::vector<Item*>& list, Item& item) {
  if (std::ranges::find(list, &item) != list.end()) return false;
  list.push_back(&item);
  return true;
}

bool SameIngredient(const Item& a, const Item& b) {
  return a.itemData && b.itemData && a.itemData->matchIdx == b.itemData->matchIdx;
}

/// The search of one tap.
struct Collection {
  // The recursion stops at a piece already in `matched`, or neighbours would call each other
  // forever. A piece with no match around it still yields a group of one.
  void GrowGroup(Item& member) {
    if (!AddOnce(matched, member)) return;
    for (Item* next : field.GetItemsCross(member)) {
      if (!next || next->falling || next->IsSpeicalItem()) continue;
      if (SameIngredient(member, *next)) GrowGroup(*next);
    }
  }

  // `usedItemList` keeps two bombs within each other's reach from setting each other off without
  // end.
  void Fire(Item& special) {
    if (!AddOnce(usedItemList, special)) return;
    const Vector2Int reach = ReachOf(special.itemType, field.size);
    for (int x = special.pos.x - reach.x; x <= special.pos.x + reach.x; ++x) {
      for (int y = special.pos.y - reach.y; y <= special.pos.y + reach.y; ++y) {
        Item* hit = field.itemMgr->ItemAt({x, y});
        if (!hit) continue;
        if (hit->IsSpeicalItem()) Fire(*hit);
        // A special's own cell lies within its reach, so even the tapped one ends up in `matched`.
        AddOnce(matched, *hit);
      }
    }
  }

  const FieldMgr& field;
  std::vector<Item*> matched{};
  std::vector<Item*> usedItemList{};
};

void OfferDoublePick() {
  const auto grant = [](bool rewarded) {
    if (!rewarded) return;
    QuestLoader::Instance().AddMission(QuestMissionType::show_ad_count);
    MatchGameMgr::Instance()->doubleChance = true;
    MatchGameMgr::Instance()->UpdateMgr();
  };
  const ResultCallback answered = [grant](CallbackResult answer) {
    if (answer != CallbackResult::success) return;
    AdsHelper::ShowRewardedVideoAds(AdsHelper::EPlacement::puzzle_item_double_pick, grant);
  };
  PopupMgr::Instance()->OpenPopup(PopupType::yesOrNo, Localized("ad_double_pick_title"),
                                  Localized("ad_double_pick_info"), answered);
}

void OfferTurns(MatchGameType puzzle) {
  // `puzzle` is captured by value, since the answer may come after this function has returned, and
  // the turns go to the puzzle where the piece was found.
  const auto grant = [puzzle](bool rewarded) {
    if (!rewarded) return;
    QuestLoader::Instance().AddMission(QuestMissionType::show_ad_count);
    UserMatchGameLoader::Instance().CountUp(puzzle, kTurnsFromAdPiece);
    MatchGameMgr::Instance()->UpdateMgr();
  };
  const ResultCallback answered = [grant](CallbackResult answer) {
    if (answer != CallbackResult::success) return;
    AdMgr::Instance()->ShowRewardedVideoAds(AdsHelper::EPlacement::puzzle_item_add_turn, grant);
  };
  const auto* info = MatchGameLoader::Instance().GetMatchGameItemInfo(ItemType::ad_add_turn);
  PopupMgr::Instance()->OpenPopup(PopupType::AdYesOrNo, Localized("ad_add_turn_title"),
                                  Localized("ad_add_turn_info"), info ? info->sprite : Sprite(),
                                  answered);
}

}  // namespace

std::vector<Item*> CollectMatches(const FieldMgr& field, Item& tapped) {
  Collection collection{field};
  if (tapped.IsSpeicalItem()) {
    collection.Fire(tapped);
  } else {
    collection.GrowGroup(tapped);
  }
  // A member is not moved on return by itself; without `std::move` the list would be copied.
  return std::move(collection.matched);
}

void OpenAdOffer(ItemType type, MatchGameType puzzle) {
  if (type == ItemType::ad_double_pick) OfferDoublePick();
  if (type == ItemType::ad_add_turn) OfferTurns(puzzle);
}
