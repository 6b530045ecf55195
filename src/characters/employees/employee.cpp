/*
 * Shows a waiter at a serving place for the length of one service and then hides it again.
 * SetEmployeeData has to come first, since the animations and the tip read the data that it
 * stores.
 */
#include "characters/employees/employee.h"

#include "characters/employees/employee_catalogue.h"
#include "core/player/user_employee_loader.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "world/furniture/take_place.h"

namespace {

constexpr float kServingSec = 0.8f;
constexpr float kLingerSec = 0.8f;

}  // namespace

void EmployeeAnimMgr::SetEmployeeData(const EmployeeData& data) {
  employeeData = &data;
  spriteRdr->sprite = data.thum;
}

void EmployeeAnimMgr::PlayAnim(EmployeeAnimType type) {
  const EmployeeAnim* anim = employeeData->GetAnimInfo(type);
  // Without frames for this type, whatever was showing stays.
  if (anim && !anim->sprites.empty()) PlayFrames(anim->sprites);
}

void Employee::SetEmployeeData(const EmployeeData& data) {
  employeeData = &data;
  // Kept as a pointer, so GetWaiterTip reads the level at the time of the tip.
  userEmployeeState = &UserEmployeeLoader::Instance().GetUserEmployeeState(data.key);
  GetNode().SetName(data.key);
  animMgr->SetEmployeeData(data);
}

void Employee::StartServingOrder(const ServingPlace& place) {
  ActiveEmployee(true);
  GetNode().SetPosition(place.Position());
  animMgr->SetDirection(place.dir);
  StartRoutine(ProcessServing());
}

Routine Employee::ProcessServing() {
  animMgr->PlayAnim(EmployeeAnimType::serving);
  co_await Seconds(kServingSec);
  animMgr->PlayAnim(EmployeeAnimType::idle);
  co_await Seconds(kLingerSec);
  // Comes after 0.8 + 0.8 = 1.6 seconds, and frees the waiter for another order.
  ActiveEmployee(false);
}

int Employee::GetWaiterTip(const MenuData& menu) const {
  return employeeData->GetWaiterTip(menu, userEmployeeState->lv);
}
