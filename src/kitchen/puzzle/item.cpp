/*
 * Carries a piece through its life on the board: it takes on a kind, is drawn, gets tapped, bursts
 * or falls, and saves itself under its cell. The cell in pos, the piece's slot in ItemMgr's array
 * and the save key have to agree, so whatever moves a piece updates all three. The falling flag
 * tells FieldMgr when the board is still, and the refill waits for it.
 */
#include "kitchen/puzzle/item.h"

#include "core/save/save_loader.h"
#include "core/settings/game_setting.h"
#include "engine/base/clocks.h"
#include "engine/base/strings.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "kitchen/puzzle/item_matching.h"
#include "kitchen/puzzle/item_mgr.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "kitchen/puzzle/match_game_mgr.h"

namespace {

constexpr float kGrowSec = 0.15f;
constexpr float kPressedScale = 0.88f;
constexpr float kPressSec = 0.08f;

ItemMgr& Pieces() { return *MatchGameMgr::Instance()->itemMgr; }
FieldMgr& Field() { return *MatchGameMgr::Instance()->fieldMgr; }

bool IsAd(ItemType type) {
  return type == ItemType::ad_double_pick || type == ItemType::ad_add_turn;
}

}  // namespace

void ItemSpriteMgr::SetItemData(ItemType type, const MatchGameItemData* entry) {
  // Cleared first, so that a piece without data shows no picture left from its former kind.
  spriteBgRdr->sprite = spriteRdr->sprite = {};
  shineObj->SetActive(type != ItemType::ingredient);
  if (type != ItemType::ingredient) {
    const MatchGameItemInfo* info = MatchGameLoader::Instance().GetMatchGameItemInfo(type);
    if (!info) return;
    spriteBgRdr->sprite = info->bgSprite;
    spriteRdr->sprite = info->sprite;
  } else if (entry) {
    spriteBgRdr->sprite = entry->bg;
    const auto* ingredient = IngredientLoader::Instance().GetIngredientData(entry->ingredientKey);
    if (ingredient) spriteRdr->sprite = ingredient->thum;
  }
}

void ItemSpriteMgr::SetPressed(bool pressed) {
  KillTweens(GetNode());
  TweenScale(GetNode(), pressed ? kPressedScale : 1, kPressSec);
}

bool Item::IsAdItem() const { return IsAd(itemType); }

void Item::CreateItem(Vector2Int cell) {
  pos = cell;
  Settle();
  KillTweens(GetNode());
  GetNode().SetScale(0);
  TweenScale(GetNode(), 1, kGrowSec);
}

// Stopping the routine skips StopFall, so the flag is cleared here, and the piece does not bounce.
void Item::Settle() {
  moveToCor.Stop();
  falling = false;
  GetNode().SetPosition(CellPosition());
}

// Needs pos to be set, since the save key contains it. A value such as "ingredient/flour" looks up
// flour in this puzzle's entries; an ad piece is known by the first part alone. Whatever else is
// read becomes an ingredient with no entry, and SetItemData draws one at random.
void Item::InitItemData(MatchGameType type) {
  matchGameType = type;
  const auto parts = Split(SaveLoader::Instance().GetStr(SaveKey()), '/');
  const auto savedType = ParseEnum<ItemType>(parts.front());
  if (savedType && IsAd(*savedType)) return SetItemData(*savedType, itemData);

  const MatchGameItemData* entry = nullptr;
  if (savedType == ItemType::ingredient && parts.size() > 1) {
    entry = MatchGameLoader::Instance().GetMatchGameItemData(type, parts[1]);
  }
  SetItemData(ItemType::ingredient, entry);
}

void Item::SetItemData(ItemType type, const MatchGameItemData* entry) {
  itemType = type;
  itemData = entry ? entry : MatchGameLoader::Instance().GetRandomMatchGameItemData(matchGameType);
  // Taken off the list before being added again, so a special piece that changes is not listed
  // twice.
  Pieces().RemoveSpecielAdItem(*this);
  if (IsSpeicalItem()) Pieces().adItemList.push_back(this);
  Save();
  itemSpriteMgr->SetItemData(itemType, itemData);
}

std::string Item::GetItemKey(ItemType type, const MatchGameItemData* entry) {
  if (IsAd(type)) return fmt::format("{0}/{0}", type);
  if (type == ItemType::ingredient && entry) return NameOf(type) + "/" + entry->ingredientKey;
  return "";
}

std::string Item::SaveKey() const {
  return Format(INGREDIENT_ITEM_IDX, matchGameType, pos.x, pos.y);
}

void Item::Save() const {
  SaveLoader::Instance().SetStr(SaveKey(), GetItemKey(itemType, itemData));
}

Vec2 Item::CellPosition() const { return Field().GetSquare(pos)->GetWorldPosition(); }

void Item::TouchedItem(Action callback) {
  MatchGameMgr::Instance()->TouchedItem(*this, std::move(callback));
}

int Item::CheckMatches() {
  std::vector<Item*>& matched = MatchGameMgr::Instance()->matchedSquares;
  // Replaces the shared list, so the result of the previous check is lost.
  matched = CollectMatches(Field(), *this);
  for (const Item* item : matched) {
    if (item->IsAdItem()) OpenAdOffer(item->itemType, item->matchGameType);
  }
  return static_cast<int>(matched.size());
}

void Item::DestroyItemStart() {
  Pieces().RemoveSpecielAdItem(*this);
  // The empty slot is the hole that the next fall looks for.
  Pieces().FillItemsArray(nullptr, pos);
  Field().GetSquare(pos)->PlayPop(itemSpriteMgr->spriteBgRdr->sprite);
  SetActive(false);
}

// A piece in row 1 with rows 2 and 3 empty and row 4 filled lands in row 3. The array changes at
// once, before the piece moves on screen, so the piece above can be checked straight after. Save
// follows the change of pos, or it would write under the cell just left.
void Item::CheckBelow() {
  Vector2Int landing = pos;
  while (Pieces().IsHole({landing.x, landing.y + 1})) ++landing.y;
  if (landing == pos) return;

  Pieces().FillItemsArray(nullptr, pos);
  Pieces().FillItemsArray(this, landing);
  pos = landing;
  Save();
  MoveTo();
}

void Item::MoveTo() {
  moveToCor.Stop();
  // Set before the routine starts, so that FieldMgr's wait sees the fall from its first check.
  falling = true;
  moveToCor = StartRoutine(MoveToCor(CellPosition()));
}

Routine Item::MoveToCor(Vec2 dest) {
  co_await NextFrame();
  const Curve& fallingCurve = GameSettingLoader::Instance().gameSetting.fallingCurve;
  const double startTime = GameTime::Now();
  const Vec2 start = GetNode().Position();
  const float distance = Distance(start, dest);
  float speed = fallingCurve.Evaluate(0);

  for (float progress = 0; progress < 1;) {
    co_await EndOfFrame();
    const auto elapsed = static_cast<float>(GameTime::Now() - startTime);
    // Multiplies the whole time so far by the latest speed instead of adding up steps: over a
    // distance of 4, half a second at speed 4 gives 0.5. A distance of zero counts as finished,
    // which avoids dividing by it.
    progress = distance > 0 ? Clamp01(elapsed * speed / distance) : 1;
    speed = fallingCurve.Evaluate(elapsed);
    GetNode().SetPosition(Lerp(start, dest, progress));
  }
  StopFall();
}

void Item::StopFall() {
  falling = false;
  animator->SetTrigger("bounce");
}
