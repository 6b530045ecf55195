/*
 * Fills a grid with one figure for each catalogue record, then steps their animations or moves the
 * camera over them. Start lays out four catalogues in turn while placed_ runs on, so a group
 * begins in the cell after the previous group's last. The columns and the start node must be set
 * before Start.
 */
#include "services/developer/character_sheet.h"

#include "engine/graphics/camera.h"

namespace {

constexpr float kZoomStep = 0.5f;

}  // namespace

template <class Anim, class Data>
void TestCharAnimMgr::LayOut(Pool<Anim>& pool, const std::vector<Data>& records) {
  for (const Data& record : records) {
    // With four columns, the tenth figure has placed_ at 9 and lands in column 1 of row 2, both
    // counted from 0.
    const size_t column = placed_ % xPosList.size();
    const auto row = static_cast<float>(placed_ / xPosList.size());
    ++placed_;

    Anim& anim = pool.Take();
    anim.GetNode().SetName(record.key);
    anim.GetNode().SetPosition({xPosList[column], startPosTr->Position().y + yHeight * row});
    anim.SetData(record);
  }
}

void TestCharAnimMgr::Start() {
  LayOut(anims, CustomerLoader::Instance().GetCustomerDatas());
  LayOut(rudeAnims, RudeCustomerLoader::Instance().GetRudeCustomerDatas());
  LayOut(specialAnims, SpecialCustomerLoader::Instance().GetSpecialCustomerDatas());
  LayOut(employeeAnims, EmployeeLoader::Instance().GetEmployeeDatas());
}

void TestCharAnimMgr::ChangeAnimBtn() {
  for (TestCustomerAnim* anim : anims.All()) anim->ChangeAnim();
  for (TestRudeAnim* anim : rudeAnims.All()) anim->ChangeAnim();
  for (TestSpecialAnim* anim : specialAnims.All()) anim->ChangeAnim();
}

void TestCharAnimMgr::MoveCamera(Vec2 step) {
  Node& camera = Camera::Main()->GetNode();
  camera.SetPosition(camera.Position() + step);
}

void TestCharAnimMgr::Zoom(float steps) {
  float& size = Camera::Main()->orthographicSize;
  // A smaller size is a closer view; the floor of one step keeps it above zero.
  size = std::max(size + steps * kZoomStep, kZoomStep);
}
