#pragma once

#include <vector>

#include "characters/customers/customer_catalogue.h"
#include "characters/employees/employee_catalogue.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "characters/special/special_customer_catalogue.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/pool.h"

/// One character of the sheet, looping one of its animations. `kGetAnim` finds a record's row of
/// frames, and `AnimType` ends in `count`.
template <class Data, class AnimType, auto kGetAnim>
class TestAnim : public Component {
 public:
  void SetData(const Data& data) {
    cusData = &data;
    spriteRdr->sprite = data.thum;
    Play(AnimType::idle);
  }

  /// On to the next animation, and from the last to the first.
  void ChangeAnim() {
    const int next = (static_cast<int>(curAnimType) + 1) % static_cast<int>(AnimType::count);
    Play(static_cast<AnimType>(next));
  }

  SpriteRenderer* spriteRdr = nullptr;
  Animator* animator = nullptr;

 private:
  void Play(AnimType type) {
    curAnimType = type;
    animator->Stop();
    const auto* row = (cusData->*kGetAnim)(type);
    if (row && !row->sprites.empty()) animator->Play(AnimationClip{.frames = row->sprites});
  }

  const Data* cusData = nullptr;
  AnimType curAnimType{};
};

using TestCustomerAnim = TestAnim<CustomerData, CustomerAnimType, &CustomerData::GetCustomerAnim>;
using TestRudeAnim = TestAnim<RudeCustomerData, RudeCustomerAnimType, &RudeCustomerData::GetAnim>;
using TestSpecialAnim =
    TestAnim<SpecialCustomerData, SpecialCustomerAnimType, &SpecialCustomerData::GetAnim>;
using TestEmployeeAnim = TestAnim<EmployeeData, EmployeeAnimType, &EmployeeData::GetAnimInfo>;

/// The character sheet: every customer, visitor and waiter in a grid, for checking their frames.
class TestCharAnimMgr : public Component {
 public:
  /// Waiters stay as they are.
  void ChangeAnimBtn();
  void UpBtn() { MoveCamera({0, 1}); }
  void DownBtn() { MoveCamera({0, -1}); }
  void LeftBtn() { MoveCamera({-1, 0}); }
  void RightBtn() { MoveCamera({1, 0}); }
  void ZoomInBtn() { Zoom(-1); }
  void ZoomOutBtn() { Zoom(1); }

  Pool<TestCustomerAnim> anims;
  Pool<TestRudeAnim> rudeAnims;
  Pool<TestSpecialAnim> specialAnims;
  Pool<TestEmployeeAnim> employeeAnims;
  /// One for each column.
  std::vector<float> xPosList;
  Node* startPosTr = nullptr;
  float yHeight = 0;

 private:
  void Start() override;
  template <class Anim, class Data>
  void LayOut(Pool<Anim>& pool, const std::vector<Data>& records);
  void MoveCamera(Vec2 step);
  void Zoom(float steps);

  size_t placed_ = 0;
};
