#include "world/bakery/bakery_mgr.h"

#include "characters/customers/customer.h"
#include "characters/customers/customer_anim_mgr.h"
#include "core/player/user.h"
#include "core/popups/popup_mgr.h"
#include "core/time/saved_time.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_catalogue.h"
#include "world/facilities/waiting_state_panel.h"
#include "world/invites/invite_mgr.h"

namespace {

/// The login-day count is 0 on the first day, so this is the third.
constexpr int kFirstWelcomeBackDay = 2;
constexpr int kWelcomeBackCount = 10;
constexpr float kWelcomeBackGapSec = 0.5f;
/// The share of the line's `waitDirection` between two customers.
constexpr float kWaitStep = 0.1f;
constexpr float kWaitScatter = 0.1f;

}  // namespace

void BakeryCanvas::InitCanvas() {
  UnlockButtonCanvas::InitCanvas();
  ActiveCanvas(true);
}

void BakeryMgr::InitMgr() {
  bakeryCanvas->InitCanvas();
  SetFacilityType(FacilityType::bakery);
}

void BakeryMgr::StartGame() {
  bakeryCanvas->StartGame();
  const Facility& facility = GetFacility();
  spawnPlace = facility.GetFacilityPlace(FacilityPlaceType::spawn);
  entrancePlace = facility.GetFacilityPlace(FacilityPlaceType::entrance);
  waitLinePlace =
      dynamic_cast<FacilityWaitLinePlace*>(facility.GetFacilityPlace(FacilityPlaceType::wait_line));
  curCustomers.clear();
  facilityInfo = FacilityLoader::Instance().GetFacilityInfo(facilityType);
  if (!facilityInfo) {
    // Nothing else says why no customer comes, here or to the garden.
    Log::Error("Setting/FacilitySetting has no bakery row: no customer is invited");
    return;
  }
  StartRoutine(ProcessCustomerInvite());
  CheckWelcomeBack();
}

void BakeryMgr::StartSwitch(AreaType aType) {
  if (aType != AreaType::bakery) bakeryCanvas->ActiveCanvas(false);
}

void BakeryMgr::FinishSwitch(AreaType aType) {
  if (aType != AreaType::bakery) return;
  bakeryCanvas->ActiveCanvas(true);
  bakeryCanvas->UpdateCanvas();
}

Routine BakeryMgr::ProcessCustomerInvite() {
  while (true) {
    co_await Seconds(facilityInfo->visitCheckSec);
    if (IsTutorialing()) continue;
    if (facilityInfo->visitChace < Random::Range(0.0f, 100.0f)) Invite({});
  }
}

void BakeryMgr::CheckWelcomeBack() {
  if (User::Instance().GetRetention() < kFirstWelcomeBackDay) return;
  const SavedTime last(INIT_AUTO_BAKERY_INVITE_TIME_IDX);
  if (!last.IsBeforeToday()) return;
  last.SetNow();
  StartRoutine(ProcessInitInvite());
}

Routine BakeryMgr::ProcessInitInvite() {
  // It is asked for while the game starts, before the daily quests are bound, so the first
  // waits until the start is over: one sent at once would count for none of them.
  co_await NextFrame();
  for (int i = 0; i < kWelcomeBackCount; ++i) {
    InviteMgr::Instance()->Invite(facilityType);
    co_await Seconds(kWelcomeBackGapSec);
  }
}

bool BakeryMgr::Invite(const std::string& key) {
  if (!facilityInfo) return false;
  // Only the line counts, so a full one refuses even while a seat is free.
  if (std::ssize(waitCusList) >= facilityInfo->maxWaitingCount) {
    ShowToast("message_over_wait_list");
    return false;
  }
  Customer* customer = SpawnInvited(key, spawnPlace->Position());
  if (!customer) return false;
  // One that went on to the garden left from there, and is still listed when it is used again.
  std::erase(curCustomers, customer);
  curCustomers.push_back(customer);

  if (TakePlace* seat = GetFacility().GetTakePlace()) {
    SendToSeat(*customer, *seat);
  } else {
    WaitTakePlace(*customer);
  }
  return true;
}

void BakeryMgr::SendToSeat(Customer& customer, TakePlace& seat) {
  customer.TakePlace(&seat);
  customer.MoveTo(entrancePlace->Position(), [this, &customer] { EnterFacility(customer); });
}

void BakeryMgr::EnterFacility(Customer& customer) {
  customer.SetDirection(CharDirection::left);
  customer.EnterFacility(facilityType);
}

void BakeryMgr::WaitTakePlace(Customer& customer) {
  waitCusList.push_back(&customer);
  SortWaitList();
}

void BakeryMgr::SortWaitList() {
  waitLinePlace->waitingStatePanel->SetWaitingListCount(static_cast<int>(waitCusList.size()));
  Vec2 spot = waitLinePlace->Position();
  for (Customer* customer : waitCusList) {
    customer->MoveTo(spot + Random::InsideUnitCircle() * kWaitScatter, [customer] {
      customer->SetDirection(CharDirection::left);
      customer->animMgr->PlayAnim(CustomerAnimType::idle);
    });
    spot += waitLinePlace->waitDirection * kWaitStep;
  }
}

void BakeryMgr::UpdateFacility() {
  const size_t waiting = waitCusList.size();
  while (!waitCusList.empty()) {
    TakePlace* seat = GetFacility().GetTakePlace();
    if (!seat) break;
    Customer& first = *waitCusList.front();
    waitCusList.erase(waitCusList.begin());
    SendToSeat(first, *seat);
  }
  if (waitCusList.size() != waiting) SortWaitList();
  bakeryCanvas->UpdateCanvas();
}

void BakeryMgr::Leave(Customer& customer) {
  std::erase(curCustomers, &customer);
  if (std::erase(waitCusList, &customer) > 0) SortWaitList();
  UpdateFacility();
}
