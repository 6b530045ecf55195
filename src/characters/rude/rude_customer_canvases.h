#pragma once

#include "engine/scene/component.h"

class Image;
class Label;
class RudeCustomer;
struct RudeCustomerData;

/// The bar over a rude customer's head, which empties with each tap until it is kicked out.
class RudeCustomerStateCanvas : public Component {
 public:
  void InitCanvas(RudeCustomer& customer) { rudeCustomer = &customer; }
  void Spawn();
  void Touched();
  void KickOut() { SetActive(false); }

  Image* barImg = nullptr;

 private:
  RudeCustomer* rudeCustomer = nullptr;
  int touchTargetCount = 0;
  /// Still to go.
  int touchCount = 0;
};

/// The banner that tells of a rude customer's arrival, and hides itself.
class RudeWarningCanvas : public Component {
 public:
  void InitCanvas() { ActiveCanvas(false); }
  void ActiveCanvas(bool active) { SetActive(active); }
  /// Does not disturb the puzzle.
  void OpenWarning(const RudeCustomerData& data);
  void OnClickedClose();

  Image* thumImg = nullptr;
  Label* nameText = nullptr;

 private:
  Routine ProcessDuration();
};
