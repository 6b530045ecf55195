/*
 * Drops payments on the floor, picks them up and flies icons to the currency bar. A drop comes
 * from a pool by its kind, and taps, the sweep in UpdateMgr and the landing under the booster all
 * end in Pick, which pays and then shows the amount. The flights are separate from paying: they
 * take icons from another pool, move the counter as icons land, and run the caller's callback at
 * the end. A kind without a pool cannot be dropped or flown, and TakeFrom returns null for it.
 */
#include "world/wealth/wealth_mgr.h"

#include <cmath>
#include <memory>

#include "core/hud/main_ui.h"
#include "core/player/user_lv_loader.h"
#include "core/popups/popup_mgr.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "world/areas/area_mgr.h"
#include "world/benefits/benefit_state.h"
#include "world/effects/effect_mgr.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"
#include "world/wealth/currency_catalogue.h"
#include "world/wealth/hover_ui.h"
#include "world/wealth/wealth_counters.h"

namespace {

/// How far a drop may land from its spot, each way.
constexpr Vec2 kScatter{0.5f, 1};
/// A tap on one drop also takes those this near to it.
constexpr float kPickRadius = 1.5f;

constexpr int kOneIconEachUpTo = 10;
constexpr int kMaxBurstIcons = 50;
// Drawn as the reach of one icon, then scaled by a random point inside the unit circle, so an icon
// may burst out less than 200 but never more than 300.
constexpr int kMinBurstReach = 200;
constexpr int kMaxBurstReach = 300;

template <class T>
T* TakeFrom(std::map<WealthType, Pool<T>>& pools, WealthType type) {
  const auto pool = pools.find(type);
  return pool == pools.end() ? nullptr : &pool->second.Take();
}

Vec2 NearestDropSpot(FacilityType fType, Vec2 point) {
  const Facility* facility = FacilityMgr::Instance()->GetFacility(fType);
  // Without a facility or any drop spots the payment lands around the payer. The check also keeps
  // `min` from running on an empty range.
  if (!facility || facility->wealthDropPositions.empty()) return point;
  const auto distance = [point](const WealthDropPosition* spot) {
    return Distance(spot->Position(), point);
  };
  return std::ranges::min(facility->wealthDropPositions, {}, distance)->Position();
}

UIDestinationType DestinationOf(WealthType type) {
  switch (type) {
    case WealthType::gold: return UIDestinationType::gold;
    case WealthType::crystal: return UIDestinationType::crystal;
    case WealthType::follow: return UIDestinationType::follow;
    case WealthType::ad_ticket: break;
  }
  return UIDestinationType::ad_ticket;
}

}  // namespace

// Up to 10, each icon is worth 1, and 0 gives no icons. Above that the unit grows with the square
// root: for 99, 99 / 5 is 19, its root is cut to 4, and 99 / 4 gives 24 icons of 4, which is 96.
// For 1000 the rough unit is 14, which would make 71 icons; the cap leaves 50, worth 20 each. The
// rough unit is at least 1, since the smallest amount here is 11, so nothing divides by zero.
WealthBurst WealthBurst::For(int amount) {
  if (amount <= kOneIconEachUpTo) return {amount, 1};
  const int roughUnit = static_cast<int>(std::sqrt(amount / 5));
  const int count = std::min(amount / roughUnit, kMaxBurstIcons);
  return {count, amount / count};
}

void WealthMgr::SpawnWeatlh(FacilityType fType, WealthType wType, Vec2 tPos, int v) {
  if (spawnedWealth() >= kMaxDrops) {
    // The toast appears only while the player looks at the bakery or the garden.
    if (CheckAbleToShowWealthUIEffect()) ShowToast("warning_gold");
    return;
  }
  Wealth* wealth = TakeFrom(poolingWealthList, wType);
  if (!wealth) return Log::Error("{} cannot be dropped", wType);

  Vec2 landing = NearestDropSpot(fType, tPos);
  landing.x += Random::Range(-kScatter.x, kScatter.x);
  landing.y += Random::Range(-kScatter.y, kScatter.y);
  wealth->Spawn(tPos, landing, v);
  // Setting this after Spawn is early enough: the facility is read when the drop is picked up,
  // which cannot happen before the fall ends.
  wealth->SetFacilityType(fType);
}

// The list is a copy, so a caller may pick up drops, and thereby hide them, while it walks through
// it.
std::vector<Wealth*> WealthMgr::Drops() const {
  std::vector<Wealth*> drops;
  for (const auto& [type, pool] : poolingWealthList) {
    for (Wealth* wealth : pool.All()) {
      if (wealth->IsActive()) drops.push_back(wealth);
    }
  }
  return drops;
}

Wealth* WealthMgr::FindAnyWealth(FacilityType fType, WealthType wType) const {
  for (Wealth* wealth : Drops()) {
    if (wealth->facilitType == fType && wealth->wealthType == wType) return wealth;
  }
  return nullptr;
}

WealthValueText* WealthMgr::GetWealthValueText(WealthType wType) {
  return TakeFrom(poolingWealthValueTextList, wType);
}

void WealthMgr::Update() {
  const Input& input = Input::Instance();
  const std::optional<Vec2> tap = input.Tap();
  if (!tap || !activePickWealth) return;
  // A press on a guarded control or on the UI must not also collect the money behind it.
  if (HoverUIMgr::Instance()->hovered || input.IsPointerOverUI()) return;
  if (const Camera* camera = Camera::Main()) Touch(camera->ScreenToWorldPoint(*tap));
}

void WealthMgr::Touch(Vec2 worldPoint) {
  const Collider* touched = Collider::FirstAt(worldPoint, Wealth::kTag);
  if (!touched) return;
  // The radius is measured from the drop that was hit, not from the finger.
  const Vec2 center = touched->GetNode().Position();
  for (const Collider* near : Collider::AllWithin(center, kPickRadius, Wealth::kTag)) {
    Wealth* wealth = near->GetNode().Get<Wealth>();
    if (wealth && !wealth->isAutoPick) Pick(*wealth);
  }
}

void WealthMgr::UpdateMgr() {
  if (!CurrentBenefits().autoGoldPick()) return;
  for (Wealth* wealth : Drops()) Pick(*wealth);
}

void WealthMgr::Pick(Wealth& wealth) {
  // The drop is paid even when the floor is out of view; only the text is left out. Its position
  // and value can still be read below, because picking hides the drop and does not reset it.
  if (!wealth.PickWealth() || !IsFloorInView()) return;
  if (WealthValueText* text = GetWealthValueText(wealth.wealthType)) {
    text->ShowWealtValueText(wealth.ScreenPosition(), CurrencyLoader::ConvertPrice(wealth.value));
  }
}

bool WealthMgr::CheckAbleToShowWealthUIEffect() const {
  const AreaType area = AreaMgr::Instance()->curAreaType;
  return area == AreaType::bakery || area == AreaType::garden;
}

bool WealthMgr::IsFloorInView() const {
  return CheckAbleToShowWealthUIEffect() && !MainUIMgr::Instance()->CheckOpenPopUp();
}

std::optional<Vec2> WealthMgr::GetUIDestination(WealthType wType) const {
  const UIDestination* target = EffectMgr::Instance()->GetUIDestination(DestinationOf(wType));
  // Checking the pool here as well is what lets the callers use the result of TakeFrom without a
  // null test.
  if (target && poolingWealthTakenEffectList.contains(wType)) return target->Position();
  Log::Warning("{} icons have nowhere to fly", wType);
  return std::nullopt;
}

void WealthMgr::ShowWealthUIEffect(WealthType wType, Vec2 pos, Action eCallback) {
  const std::optional<Vec2> target = GetUIDestination(wType);
  // With nowhere to fly, the callback runs at once, so the counter it moves does not miss the
  // amount.
  if (!target) return eCallback();
  TakeFrom(poolingWealthTakenEffectList, wType)->MoveStraight(pos, *target, std::move(eCallback));
}

void WealthMgr::ShowWealthUIEffect(WealthType wType, Vec2 pos, int v, Action eCallback) {
  StartRoutine(ProcessWealthUIEffect(wType, pos, WealthBurst::For(v), [wType, eCallback] {
    eCallback();
    // The icons may carry less than `v`, for example 96 of 99, so the counter is set to the total
    // at the end.
    RefreshCounter(wType);
    if (wType == WealthType::follow) UserLvLoader::Instance().CheckLvUp();
  }));
}

void WealthMgr::ShowWealthUIEffect(WealthType wType, Vec2 pos, int c, int v, Action eCallback) {
  const Action onEnd = [wType, eCallback] {
    eCallback();
    // Follow points get only the level check here. A caller who wants their counter refreshed does
    // it in `eCallback`, as FlyFollowFromCenter does.
    wType == WealthType::follow ? UserLvLoader::Instance().CheckLvUp() : RefreshCounter(wType);
  };
  if (c <= 0) return onEnd();
  StartRoutine(ProcessWealthUIEffect(wType, pos, {c, v}, onEnd));
}

Routine WealthMgr::ProcessWealthUIEffect(WealthType wType, Vec2 pos, WealthBurst burst,
                                         Action onEnd) {
  const std::optional<Vec2> target = GetUIDestination(wType);
  // The count is shared with the landing callbacks, which run after this loop has moved on and
  // keep it alive themselves.
  const auto flying = std::make_shared<int>(0);
  const Action onLanded = [flying, wType, unit = burst.unit] {
    --*flying;
    AdvanceCounter(wType, unit);
  };
  // Without a target no icon starts, the wait below is over at once and `onEnd` still runs.
  for (int i = 0; target && i < burst.count; ++i) {
    const Vec2 direction = Random::InsideUnitCircle();
    const auto reach = static_cast<float>(Random::Range(kMinBurstReach, kMaxBurstReach));
    ++*flying;
    TakeFrom(poolingWealthTakenEffectList, wType)
        ->MoveTo(pos, pos + direction * reach, *target, onLanded);
    // One icon leaves per frame, so a full burst of 50 takes 50 frames to launch.
    co_await NextFrame();
  }
  // Icons do not land in the order they left, so the end waits for the count and not for the last
  // icon.
  co_await Until([&] { return *flying <= 0; });
  onEnd();
}

void FlyWealthFromCenter(WealthType type, int amount) {
  if (WealthMgr* mgr = WealthMgr::Instance()) {
    mgr->ShowWealthUIEffect(type, Screen::Size() / 2.0f, amount);
  }
}

void FlyFollowFromCenter(int follow) {
  if (WealthMgr* mgr = WealthMgr::Instance()) {
    mgr->ShowWealthUIEffect(WealthType::follow, Screen::Size() / 2.0f, follow, 1,
                            [] { RefreshCounter(WealthType::follow); });
  }
}
