/*
 * Plays the moods over a customer's head and looks them up by kind. The angry one runs until
 * something outside stops it, while the happy one hides itself after a while. The manager finds a
 * mood through its map, so InitMgr has to run before a mood is asked for.
 */
#include "characters/customers/customer_emotions.h"

#include "engine/graphics/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"

namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopSec = 0.3f;
constexpr float kThrobScale = 0.7f;
constexpr float kThrobSec = 0.2f;
constexpr float kHappySec = 5;

}  // namespace

void CustomerAngryEmotion::PlayEmotion() {
  CustomerEmotion::PlayEmotion();
  // Ends the throbbing of an earlier play, which would otherwise fight the new pop over the same
  // scale.
  StopAllRoutines();
  for (Node* mark : angryEffectTrs) {
    KillTweens(*mark);
    mark->SetScale(0);
  }
  StartRoutine(ProcessEmotion());
}

Routine CustomerAngryEmotion::ProcessEmotion() {
  // Each pop is awaited before the next, so three marks take 3 x 0.3 = 0.9 seconds.
  for (Node* mark : angryEffectTrs) co_await TweenScale(*mark, kPopScale, kPopSec);
  // These are started without waiting, so that all marks throb together.
  for (Node* mark : angryEffectTrs) StartRoutine(ProcessEmotionLoop(mark));
}

Routine CustomerAngryEmotion::ProcessEmotionLoop(Node* mark) {
  while (true) {
    co_await TweenScale(*mark, kThrobScale, kThrobSec);
    co_await TweenScale(*mark, 1.f, kThrobSec);
  }
}

void CustomerHappyEmotion::PlayEmotion() {
  CustomerEmotion::PlayEmotion();
  // Drops the old countdown. Without this, a replay after four seconds would be hidden one second
  // later.
  StopAllRoutines();
  particle->Play();
  StartRoutine(ProceeDuration());
}

Routine CustomerHappyEmotion::ProceeDuration() {
  co_await Seconds(kHappySec);
  ActiveEmotion(false);
}

void CustomerEmotionMgr::InitMgr() {
  for (CustomerEmotion* emotion : customerEmotions) emotionDic[emotion->emotionType] = emotion;
}

void CustomerEmotionMgr::Spawn() {
  for (CustomerEmotion* emotion : customerEmotions) emotion->Spawn();
}

void CustomerEmotionMgr::ExitFacility() {
  for (CustomerEmotion* emotion : customerEmotions) emotion->ExitFacility();
}

CustomerEmotion* CustomerEmotionMgr::GetCustomerEmotion(EmotionType type) const {
  const auto found = emotionDic.find(type);
  return found == emotionDic.end() ? nullptr : found->second;
}

void CustomerEmotionMgr::PlayEmotion(EmotionType type) {
  if (CustomerEmotion* emotion = GetCustomerEmotion(type)) emotion->PlayEmotion();
}

void CustomerEmotionMgr::StopEmotion(EmotionType type) {
  if (CustomerEmotion* emotion = GetCustomerEmotion(type)) emotion->StopEmotion();
}
