#pragma once

#include <map>
#include <vector>

#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

class ParticleSystem;

NAMED_ENUM(EmotionType, angry, happy, count);

/// A mood shown over a customer's head.
class CustomerEmotion : public Component {
 public:
  explicit CustomerEmotion(EmotionType type) : emotionType(type) {}

  virtual void Spawn() { ActiveEmotion(false); }
  /// Starts from the beginning, also when it is showing.
  virtual void PlayEmotion() { ActiveEmotion(true); }
  virtual void StopEmotion() {}
  virtual void ActiveEmotion(bool active) { SetActive(active); }
  virtual void ExitFacility() { ActiveEmotion(false); }

  const EmotionType emotionType;
};

/// Marks that pop up one by one, then throb until the customer is out of the door.
class CustomerAngryEmotion : public CustomerEmotion {
 public:
  CustomerAngryEmotion() : CustomerEmotion(EmotionType::angry) {}

  void PlayEmotion() override;

  std::vector<Node*> angryEffectTrs;

 private:
  Routine ProcessEmotion();
  Routine ProcessEmotionLoop(Node* mark);
};

/// A smile and a burst of hearts, which go by themselves.
class CustomerHappyEmotion : public CustomerEmotion {
 public:
  CustomerHappyEmotion() : CustomerEmotion(EmotionType::happy) {}

  void PlayEmotion() override;
  void StopEmotion() override { ActiveEmotion(false); }

  ParticleSystem* particle = nullptr;

 private:
  Routine ProceeDuration();
};

/// A customer's emotions, by kind. Asking for one that it lacks does nothing.
class CustomerEmotionMgr : public Component {
 public:
  void InitMgr();
  void Spawn();
  void ExitFacility();

  CustomerEmotion* GetCustomerEmotion(EmotionType type) const;
  void PlayEmotion(EmotionType type);
  void StopEmotion(EmotionType type);

  std::vector<CustomerEmotion*> customerEmotions;

 private:
  std::map<EmotionType, CustomerEmotion*> emotionDic;
};
